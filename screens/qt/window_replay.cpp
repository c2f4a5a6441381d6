// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/window_replay.h"

#include <QCoreApplication>

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTimer>

#include "game/game_input.h"
#include "play/game_state.h"
#include "replay/proof_stamp.h"
#include "replay/script_error.h"
#include "replay/script_language.h"
#include "screens/qt/qt_view.h"

namespace {

// Replays a script against the live game in real time. load checks the lines and stores them, and
// play then executes them in order, with the view's own timer ticks off and random draws taken
// from the script. Events go through playEvent, which paces timer ticks against one running clock,
// while lines marked during-box are set aside for the hook that play gives the view. Stopping goes
// through handOver, which clears playing_; the loops and waits test that flag to unwind.
constexpr qint64 kTimerPace = 75;    // EnemyCounter and HoldSwitch
constexpr qint64 kCreditsPace = 50;  // CredTimer
constexpr qint64 kBoxAtLeast = 700;  // so that a box can be read

void say(const QString& text)
{
    std::fprintf(stderr, "brimvale: %s\n", qPrintable(text));
}

// The translators' context of this file's words.
struct WindowReplayTexts {
    Q_DECLARE_TR_FUNCTIONS(WindowReplay)
};

}  // namespace

// While scripted is true, the script's next draw is used. When it has none, ranOut is called in
// the middle of the game's draw, and this same call still returns a number from the live source,
// so the event under way can finish. The handler that play installs clears scripted, so later
// draws skip the script.
double ReplayRandom::draw()
{
    if (scripted) {
        if (const std::optional<double> x = script_.next()) return *x;
        if (ranOut) ranOut();
    }
    return live_.draw();
}

WindowReplay::WindowReplay(QtView& view, GameInput& game, ReplayRandom& random, std::function<bool()> start)
    : view_(view), game_(game), random_(random), start_(std::move(start))
{
}

WindowReplay::~WindowReplay() = default;

QString WindowReplay::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return WindowReplayTexts::tr("cannot read %1: %2").arg(path, file.errorString());
    path_ = path;
    int number = 0;
    // A throwaway source checks the rnd lines, so the real one gains no draws until execute
    // reaches them.
    ScriptRandom scratch;
    while (!file.atEnd()) {
        ++number;
        QString text = QString::fromUtf8(file.readLine());
        while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) text.chop(1);
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
        // Only leading blanks go; trailing ones stay, as an answer or a file name could end in
        // one.
        const QString line = text.mid(text.indexOf(trimmed.at(0)));
        // Each line checked now: a mistake is said before anything is played.
        QString inner = line;
        while (inner.startsWith(QStringLiteral("during-box "))) inner = inner.mid(11);
        // A during-box line is checked by the command it wraps, though lines_ keeps it with its
        // prefix.
        const auto [word, rest] = splitWord(inner.toStdString());
        try {
            if (word == "rnd") scratch.decide(rest);
            else if (word == "stamp") stamp_ = parseStamp(rest);
            else if (word != "file" && word != "answer" && word != "show" && word != "expect" && !parseEvent(word, rest))
                throw ScriptError("unknown command '" + word + "'");
        } catch (const ScriptError& e) {
            return QStringLiteral("%1:%2: %3").arg(path).arg(number).arg(QString::fromStdString(e.what()));
        }
        lines_.push_back({number, line});
    }
    return QString();
}

void WindowReplay::play()
{
    playing_ = true;
    // The ticks are held back and the box hook is set before any line runs, since the very first
    // event may open a box.
    view_.deliverTimerTicks(false);
    view_.whileBoxOpen = [this] { return runBoxCommands(); };
    random_.ranOut = [this] { handOver(WindowReplayTexts::tr("the script decides no more random draws")); };
    qApp->installEventFilter(this);
    clock_.start();
    for (const Line& line : lines_) {
        // Tested before each line, because a key press, a lack of draws or the game's end can come
        // in the middle of the one before.
        if (!playing_ || game_.state().ended) break;
        execute(line);
    }
    if (playing_) handOver(QString());
    // A game that the script never started starts now, as the player's.
    if (!started_ && !game_.state().ended) start_();
}

void WindowReplay::execute(const Line& line)
{
    const QString text = line.text;
    const int space = text.indexOf(QLatin1Char(' '));
    const QString word = space < 0 ? text : text.left(space);
    const QString rest = space < 0 ? QString() : text.mid(space + 1);
    if (word == QStringLiteral("file")) {
        // Paths in a script are relative to its folder.
        view_.answerFileDialog(rest.isEmpty() ? rest : QFileInfo(path_).dir().absoluteFilePath(rest));
    } else if (word == QStringLiteral("answer")) {
        view_.answerInputBox(rest);
    } else if (word == QStringLiteral("rnd")) {
        random_.script().decide(rest.toStdString());
    } else if (word == QStringLiteral("during-box")) {
        duringBox_.push_back({line.number, rest});
    } else if (word == QStringLiteral("expect")) {
        check(line, rest);
    } else if (word != QStringLiteral("show") && word != QStringLiteral("stamp")) {
        playEvent(word, rest);
        checkStamp();
    }
}

void WindowReplay::playEvent(const QString& word, const QString& rest)
{
    // The dereference relies on load having refused any event line that parseEvent rejects.
    ScriptEvent event = *parseEvent(word.toStdString(), rest.toStdString());
    // A rewind runs step by step, at twice the pace of the world's ticks.
    qint64* next = event.kind == ScriptEvent::Kind::Tick      ? &nextWorld_
                   : event.kind == ScriptEvent::Kind::Hold    ? &nextHold_
                   : event.kind == ScriptEvent::Kind::Credits ? &nextCredits_
                   : event.kind == ScriptEvent::Kind::Rewind  ? &nextWorld_
                                                              : nullptr;
    if (event.kind == ScriptEvent::Kind::Start) {
        started_ = true;
        start_();
        return;
    }
    if (!next) {
        deliver(game_, event);
        return;
    }
    // A timer's ticks one by one, each at its pace after the one before.
    const qint64 pace = event.kind == ScriptEvent::Kind::Credits  ? kCreditsPace
                        : event.kind == ScriptEvent::Kind::Rewind ? kTimerPace / 2
                                                                  : kTimerPace;
    const int times = event.value;
    event.value = 1;
    for (int k = 0; k < times && playing_ && !game_.state().ended; ++k) {
        // A tick due at 150 ms when the clock shows 200 goes out at 200 and sets the next to 275,
        // so lost time is not made up in a burst. A rewind step adds 75 / 2 = 37 ms in whole
        // numbers, and shares nextWorld_ with the world's ticks so that the two keep their
        // distance.
        const qint64 due = qMax(clock_.elapsed(), *next);
        if (!waitUntil(due)) return;
        *next = due + pace;
        deliver(game_, event);
    }
}

// A failed expectation is only reported, and the replay goes on. load does not look at the
// arguments of expect, so a ScriptError in them first shows here and is listed like a mismatch.
void WindowReplay::check(const Line& line, const QString& rest)
{
    const auto [what, args] = splitWord(rest.toStdString());
    std::vector<std::string> mismatches;
    try {
        if (what == "state") mismatches = stateMismatches(game_.state(), random_.script().queued(), args);
        else if (what == "row") mismatches = rowMismatches(game_.state(), args);
    } catch (const ScriptError& e) {
        mismatches.push_back(e.what());
    }
    for (const std::string& m : mismatches)
        say(QStringLiteral("%1:%2: %3").arg(path_).arg(line.number).arg(QString::fromStdString(m)));
}

void WindowReplay::checkStamp()
{
    // Called after each event, this waits until levels are loaded and then compares once. load has
    // already stored the stamp, so its line may stand anywhere in the script.
    if (!stamp_ || !playing_ || game_.state().numlevels == 0) return;
    const std::optional<std::string> mismatch = stampMismatch(game_.state(), *stamp_);
    stamp_.reset();
    if (mismatch) handOver(QString::fromStdString(*mismatch));
}

bool WindowReplay::runBoxCommands()
{
    if (!playing_) return false;
    const qint64 opened = clock_.elapsed();
    std::vector<Line> commands;
    // Swapped out first, so that a during-box line nested in these commands waits for the next box
    // and the list being walked does not change.
    commands.swap(duringBox_);
    for (const Line& line : commands) {
        if (!playing_ || game_.state().ended) return false;
        execute(line);
    }
    // Commands that took 300 ms leave 400 ms to wait; after 700 ms or more there is no wait.
    return playing_ && waitUntil(opened + kBoxAtLeast);
}

bool WindowReplay::waitUntil(qint64 due)
{
    const qint64 left = due - clock_.elapsed();
    if (left > 0 && playing_) {
        // The nested loop keeps the windows responding during the wait, and waiting_ lets handOver
        // end it at once.
        QEventLoop loop;
        QTimer::singleShot(left, &loop, &QEventLoop::quit);
        waiting_ = &loop;
        loop.exec();
        waiting_ = nullptr;
    }
    return playing_ && !game_.state().ended;
}

void WindowReplay::handOver(const QString& why)
{
    if (!playing_) return;
    playing_ = false;
    qApp->removeEventFilter(this);
    view_.deliverTimerTicks(true);
    view_.whileBoxOpen = nullptr;
    view_.forgetAnswers();
    random_.scripted = false;
    duringBox_.clear();
    if (waiting_) waiting_->quit();
    if (!why.isEmpty()) say(WindowReplayTexts::tr("the replay of %1 stopped (%2); the game is yours").arg(path_, why));
}

bool WindowReplay::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress;
    // Events the program sends itself are not spontaneous, so only real input stops the replay.
    if ((key || event->type() == QEvent::MouseButtonPress) && event->spontaneous() && playing_) {
        handOver(key ? WindowReplayTexts::tr("a key was pressed") : WindowReplayTexts::tr("a click"));
        // The key only stops the replay; a click goes on to what it clicked.
        return key;
    }
    return QObject::eventFilter(watched, event);
}
