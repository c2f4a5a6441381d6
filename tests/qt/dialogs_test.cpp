// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The modal boxes: plain text always, long texts cut short, the input box's
// answers, ticks that go on inside a box opened by a tick, and the end of
// the game from inside a box; keys from before a box opened; the file
// dialog's own settings kept out of the user's folder.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "screens/qt/dialog_texts.h"
#include "screens/qt/level_file_dialog.h"
#include "screens/qt/main_window.h"
#include "screens/qt/timer_ticks.h"
#include "tests/qt/qt_test_support.h"

namespace {

const char* const kMarkup = "<b>Mind</b> the <i>gap</i> &amp; <a href='x'>this</a>";

// What a message box shows: its text and the format its label reads it in.
struct ShownBox {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

std::function<void(QWidget*)> noteBox(ShownBox& shown)
{
    return [&shown](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        QVERIFY(message);
        auto* label = message->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        shown = {message->windowTitle(), label->text(), label->textFormat(), message->icon(),
                 int(message->buttons().size())};
    };
}

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void levelMessageWithMarkupIsShownLiterally();
    void pathWithMarkupInAProblemMessageIsShownLiterally();
    void longTextsAreCutShort();
    void inputBoxGivesTheTypedTextOrNothing();
    void ticksRunInsideABoxOpenedByATick();
    void endingTheGameInsideABoxLeavesEveryLoop();
    void fileDialogShowsItsColumnsWholeAndCentred();
    void aBoxTakesNoKeyThatBeganBeforeItOpened();
    void theFileDialogLeavesNoSettingsFileBehind();
};

void DialogsTest::levelMessageWithMarkupIsShownLiterally()
{
    GameInWindows w;
    // The character starts left of a message square.
    w.startWith(w.levelSet("set.txt", {{kMarkup, "Level", {{16, "16"}}, {{17, "30"}}}}));
    ShownBox shown;
    answerNextBox(noteBox(shown));
    QTest::keyClick(&w.view.mainWindow(), Qt::Key_Right);
    QCOMPARE(shown.text, QString::fromLatin1(kMarkup));
    QCOMPARE(shown.format, Qt::PlainText);
    QCOMPARE(shown.buttons, 1);
}

void DialogsTest::pathWithMarkupInAProblemMessageIsShownLiterally()
{
    GameInWindows w;
    const QString broken = w.dir.filePath(QStringLiteral("<b>broken &amp; bad.txt"));
    writeLevelSet(broken, {});
    w.files << broken;  // no whole level: the game says so and asks again
    ShownBox shown;
    answerNextBox(noteBox(shown));
    QTimer::singleShot(0, [&w] { w.view.start(w.game); });
    QCOMPARE(runUntilGameEnds(), 0);
    QVERIFY(shown.text.contains(broken));
    QCOMPARE(shown.format, Qt::PlainText);
    QCOMPARE(w.dialogs, 2);
}

void DialogsTest::longTextsAreCutShort()
{
    QCOMPARE(boxText(QStringLiteral("short")), QStringLiteral("short"));
    const QString huge = boxText(QString(1 << 20, QLatin1Char('x')));
    QVERIFY(huge.size() <= 4001);
    QVERIFY(huge.endsWith(QChar(0x2026)));
    QString lines;
    for (int i = 0; i < 200; ++i) lines += QStringLiteral("line\n");
    QVERIFY(boxText(lines).count(QLatin1Char('\n')) < 40);

    // A megabyte of message opens, shows and closes like any other.
    QtView view;
    ShownBox shown;
    answerNextBox(noteBox(shown));
    view.messageBox("Brimvale!", std::string(1 << 20, 'y'), false);
    QVERIFY(shown.text.size() <= 4001);
}

void DialogsTest::inputBoxGivesTheTypedTextOrNothing()
{
    QtView view;
    QString defaultText = QStringLiteral("unset");
    answerNextBox([&defaultText](QWidget* box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("Ask <i>me</i>"));
        auto* edit = box->findChild<QLineEdit*>();
        defaultText = edit->text();
        edit->setText(QStringLiteral("Quarry"));
    });
    QCOMPARE(view.inputBox("Ask <i>me</i>", "Which <b>level</b>?"), std::string("Quarry"));
    QCOMPARE(defaultText, QString());

    answerNextBox([](QWidget* box) { box->findChild<QLineEdit*>()->setText(QStringLiteral("typed")); }, false);
    QCOMPARE(view.inputBox("Ask", "Which level?"), std::string());
}

void DialogsTest::ticksRunInsideABoxOpenedByATick()
{
    QtView view;
    QTimer timer;
    timer.setInterval(5);
    int ticks = 0;
    int ticksInsideTheBox = 0;
    deliverTicks(timer, [&] {
        ++ticks;
        if (ticks == 1) {
            view.messageBox("Brimvale!", "Opened inside a tick", true);
            timer.stop();
            return;
        }
        if (QApplication::activeModalWidget()) ++ticksInsideTheBox;
        if (ticksInsideTheBox == 5) qobject_cast<QDialog*>(QApplication::activeModalWidget())->accept();
    });
    // Should the ticks stall, the box is closed anyway and the count tells.
    QTimer::singleShot(3000, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
    });
    timer.start();
    QTRY_VERIFY_WITH_TIMEOUT(!timer.isActive(), 5000);
    QCOMPARE(ticksInsideTheBox, 5);
}

void DialogsTest::endingTheGameInsideABoxLeavesEveryLoop()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", {{"", "Level", {}, {}}}));
    bool boxWasOpen = false;
    QTimer::singleShot(0, [&w] { w.game.menu(MenuCommand::About); });
    QTimer::singleShot(50, [&] {
        boxWasOpen = QApplication::activeModalWidget() != nullptr;
        w.view.mainWindow().close();
    });
    QCOMPARE(runUntilGameEnds(), 0);
    QVERIFY(boxWasOpen);
    QVERIFY(w.state().ended);
    QVERIFY(!QApplication::activeModalWidget());
}

void DialogsTest::fileDialogShowsItsColumnsWholeAndCentred()
{
    QTemporaryDir dir;
    // Some tens of kilobytes: a size with decimals, as the game's own set has.
    writeLevelSet(dir.filePath(QStringLiteral("a level set with a long name.txt")),
                  std::vector<TestLevel>(40, TestLevel{"", "Level", {}, {}}));
    MainWindow parent;
    parent.show();
    parent.move(parent.screen()->availableGeometry().topLeft() + QPoint(20, 20));
    // Without a window to stand over, and over the main window.
    for (QWidget* over : {static_cast<QWidget*>(nullptr), static_cast<QWidget*>(&parent)}) {
        answerNextBox(
            [&](QWidget* box) {
                auto* dialog = qobject_cast<QFileDialog*>(box);
                QVERIFY(dialog);
                const QRect room = dialog->screen()->availableGeometry();
                QVERIFY(room.contains(dialog->geometry()));
                const QPoint centre = over ? over->frameGeometry().center() : room.center();
                const QPoint offset = dialog->frameGeometry().center() - centre;
                // Centred, unless kept on the screen beside a window near its edge.
                if (!over) QVERIFY(offset.manhattanLength() <= 8);
                auto* tree = dialog->findChild<QTreeView*>();
                QVERIFY(tree);
                QVERIFY(waitUntil([tree] { return tree->model()->rowCount(tree->rootIndex()) > 0; }));
                // Each text whole, beside the name's icon, with a few pixels of margin.
                const QAbstractItemModel* model = tree->model();
                for (int row = 0; row < model->rowCount(tree->rootIndex()); ++row)
                    for (int column = 0; column < tree->header()->count(); ++column) {
                        const QString text = model->index(row, column, tree->rootIndex()).data().toString();
                        const int icon = column == 0 ? tree->iconSize().width() : 0;
                        const int needed = tree->fontMetrics().horizontalAdvance(text) + icon + 6;
                        QVERIFY2(tree->header()->sectionSize(column) >= needed, qPrintable(text));
                    }
            },
            false);
        QCOMPARE(chooseLevelFile(over, dir.path(), {QStringLiteral("Text files (*.txt)")}), QString());
    }
}

void DialogsTest::aBoxTakesNoKeyThatBeganBeforeItOpened()
{
    QtView view;
    view.mainWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&view.mainWindow()));
    // The window system's clock, as its events carry it: a key a moment
    // before the box opens.
    constexpr quint64 kBefore = 500000;
    const auto key = [](QEvent::Type type, Qt::Key which, quint64 stamp, bool repeat = false) {
        QKeyEvent event(type, which, Qt::NoModifier, QString(), repeat);
        event.setTimestamp(stamp);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    };
    QKeyEvent before(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    before.setTimestamp(kBefore);
    QApplication::sendEvent(&view.mainWindow(), &before);
    // The box opens some 50 ms later, as a tick's death message would.
    QTest::qWait(50);

    // Each of these reaches the box's OK button; none may close the box.
    const struct {
        const char* what;
        QEvent::Type type;
        Qt::Key key;
        quint64 stamp;
        bool repeat;
    } earlier[] = {
        {"the release of a key held as it opened", QEvent::KeyRelease, Qt::Key_Space, kBefore + 60000, false},
        {"a held key repeating", QEvent::KeyPress, Qt::Key_Return, kBefore + 60000, true},
        {"a held Space repeating", QEvent::KeyPress, Qt::Key_Space, kBefore + 60000, true},
        {"a press from before it opened, delivered late", QEvent::KeyPress, Qt::Key_Return, kBefore + 10, false},
        {"that press's release", QEvent::KeyRelease, Qt::Key_Return, kBefore + 60000, false},
    };
    bool closedEarly = false;
    bool closedByKey = false;
    QTimer::singleShot(0, [&] {
        QVERIFY(waitUntil([] { return QApplication::activeModalWidget() != nullptr; }));
        QWidget* box = QApplication::activeModalWidget();
        for (const auto& e : earlier) {
            key(e.type, e.key, e.stamp, e.repeat);
            if (!box->isVisible()) {
                qWarning("closed by %s", e.what);
                closedEarly = true;
                return;
            }
        }
        // A key pressed while the box is open answers it.
        key(QEvent::KeyPress, Qt::Key_Return, kBefore + 60000);
        closedByKey = !box->isVisible();
        if (!closedByKey) qobject_cast<QDialog*>(box)->reject();
    });
    view.messageBox("Brimvale!", "Oh no! You died!", false);
    QVERIFY(!closedEarly);
    QVERIFY(closedByKey);

    // An input box likewise: a repeating Enter does not send an empty answer,
    // and letters typed into it count.
    QTimer::singleShot(0, [&] {
        QVERIFY(waitUntil([] { return QApplication::activeModalWidget() != nullptr; }));
        key(QEvent::KeyPress, Qt::Key_Enter, kBefore + 70000, true);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Quarry"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    });
    QCOMPARE(view.inputBox("Brimvale: Password Entry", "Enter a password"), std::string("Quarry"));
}

void DialogsTest::theFileDialogLeavesNoSettingsFileBehind()
{
    const QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    QVERIFY2(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"), "the suite runs with a configuration folder of its own");
    QFile::remove(config.filePath(QStringLiteral("QtProject.conf")));  // left by an earlier build
    QTemporaryDir dir;
    answerNextBox({}, false);
    QCOMPARE(chooseLevelFile(nullptr, dir.path(), {QStringLiteral("Text files (*.txt)")}), QString());
    QVERIFY(!config.exists(QStringLiteral("QtProject.conf")));
    // The settings of the game, made after the dialog, go where they did.
    {
        QSettings settings(QStringLiteral("BrimvaleProbe"), QStringLiteral("Probe"));
        settings.setValue(QStringLiteral("written"), true);
    }
    QVERIFY(config.exists(QStringLiteral("BrimvaleProbe/Probe.conf")));
    QVERIFY(QDir(config.filePath(QStringLiteral("BrimvaleProbe"))).removeRecursively());
}

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
