// The modal boxes: plain text always, long texts cut short, the input box's
// answers, ticks that go on inside a box opened by a tick, and the end of
// the game from inside a box.
#include <QApplication>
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
    QCOMPARE(boxText("short"), QStringLiteral("short"));
    QCOMPARE(boxText("caf\xc3\xa9"), QStringLiteral("caf\u00e9"));
    const QString huge = boxText(std::string(1 << 20, 'x'));
    QVERIFY(huge.size() <= 4001);
    QVERIFY(huge.endsWith(QChar(0x2026)));
    std::string lines;
    for (int i = 0; i < 200; ++i) lines += "line\n";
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

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
