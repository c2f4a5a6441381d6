// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The credits window in the real window: reached from the game's own set,
// its looks, the lines rising behind the banner, "THE END" after 610 ticks,
// and the end of the game by its button or by closing it.
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "play/level_flow.h"
#include "screens/credits_roll.h"
#include "screens/qt/credits_window.h"
#include "screens/qt/main_window.h"
#include "screens/qt/picture_frame.h"
#include "tests/qt/qt_test_support.h"

namespace {

// The background of the credits window. The pixel checks below take any other colour as a sign
// that something is drawn there.
const QColor kLime(0, 255, 0);

// The game's own set, at its end: the credits roll is loaded.
void reachCredits(GameInWindows& w)
{
    w.startWith(w.levelSet("Brimvale.txt", {{"", "Finale", {}, {{0, "45"}}}}));
    // Arranged before finalabout, because the box comes up during that call and needs its answer
    // there.
    answerNextBox();  // "You have finished Brimvale! Wow!"
    finalabout(w.state());
    QVERIFY(w.view.creditsWindow().isVisible());
}

// Drives the roll directly instead of waiting for CredTimer. The count is exact as long as the
// event loop does not run in between, since the timer can fire only from there.
void tick(GameInWindows& w, int times)
{
    for (int i = 0; i < times; ++i) w.game.creditsTick();
}

// Whether any pixel of `area` of the window is other than lime.
bool showsSomething(CreditsWindow& credits, const QRect& area)
{
    // The grab draws the child widgets in their stacking order, so a line covered by the banner
    // does not count as showing.
    const QImage image = credits.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) != kLime) return true;
    return false;
}

}  // namespace

// Each test builds its own game and brings it to the credits with reachCredits. The looks and the
// roll are checked with direct ticks, the timer test runs the real timer, and the last three end
// the game from inside the event loop.
class CreditsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void creditsLookAsTheGameWantsThem();
    void linesRiseBehindTheBannerToTheEnd();
    void credTimerTicksEveryFiftyMilliseconds();
    void theEndButtonEndsTheGame();
    void enterOnTheEndEndsTheGame();
    void closingTheCreditsEndsTheGame();
};

void CreditsWindowTest::creditsLookAsTheGameWantsThem()
{
    GameInWindows w;
    reachCredits(w);
    CreditsWindow& credits = w.view.creditsWindow();
    QVERIFY(!w.view.mainWindow().isVisible());
    QCOMPARE(credits.windowTitle(), QStringLiteral("Brimvale Credits"));
    QCOMPARE(credits.size(), QSize(250, 250));
    // Equal minimum and maximum sizes mean that the player cannot resize the window.
    QCOMPARE(credits.minimumSize(), credits.maximumSize());
    QCOMPARE(credits.palette().color(QPalette::Window), kLime);
    QVERIFY(credits.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(credits.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    QCOMPARE(credits.banner()->geometry(), QRect(0, 0, 249, 65));
    QVERIFY(credits.banner()->autoFillBackground());
    QCOMPARE(credits.banner()->palette().color(QPalette::Window), kLime);
    QVERIFY(credits.banner()->text().isEmpty());
    QCOMPARE(credits.logo()->geometry(), QRect(92, 0, 64, 64));
    QVERIFY(!credits.logo()->picture().isNull());
    QVERIFY(credits.logo()->isVisible());

    // nullptr: a credit line, whatever it says.
    const char* const texts[CreditsWindow::kLines] = {
        "", "CREDITS:", "Programming:", nullptr, "Graphic Design:", nullptr, "Credits Design:", nullptr,
        "Original Idea:", nullptr, "Distribution:", nullptr, "Special Thanks to:", nullptr};
    for (int k = 0; k < CreditsWindow::kLines; ++k) {
        QLabel* line = credits.line(k);
        QCOMPARE(line->geometry(), QRect(0, 225 + 25 * (k % 2) + 60 * (k / 2), 249, k == 13 ? 100 : 25));
        QVERIFY(!line->autoFillBackground());
        QCOMPARE(line->textFormat(), Qt::PlainText);
        QVERIFY(line->font().bold());
        QCOMPARE(line->font().pointSize(), 12);
        if (texts[k]) QCOMPARE(line->text(), QString::fromLatin1(texts[k]));
        else QVERIFY(!line->text().isEmpty());
        // The height the text takes once wrapped to the label's width; a text that needs more than
        // its label has would be cut off.
        const QRect needed = line->fontMetrics().boundingRect(line->rect(), Qt::TextWordWrap, line->text());
        QVERIFY2(needed.height() <= line->height(), qPrintable(line->text()));
    }
    // QFontInfo tells the family really in use, not the one asked for, so either of two families
    // may turn up, depending on the fonts installed.
    const QString serif = QFontInfo(credits.line(1)->font()).family();
    QVERIFY2(serif == QStringLiteral("Times New Roman") || serif == QStringLiteral("DejaVu Serif"), qPrintable(serif));

    QPushButton* end = credits.endButton();
    QVERIFY(end->isHidden());
    QCOMPARE(end->text(), QStringLiteral("THE END"));
    QCOMPARE(end->geometry(), QRect(72, 152, 105, 65));
    QCOMPARE(end->palette().color(QPalette::Button), kLime);
    QVERIFY(filledFlat(end, kLime));
    QCOMPARE(end->font().pointSizeF(), 15.75);
    QVERIFY(end->font().bold());
    const QString mono = QFontInfo(end->font()).family();
    QVERIFY2(mono == QStringLiteral("Courier New") || mono == QStringLiteral("DejaVu Sans Mono"), qPrintable(mono));

    // Banner and logo stand in front of every credit line.
    const QObjectList order = credits.children();
    // Qt keeps sibling widgets in stacking order in children(), so a higher index is nearer the
    // front.
    const auto at = [&order](QObject* child) { return order.indexOf(child); };
    QVERIFY(at(credits.logo()) > at(credits.banner()));
    for (int k = 0; k < CreditsWindow::kLines; ++k) QVERIFY(at(credits.banner()) > at(credits.line(k)));
}

void CreditsWindowTest::linesRiseBehindTheBannerToTheEnd()
{
    GameInWindows w;
    reachCredits(w);
    CreditsWindow& credits = w.view.creditsWindow();
    const QRect below(0, 65, 250, 185);
    const QRect bannerLeftOfLogo(0, 0, 92, 65);
    QVERIFY(!showsSomething(credits, below));

    tick(w, 1);  // "CREDITS:" enters at the bottom edge
    QCOMPARE(credits.line(1)->y(), 249);
    tick(w, 99);
    QVERIFY(showsSomething(credits, QRect(0, 150, 250, 25)));
    tick(w, 100);  // "CREDITS:" now stands at 50, inside the banner
    QCOMPARE(credits.line(1)->y(), 50);
    // Only the part left of the logo is looked at, as the logo's own pixels start at x = 92 and
    // would count as something shown.
    QVERIFY(!showsSomething(credits, bannerLeftOfLogo));

    tick(w, 409);
    QVERIFY(credits.endButton()->isHidden());
    QVERIFY(credits.logo()->isVisible());
    tick(w, 1);
    QCOMPARE(credits.line(13)->y(), 0);
    QVERIFY(!credits.logo()->isVisible());
    QVERIFY(!credits.banner()->text().isEmpty());
    QVERIFY(credits.endButton()->isVisible());

    const QString closing = credits.banner()->text();
    // Ticks past the end still move the lines, but the closing text, the button and the hidden
    // logo must stay as they are.
    tick(w, 50);
    QCOMPARE(credits.line(13)->y(), -50);
    QCOMPARE(credits.banner()->text(), closing);
    QVERIFY(credits.endButton()->isVisible());
    QVERIFY(!credits.logo()->isVisible());
}

void CreditsWindowTest::credTimerTicksEveryFiftyMilliseconds()
{
    GameInWindows w;
    reachCredits(w);
    QTimer& timer = w.view.timer(Timer::CredTimer);
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), 50);
    QVERIFY(!w.view.timer(Timer::EnemyCounter).isActive());
    QVERIFY(!w.view.timer(Timer::HoldSwitch).isActive());
    // Through the real timer, sped up, to the end of the roll.
    timer.setInterval(1);
    // 610 repaints: on a loaded machine that takes more than the usual wait.
    QVERIFY(waitUntil([&w] { return w.view.creditsWindow().endButton()->isVisible(); }, 60000));
    // At least, not exactly: the timer may fire again between the button's appearance and the
    // moment waitUntil notices it.
    QVERIFY(w.state().windows.credits.risen >= kLastCreditTop);
}

void CreditsWindowTest::theEndButtonEndsTheGame()
{
    GameInWindows w;
    reachCredits(w);
    tick(w, kLastCreditTop);
    // Queued first because runUntilGameEnds blocks; the click is then delivered from within its
    // event loop.
    QTimer::singleShot(0, [&w] { QTest::mouseClick(w.view.creditsWindow().endButton(), Qt::LeftButton); });
    QCOMPARE(runUntilGameEnds(), 0);
    QVERIFY(w.state().ended);
    QVERIFY(!w.view.creditsWindow().isVisible());
    QVERIFY(!w.view.timer(Timer::CredTimer).isActive());
}

void CreditsWindowTest::enterOnTheEndEndsTheGame()
{
    GameInWindows w;
    reachCredits(w);
    CreditsWindow& credits = w.view.creditsWindow();
    // Key presses need an active window. This wait runs the event loop, so CredTimer may already
    // tick a few times here.
    QVERIFY(QTest::qWaitForWindowActive(&credits));
    // Before "THE END" is there, Enter does nothing.
    QTest::keyClick(credits.windowHandle(), Qt::Key_Return);
    QVERIFY(!w.state().ended);
    // Enough from any starting point: ticks that the timer added during the wait only carry the
    // roll further past the end.
    tick(w, kLastCreditTop);
    QVERIFY(credits.endButton()->hasFocus());
    QTimer::singleShot(0, [&credits] { QTest::keyClick(credits.windowHandle(), Qt::Key_Enter); });
    QCOMPARE(runUntilGameEnds(), 0);
    QVERIFY(w.state().ended);
}

void CreditsWindowTest::closingTheCreditsEndsTheGame()
{
    GameInWindows w;
    reachCredits(w);
    // Closes the window during the roll, before "THE END" appears: the game must end this way too,
    // without the button.
    QTimer::singleShot(0, [&w] { w.view.creditsWindow().close(); });
    QCOMPARE(runUntilGameEnds(), 0);
    QVERIFY(w.state().ended);
}

QTEST_MAIN(CreditsWindowTest)
#include "credits_window_test.moc"
