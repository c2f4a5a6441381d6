// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "hints/qt/hint_controls.h"

#include <algorithm>
#include <thread>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QSettings>

#include "game/game_input.h"
#include "hints/qt/hint_overlay.h"
#include "language/translated.h"
#include "hints/qt/hint_preview.h"
#include "play/game_state.h"
#include "screens/qt/board_widget.h"
#include "screens/qt/main_window.h"
#include "screens/qt/qt_view.h"

namespace {

// Puts the solver's answers into the main window, as words over the board, arrows and a preview.
// look() compares the position in play with the last one seen, and a change goes to playerMoved(),
// which clears the old hint and starts a check of the new position. Search results come back
// through deliver(), queued on this object's thread, and end in checked() or found(). These keep a
// way in route_, a proven loss in lost_ and a refusal in offWhy_, which askForHint() consults
// before it starts a search.
const QString kDeadCheckKey = QStringLiteral("hints/deadCheck");

// A look at the position now and then catches what no input brought: a
// death by the world, a level won in a tick.
constexpr int kLookMs = 100;

// A hint the player waits for takes up to four cores, two at least (the
// informed and the quick search side by side): below the game's priority,
// they leave the window its share at once. The check after each move takes one.
int hintThreads()
{
    // hardware_concurrency() may give 0 when the count is unknown, and the clamp turns that into
    // 2. One core also gives 2, and sixteen give 4.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 2, 4);
}

}  // namespace

// Both callbacks only queue deliver() on this object's thread, whichever thread calls them, so
// widgets and the shared fields are touched there alone and need no lock.
HintControls::HintControls(QtView& view, GameInput& game, QSettings& settings)
    : view_(view), game_(game), settings_(settings),
      hints_([this] { QMetaObject::invokeMethod(this, [this] { hints_.deliver(); }, Qt::QueuedConnection); }),
      checks_([this] { QMetaObject::invokeMethod(this, [this] { checks_.deliver(); }, Qt::QueuedConnection); })
{
    MainWindow& window = view.mainWindow();
    auto* help = window.findChild<QMenu*>(QStringLiteral("mnuHelp"));
    hint_ = new QAction(tr("&Hint"), help);
    hint_->setObjectName(QStringLiteral("mnuHint"));
    // value(0) is the menu's first item, or null in an empty menu, where insertAction appends.
    // Hint is then item 0 and the former first item is item 1, so the separator lands between
    // them.
    help->insertAction(help->actions().value(0), hint_);
    help->insertSeparator(help->actions().value(1));
    connect(hint_, &QAction::triggered, this, &HintControls::askForHint);

    QMenu* settingsMenu = window.menu(QStringLiteral("mnuSettings"), tr("&Settings"));
    settingsMenu->addSeparator();
    deadCheck_ = settingsMenu->addAction(tr("&Warn When a Level Can No Longer Be Won"));
    deadCheck_->setObjectName(QStringLiteral("mnuDeadCheck"));
    deadCheck_->setCheckable(true);
    // Only the stored text "false" turns the check off. A missing key reads as an empty string and
    // so means on, which is why setDeadCheck() removes the key instead of writing true.
    deadCheck_->setChecked(settings.value(kDeadCheckKey).toString() != QStringLiteral("false"));
    // triggered comes from the user's choice and not from setChecked(), so the setChecked() in
    // setDeadCheck() does not call it again.
    connect(deadCheck_, &QAction::triggered, this, &HintControls::setDeadCheck);

    overlay_ = new HintOverlay(window.board());
    preview_ = new HintPreview(window, game);
    preview_->setParent(this);
    note_ = new QLabel(window.board());
    note_->setObjectName(QStringLiteral("hintNote"));
    note_->setAlignment(Qt::AlignCenter);
    note_->setWordWrap(true);
    note_->setTextFormat(Qt::PlainText);
    note_->setAttribute(Qt::WA_TransparentForMouseEvents);
    note_->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 170); color: white;"));
    note_->hide();
    window.board()->installEventFilter(this);

    // A filter on the application sees keys and mouse buttons whichever widget has them, so a
    // choice made in a menu counts as input too.
    qApp->installEventFilter(this);
    // A gamepad's button is input as a key is.
    connect(&window, &MainWindow::performed, this, [this] {
        input_ = true;
        QMetaObject::invokeMethod(this, &HintControls::look, Qt::QueuedConnection);
    });
    connect(&poll_, &QTimer::timeout, this, &HintControls::look);
    poll_.start(kLookMs);
    // The keys the player gave Hint, now that its item is in the menu.
    window.setKeyBindings(window.keyBindings());
    // This first look may go straight on to playerMoved(), which uses the note, overlay, preview
    // and menu items, so it must stay after they are all made.
    look();
}

// The overlay and the note are children of the board, not of this object, so they are deleted
// here, while the board must still exist. The preview is a child of this object and goes with it.
HintControls::~HintControls()
{
    qApp->removeEventFilter(this);
    if (preview_->playing()) preview_->stop();
    delete overlay_;
    delete note_;
}

QString HintControls::note() const
{
    // isVisible() is also false while a parent is hidden, so the answer is empty when the window
    // itself is not shown.
    return note_->isVisible() ? note_->text() : QString();
}

int HintControls::pace() const
{
    return hintPace(view_.timer(Timer::EnemyCounter).interval());
}

// An asked hint gets hintSeconds, several threads and the default memory. The check keeps the
// default single thread and has the smaller bounds of time and memory.
HintLimits HintControls::limits(bool asked) const
{
    HintLimits l;
    l.ticksPerMove = pace();
    l.tickMs = view_.timer(Timer::EnemyCounter).interval();
    if (asked) {
        l.seconds = hintSeconds;
        l.threads = hintThreads();
    } else {
        l.seconds = kDeadCheckSeconds;
        l.memoryBytes = kDeadCheckMemory;
    }
    return l;
}

void HintControls::setDeadCheck(bool on)
{
    deadCheck_->setChecked(on);
    if (on) settings_.remove(kDeadCheckKey);
    else settings_.setValue(kDeadCheckKey, false);
    settings_.sync();
    if (!on) {
        // Cancelling stops a search still running; a verdict already reached has to be withdrawn
        // separately, with its note.
        checks_.cancel();
        if (lost_) {
            lost_.reset();
            note_->hide();
        }
    } else if (seen_) {
        // Turned on, it checks the present position at once and does not wait for the next move.
        check(*seen_, false);
    }
}

bool HintControls::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
        // Looked at once the input has had its effect.
        input_ = true;
        // Queued, so that look() runs after this event has been handled. The event itself is
        // passed on, never swallowed. Several looks may be queued by quick input: the first takes
        // the flag and the others find nothing new.
        QMetaObject::invokeMethod(this, &HintControls::look, Qt::QueuedConnection);
        break;
    case QEvent::Resize:
        if (watched == view_.mainWindow().board()) placeNote();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void HintControls::look()
{
    const std::optional<HintPosition> now = hintPositionOf(game_.state());
    // The flag is taken even when no position is in play, so a key pressed then is not counted as
    // a move later.
    const bool input = std::exchange(input_, false);
    if (!now) {
        // Clearing up happens once, on the first look after play stops; seen_ is then empty until
        // a position is in play again, which counts as another level.
        if (seen_) {
            preview_->stop();
            overlay_->clear();
            note_->hide();
            hints_.cancel();
            checks_.cancel();
            route_.reset();
            lost_.reset();
        }
        seen_.reset();
        return;
    }
    const bool otherLevel = !seen_ || seen_->setPath != now->setPath || seen_->level != now->level ||
                            seen_->stored.layer != now->stored.layer;
    // A restart of the same level raises no otherLevel, so route_ and offWhy_ survive it: a way
    // found from the start serves again.
    const bool loaded = otherLevel || game_.state().loads != seenLoads_;
    // Without input a changed position is the world's doing and leaves the hint on show. seen_ can
    // be read here because an empty one has already made otherLevel, and so loaded, true.
    const bool moved = loaded || (input && !samePosition(seen_->position, now->position));
    seenLoads_ = game_.state().loads;
    // Replaced only after the comparisons above, which need the old value.
    seen_ = now;
    if (otherLevel) {
        offWhy_.clear();
        route_.reset();
        hint_->setEnabled(true);
        hint_->setStatusTip(QString());
    }
    if (moved) playerMoved(*now, loaded);
}

void HintControls::playerMoved(const HintPosition& now, bool newLevel)
{
    ladder_.playerMoved();
    preview_->stop();
    overlay_->clear();
    // A hint for where the player was is wanted no longer.
    hints_.cancel();
    // A move taken back, or the level begun again, is no longer lost; a
    // step on keeps the note until the check has looked again.
    if (newLevel || game_.worldHold().heldFor(HoldReason::TakenBack)) lost_.reset();
    if (!lost_) note_->hide();
    // route_ is left alone, since the player may still be on it. When no check will run, nothing
    // would ever renew an old verdict, so the branch below drops it as soon as the position
    // differs.
    if (deadCheck_->isChecked() && offWhy_.isEmpty()) check(now, newLevel);
    else if (lost_ && !samePosition(*lost_, now.position)) {
        lost_.reset();
        note_->hide();
    }
}

void HintControls::check(const HintPosition& at, bool entered)
{
    HintLimits l = limits(false);
    // A level just entered may take as long as a hint: its way from the
    // start is then ready before the player asks, and after every restart.
    if (entered && !movesMadeAlong(route_, at.position)) l.seconds = hintSeconds;
    // The search works on copies of the position and the limits. Only the function it returns
    // touches this object.
    checks_.run([this, at, l](const std::atomic<bool>& cancel) -> std::function<void()> {
        Hint h = findHint(at, l, &cancel);
        return [this, at, h = std::move(h)] { checked(at, h); };
    });
}

// Only Dead sets a verdict. Found, and NotFound too, take an earlier one down, because a search
// without proof does not support the note.
void HintControls::checked(const HintPosition& at, const Hint& h)
{
    if (h.outcome == Hint::Outcome::Off) {
        setOff(translated(h.why));
        return;
    }
    if (h.outcome == Hint::Outcome::Dead) {
        lost_ = at.position;
        sayDead();
        return;
    }
    if (lost_) {
        lost_.reset();
        note_->hide();
    }
    // A way found by the check is a hint ready for the asking.
    if (h.outcome == Hint::Outcome::Found && !movesMadeAlong(route_, at.position)) route_ = h;
}

void HintControls::askForHint()
{
    // A look may still be waiting in the queue. Looking now brings seen_ up to date and, if the
    // player has moved, starts the ladder again before it is asked for a grade.
    look();
    if (!seen_) return;
    if (!offWhy_.isEmpty()) {
        say(tr("No hints on this level: %1").arg(offWhy_));
        return;
    }
    // lost_ can still hold an earlier position while a check runs, so it answers only for the very
    // position it was proven for.
    if (lost_ && samePosition(*lost_, seen_->position)) {
        sayDead();
        return;
    }
    // Asked only after the refusals above, so they do not use up a grade.
    wanted_ = ladder_.ask();
    // A known way is shown from where the player stands: with 3 moves made of 12, the hint starts
    // at the fourth and counts 9 to the win.
    if (const std::optional<std::size_t> made = movesMadeAlong(route_, seen_->position)) {
        show(wanted_, *made);
        return;
    }
    // One search at a time: its answer shows at the grade asked for last.
    if (hints_.busy()) return;
    say(tr("Looking for a hint..."));
    const HintLimits l = limits(true);
    // The position is copied, as seen_ changes with later looks while the search runs.
    hints_.run([this, at = *seen_, l](const std::atomic<bool>& cancel) -> std::function<void()> {
        Hint h = findHint(at, l, &cancel);
        return [this, at, h = std::move(h)] {
            // Set here because found() is given the hint without the position it was asked for.
            if (h.outcome == Hint::Outcome::Dead) lost_ = at.position;
            found(h);
        };
    });
}

void HintControls::found(const Hint& h)
{
    // Takes down the "Looking for a hint..." note. Each outcome then says its own words, except a
    // cancelled search, which leaves the board clear.
    note_->hide();
    switch (h.outcome) {
    case Hint::Outcome::Found: {
        route_ = h;
        // On a level whose world moves by itself it may have moved on since:
        // the hint is then for the moment it was asked.
        const std::optional<std::size_t> made =
            seen_ ? movesMadeAlong(h.play, seen_->position) : std::optional<std::size_t>();
        show(wanted_, made.value_or(0));
        break;
    }
    case Hint::Outcome::Dead: sayDead(); break;
    case Hint::Outcome::Off:
        setOff(translated(h.why));
        say(tr("No hints on this level: %1").arg(offWhy_));
        break;
    case Hint::Outcome::NotFound:
        switch (h.limit) {
        case SearchResult::Limit::Cancelled: break;
        case SearchResult::Limit::Time:
            say(tr("No hint found in %1 s").arg(hintSeconds));
            break;
        case SearchResult::Limit::Memory:
        case SearchResult::Limit::States:
            say(tr("No hint found: the search ran out of room"));
            break;
        // The search came to its end within its bounds. The solver's own reason is given first, if
        // it has one; the other two texts say how far such a result can be relied on.
        case SearchResult::Limit::None:
            if (!h.why.empty()) say(tr("No hint found: %1").arg(translated(h.why)));
            else if (h.randomActors) say(tr("No hint: no way to win was found while the random enemies stand still"));
            else say(tr("No hint: no way to win was found at one key a tick; quicker keys may still win"));
            break;
        }
        break;
    }
}

namespace {

QString moveWords(Move m, const KeyBindings& keys)
{
    const auto keyOf = [&keys](const char* action) {
        // Only the first key bound to the action is named, in the platform's own spelling.
        const QList<QKeySequence> bound = keys.keys(QString::fromLatin1(action));
        return bound.isEmpty() ? QString() : bound.first().toString(QKeySequence::NativeText);
    };
    switch (m) {
    case Move::Left: return HintControls::tr("left");
    case Move::Right: return HintControls::tr("right");
    case Move::Up: return HintControls::tr("up");
    case Move::Down: return HintControls::tr("down");
    case Move::Space: return HintControls::tr("fire (%1)").arg(keyOf("fire"));
    case Move::Enter: return HintControls::tr("set off a bomb (%1)").arg(keyOf("bomb"));
    case Move::Wait: break;
    }
    return HintControls::tr("wait");
}

QString toTheWin(int moves)
{
    return moves == 1 ? HintControls::tr("1 move to the win.") : HintControls::tr("%1 moves to the win.").arg(moves);
}

}  // namespace

// route_ must hold a hint: found() sets it first, and askForHint() comes here only when
// movesMadeAlong() has matched it.
void HintControls::show(HintGrade grade, std::size_t made)
{
    const std::vector<HintStep>& steps = route_->play.steps;
    // At the end of the way there is nothing to show. Past this line at least one step remains, so
    // the subtraction cannot wrap and steps[made] exists.
    if (made >= steps.size()) return;
    const int rest = static_cast<int>(steps.size() - made);
    const KeyBindings& keys = view_.mainWindow().keyBindings();
    QString words;
    switch (grade) {
    case HintGrade::NextMove:
        overlay_->showSteps(steps, made, 1, true);
        words = tr("Hint: %1.").arg(moveWords(steps[made].move, keys)) + QLatin1Char(' ') + toTheWin(rest);
        break;
    case HintGrade::NextFew: {
        // Near the win fewer moves may remain than the grade offers; with one left, few is 1 and
        // the words turn to the singular.
        const int few = std::min(kFewMoves, rest);
        overlay_->showSteps(steps, made, static_cast<std::size_t>(few), false);
        QStringList moves;
        for (int k = 0; k < few; ++k) moves << moveWords(steps[made + static_cast<std::size_t>(k)].move, keys);
        words = (few == 1 ? tr("Hint: %1.").arg(moves.first())
                          : tr("Hint: the next %1 moves: %2.").arg(few).arg(moves.join(QStringLiteral(", ")))) +
                QLatin1Char(' ') + toTheWin(rest);
        break;
    }
    case HintGrade::WholeWay:
        overlay_->showSteps(steps, made, steps.size() - made, false);
        words = (rest == 1 ? tr("The whole way: 1 move.") : tr("The whole way: %1 moves.").arg(rest)) +
                QLatin1Char(' ') + tr("Any key stops the preview.");
        preview_->start(route_->play, made, route_->ticksPerMove, view_.timer(Timer::EnemyCounter).interval());
        break;
    }
    // A route at 1 tick a move, where pace() gives 3, is one that a player at the usual pace would
    // be too slow for.
    if (route_->ticksPerMove < pace()) words += QLatin1Char(' ') + tr("It needs quick keys: one at every tick.");
    if (route_->randomActors) words += QLatin1Char(' ') + tr("Random enemies may spoil it.");
    // Said after showSteps(), which raises the overlay, so that the note ends up on top of it.
    say(words);
    if (hintShown) hintShown();
}

void HintControls::sayDead()
{
    say(tr("This level can no longer be won: press Backspace to take moves back, or R to restart"));
}

void HintControls::setOff(const QString& why)
{
    // Empty means that the level has hints, so a refusal without a reason must still get some
    // text.
    offWhy_ = why.isEmpty() ? tr("the solver cannot play it") : why;
    // Stays disabled until look() meets another level; restarting this one does not enable it.
    hint_->setEnabled(false);
    hint_->setStatusTip(tr("No hints on this level: %1").arg(offWhy_));
    if (lost_) {
        lost_.reset();
        note_->hide();
    }
}

void HintControls::say(const QString& words)
{
    note_->setText(words);
    // Shown before it is placed, because placeNote() does nothing for a hidden note.
    note_->show();
    placeNote();
}

void HintControls::placeNote()
{
    if (!note_->isVisible()) return;
    // Along the foot of the board, growing with the zoom.
    const int zoom = view_.mainWindow().zoom();
    QFont font = note_->font();
    // At zoom 2 the letters are 16 pixels high, with margins of 6 at the sides and 2 above and
    // below.
    font.setPixelSize(8 * zoom);
    note_->setFont(font);
    note_->setContentsMargins(3 * zoom, zoom, 3 * zoom, zoom);
    const QWidget* board = view_.mainWindow().board();
    note_->setFixedWidth(board->width());
    // The height follows from the wrapped text, so font and margins must be set before it is asked
    // for. A note 40 high on a board of 400 then starts at 360.
    note_->setFixedHeight(note_->heightForWidth(board->width()));
    note_->move(0, board->height() - note_->height());
    note_->raise();
}
