// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The help viewer in the real window: its looks, paging with Prev and Nxt,
// OK giving the main window back, the page kept between showings, and the
// keys that page and close.
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "screens/help_pages.h"
#include "screens/qt/board_widget.h"
#include "screens/qt/help_window.h"
#include "screens/qt/main_window.h"
#include "screens/qt/picture_frame.h"
#include "screens/qt/pictures.h"
#include "tests/qt/qt_test_support.h"

namespace {

// Sends real mouse events to the button instead of calling a slot, so a disabled button ignores
// them. The paging test depends on that when it clicks Nxt on page 5.
void click(HelpWindow& help, HelpButton which)
{
    QTest::mouseClick(help.button(which), Qt::LeftButton);
}

// Every row of the window shows the picture and caption of `page`, and the
// hidden last row of page 5 is hidden.
void expectPage(HelpWindow& help, int page)
{
    // A failed QCOMPARE returns from this helper only: the test is marked failed, but its caller
    // runs on.
    for (int row = 0; row < kHelpRows; ++row) {
        const HelpRow& expected = helpRow(page, row);
        const bool shown = expected.caption != nullptr;
        // isVisible() is also false while the window itself is closed, so the help must be open
        // before this is called.
        QCOMPARE(help.lab(row)->isVisible(), shown);
        QCOMPARE(help.pict(row)->isVisible(), shown);
        if (!shown) continue;
        QCOMPARE(help.lab(row)->text(), QString::fromUtf8(expected.caption));
        // Compared as images, which tests the pixels, so two separately made pixmaps of one tile
        // count as equal.
        QCOMPARE(help.pict(row)->picture().toImage(), tilePicture(expected.picture).toImage());
    }
}

void expectButtons(HelpWindow& help, bool prev, bool next)
{
    QCOMPARE(help.button(HelpButton::Prev)->isEnabled(), prev);
    QCOMPARE(help.button(HelpButton::Next)->isEnabled(), next);
}

}  // namespace

// Each slot builds its own GameInWindows, so the page reached in one test does not carry over to
// the next.
class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    void helpLooksAsTheGameWantsIt();
    void everyCaptionFitsItsFrame();
    void pagingOkAndThePageKept();
    void aClickOnTheGreyedMainWindowBringsTheHelpBack();
    void keysTurnThePagesAndClose();
};

void HelpWindowTest::helpLooksAsTheGameWantsIt()
{
    GameInWindows w;
    HelpWindow& help = w.view.helpWindow();
    QVERIFY(!help.isVisible());
    QCOMPARE(help.windowTitle(), QStringLiteral("Brimvale Help"));
    QCOMPARE(help.size(), QSize(297, 361));
    // Equal minimum and maximum sizes are what stop the player from resizing the window.
    QCOMPARE(help.minimumSize(), help.maximumSize());
    QCOMPARE(help.palette().color(QPalette::Window), QColor(0, 255, 0));
    QVERIFY(!(help.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(help.windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(!(help.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The window type is several bits that other types share, so the whole masked value is
    // compared; testing with Qt::Tool alone would also match parts of it.
    QCOMPARE(help.windowFlags() & Qt::WindowType_Mask, Qt::Tool);  // kept out of the task bar

    for (int row = 0; row < kHelpRows; ++row) {
        // Rows are 33 high but start 32 apart, so neighbours share one line: row 0 ends on y = 32,
        // where row 1 begins.
        QCOMPARE(help.pict(row)->geometry(), QRect(0, 32 * row, 33, 33));
        QCOMPARE(help.lab(row)->geometry(), QRect(40, 32 * row, 257, 33));
        QCOMPARE(help.lab(row)->palette().color(QPalette::Window), QColor(0, 255, 255));
        // Without this the label would not paint the palette colour checked above.
        QVERIFY(help.lab(row)->autoFillBackground());
        QVERIFY(help.lab(row)->wordWrap());
        // Left to guess, a QLabel may take a caption that looks like markup for rich text.
        QCOMPARE(help.lab(row)->textFormat(), Qt::PlainText);
    }
    QPushButton* prev = help.button(HelpButton::Prev);
    QPushButton* ok = help.button(HelpButton::Ok);
    QPushButton* nxt = help.button(HelpButton::Next);
    QCOMPARE(prev->geometry(), QRect(0, 328, 33, 33));
    QCOMPARE(ok->geometry(), QRect(96, 328, 97, 33));
    // Flush with the window's corner: 264 + 33 = 297 and 328 + 33 = 361.
    QCOMPARE(nxt->geometry(), QRect(264, 328, 33, 33));
    QCOMPARE(prev->palette().color(QPalette::Button), QColor(Qt::black));
    QCOMPARE(nxt->palette().color(QPalette::Button), QColor(Qt::black));
    QVERIFY(!prev->icon().isNull());
    QVERIFY(!nxt->icon().isNull());
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(ok->palette().color(QPalette::Button), QColor(255, 255, 0));
    QVERIFY(filledFlat(ok, QColor(255, 255, 0)));
    QCOMPARE(ok->font().pointSizeF(), 13.5);
    // QFontInfo tells the font really found on this machine, not the one asked for, so either
    // family may come back.
    const QString family = QFontInfo(ok->font()).family();
    QVERIFY2(family == QStringLiteral("MS Sans Serif") || family == QStringLiteral("DejaVu Sans"), qPrintable(family));
}

void HelpWindowTest::everyCaptionFitsItsFrame()
{
    // Each caption is drawn again in a copy of its frame that is much
    // taller: no ink may fall below the real frame's last inner line.
    GameInWindows w;
    HelpWindow& help = w.view.helpWindow();
    for (int page = 1; page <= kHelpPages; ++page) {
        help.showPage(page, true, true);
        for (int row = 0; row < kHelpRows; ++row) {
            QLabel* lab = help.lab(row);
            // A row without text has no ink and would fail the lowestInk >= 0 check below.
            if (lab->text().isEmpty()) continue;
            QLabel tall(lab->text());
            tall.setFont(lab->font());
            tall.setPalette(lab->palette());
            tall.setAutoFillBackground(true);
            tall.setFrameStyle(lab->frameStyle());
            tall.setWordWrap(true);
            tall.setAlignment(lab->alignment());
            tall.setTextFormat(lab->textFormat());
            // The width must stay that of the real label, or the words would wrap at other places
            // and the line count would differ.
            tall.setFixedSize(lab->width(), 4 * lab->height());
            // RGB32 pixels read back fully opaque, as QColor::rgb() gives them, so the two can be
            // compared directly.
            const QImage shown = tall.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const qreal ratio = shown.devicePixelRatio();
            const QRgb background = QColor(0, 255, 255).rgb();
            int lowestInk = -1;
            // The outermost pixel on each side is skipped, since the frame drawn there would count
            // as ink.
            for (int y = 1; y < tall.height() - 1; ++y)
                for (int x = 1; x < tall.width() - 1; ++x)
                    if (shown.pixel(int(x * ratio), int(y * ratio)) != background) lowestInk = y;
            // A caption that drew nothing would leave -1 and otherwise pass the next check.
            QVERIFY2(lowestInk >= 0, qPrintable(lab->text()));
            QVERIFY2(lowestInk < lab->height() - 1,
                     qPrintable(QStringLiteral("page %1 row %2 draws down to line %3: %4")
                                    .arg(page).arg(row).arg(lowestInk).arg(lab->text())));
        }
    }
}

void HelpWindowTest::pagingOkAndThePageKept()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", {{"", "Level", {}, {}}}));
    MainWindow& main = w.view.mainWindow();
    HelpWindow& help = w.view.helpWindow();

    w.game.menu(MenuCommand::HowToPlay);
    QVERIFY(help.isVisible());
    QVERIFY(!main.isEnabled());
    expectPage(help, 1);
    expectButtons(help, false, true);

    // Opened on page 1, so four clicks reach page 5.
    for (int i = 0; i < 4; ++i) click(help, HelpButton::Next);
    expectPage(help, 5);
    expectButtons(help, true, false);
    click(help, HelpButton::Next);  // disabled: stays on page 5
    QCOMPARE(w.state().windows.help.helppage, 5);

    click(help, HelpButton::Prev);
    expectPage(help, 4);
    expectButtons(help, true, true);

    click(help, HelpButton::Ok);
    QVERIFY(help.isHidden());
    QVERIFY(main.isEnabled());
    // The world's timer runs again once OK has closed the help.
    QVERIFY(w.view.timer(Timer::EnemyCounter).isActive());

    w.game.menu(MenuCommand::HowToPlay);
    QVERIFY(help.isVisible());
    // Page 4 and not 1, which tells a kept page from a fresh start.
    expectPage(help, 4);
    expectButtons(help, true, true);
}

void HelpWindowTest::aClickOnTheGreyedMainWindowBringsTheHelpBack()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", {{"", "Level", {}, {}}}));
    MainWindow& main = w.view.mainWindow();
    HelpWindow& help = w.view.helpWindow();
    w.game.menu(MenuCommand::HowToPlay);
    // Activation arrives through the event loop, so the test waits for it before taking the focus
    // away again.
    QVERIFY(QTest::qWaitForWindowActive(&help));

    // Minimised (a window manager may offer it), then the main window clicked.
    help.showMinimized();
    main.activateWindow();
    // Sent to the native window, so Qt routes the click as it would a real one, disabled widgets
    // included.
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, main.board()->geometry().center());
    // Checked apart from isVisible(), which stays true for a minimised window.
    QVERIFY(!(help.windowState() & Qt::WindowMinimized));
    QVERIFY(help.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&help));
    QVERIFY(!main.isEnabled());
    QCOMPARE(w.state().windows.help.visible, true);

    // Once the help is closed, a click on the main window changes nothing.
    click(help, HelpButton::Ok);
    // The main window is enabled again here, so this click must not reopen a help that was closed
    // on purpose.
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, main.board()->geometry().center());
    QVERIFY(help.isHidden());
}

void HelpWindowTest::keysTurnThePagesAndClose()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", {{"", "Level", {}, {}}}));
    HelpWindow& help = w.view.helpWindow();
    QVERIFY(help.button(HelpButton::Ok)->isDefault());
    // Each key as the window system delivers it, to the button with the
    // focus (the arrows would move the focus between the buttons); the page
    // after it, 0 when the help has closed.
    const struct {
        Qt::Key key;
        // The rows depend on their order, as the page carries over even through closing: Escape
        // closes on page 4, so Left after reopening gives 3, and PageUp after Return gives 2. Left
        // on page 1, PageDown on page 5 and R change nothing.
        int page;
    } presses[] = {
        {Qt::Key_Left, 1},   {Qt::Key_Right, 2},    {Qt::Key_PageDown, 3}, {Qt::Key_R, 3},
        {Qt::Key_Right, 4},  {Qt::Key_Right, 5},    {Qt::Key_PageDown, 5}, {Qt::Key_PageUp, 4},
        {Qt::Key_Escape, 0}, {Qt::Key_Left, 3},     {Qt::Key_Return, 0},   {Qt::Key_PageUp, 2},
        {Qt::Key_Enter, 0},
    };
    for (const auto& press : presses) {
        if (!help.isVisible()) {
            w.game.menu(MenuCommand::HowToPlay);
            QVERIFY(QTest::qWaitForWindowActive(&help));
            // Reopening happens on pages 1, 4 and 3, where Nxt is enabled and can take the focus.
            // Return and Enter must then close the help, not press Nxt.
            help.button(HelpButton::Next)->setFocus();
        }
        // windowHandle() is there only once the window has been shown, which the step above
        // ensures.
        QTest::keyClick(help.windowHandle(), press.key);
        const QByteArray what = QKeySequence(press.key).toString().toLatin1();
        if (press.page == 0) {
            QVERIFY2(help.isHidden(), what);
            QVERIFY(w.view.mainWindow().isEnabled());
            QVERIFY(w.view.timer(Timer::EnemyCounter).isActive());
        } else {
            QVERIFY2(help.isVisible(), what);
            QCOMPARE(w.state().windows.help.helppage, press.page);
            expectPage(help, press.page);
            expectButtons(help, press.page > 1, press.page < 5);
        }
    }
}

// Makes a full QApplication, which widgets need, and runs the private slots in the order they are
// declared.
QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
