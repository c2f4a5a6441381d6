// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/test_play_link.h"

#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include "game/game_input.h"
#include "play/game_state.h"
#include "screens/qt/main_window.h"
#include "screens/qt/qt_view.h"
#include "screens/qt/start_up.h"

// Reads lines from standard input as the event loop reports them, queues them and opens each as a
// level in the game. Bytes pass from readLines through partial_ to waiting_, and playWhenFree
// empties that queue once no modal box is open.
TestPlayLink::TestPlayLink(QtView& view, GameInput& game, GameState& state, QObject* parent)
    : QObject(parent), view_(view), game_(game), state_(state), input_(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
{
    connect(input_, &QSocketNotifier::activated, this, &TestPlayLink::readLines);
}

void TestPlayLink::readLines()
{
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // At end of file the descriptor stays readable, so a notifier left enabled would fire again
    // and again.
    if (n <= 0) {
        // The editor has gone: nothing more will come.
        input_->setEnabled(false);
        return;
    }
    partial_.append(buffer, static_cast<qsizetype>(n));
    // Only whole lines are decoded, so a UTF-8 character split between two reads stays intact.
    // Reading "a\nb" queues "a" and keeps "b" for the next read.
    for (qsizetype end; (end = partial_.indexOf('\n')) >= 0;) {
        waiting_ << QString::fromUtf8(partial_.left(end));
        partial_.remove(0, end + 1);
    }
    playWhenFree();
}

void TestPlayLink::playWhenFree()
{
    // A box open belongs to the level in play: it is answered first.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(100, this, &TestPlayLink::playWhenFree);
        return;
    }
    while (!waiting_.isEmpty()) play(waiting_.takeFirst());
}

bool TestPlayLink::play(const QString& line)
{
    const QStringList parts = line.split(QLatin1Char('\t'));
    bool whole = false;
    const int zoom = parts.value(0).toInt(&whole);
    // An empty LEVEL or SHOWN-AS passes; a missing tab, a zoom that is no integer or an empty FILE
    // does not.
    if (parts.size() != 4 || !whole || parts[3].isEmpty()) return false;
    view_.mainWindow().setZoom(zoom);
    state_.levelfileShown = parts[2].toStdString();
    openInGame(view_, game_, {parts[3], parts[1]});
    view_.mainWindow().raise();
    view_.mainWindow().activateWindow();
    return true;
}
