// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "hints/qt/hint_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "game/game_input.h"
#include "levels/level_data.h"
#include "play/game_state.h"
#include "screens/qt/board_widget.h"
#include "screens/qt/main_window.h"

namespace {

// The last board stays this many periods, so that the win is seen.
constexpr int kLastFrameStays = 12;

bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
}

}  // namespace

HintPreview::HintPreview(MainWindow& window, GameInput& game) : QObject(&window), window_(window), game_(game)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &HintPreview::advance);
    // A gamepad's button stops it as a key does.
    window.takeInputWith([self = QPointer<HintPreview>(this)] {
        if (!self || !self->playing()) return false;
        self->stop();
        return true;
    });
}

HintPreview::~HintPreview()
{
    if (playing()) qApp->removeEventFilter(this);
}

void HintPreview::start(const RoutePlay& play, std::size_t fromStep, int ticksPerMove, int periodMs)
{
    stop();
    frames_.clear();
    when_.clear();
    for (const RouteFrame& f : play.frames) {
        if (f.step < fromStep) continue;
        frames_.push_back(f);
        when_.push_back(static_cast<int>(f.step - fromStep) * (ticksPerMove + 1) + f.tick + 1);
    }
    if (frames_.empty()) return;
    next_ = 0;
    now_ = 0;
    end_ = when_.back() + kLastFrameStays;
    shownStep_ = fromStep;
    shown_ = nullptr;
    // The world waits while the preview plays, and the board's floors are
    // the preview's.
    game_.worldHold().hold(HoldReason::HintPreview);
    window_.board()->setFloorSource([this](int cell) { return shown_ ? pictureOf(shown_->lv0[cell]) : 0; });
    qApp->installEventFilter(this);
    timer_.start(std::max(1, periodMs));
}

void HintPreview::stop()
{
    if (!playing()) return;
    timer_.stop();
    qApp->removeEventFilter(this);
    shown_ = nullptr;
    // The board as the game stands, which the preview never changed.
    GameInput& game = game_;
    window_.board()->setFloorSource([&game](int cell) { return pictureOf(game.state().board().lv0[cell]); });
    const Board& live = game_.state().board();
    for (int cell = 0; cell < kGridCells; ++cell) window_.board()->setPicture(cell, displayPicture(live, cell));
    game_.worldHold().release(HoldReason::HintPreview);
    emit finished();
}

void HintPreview::advance()
{
    ++now_;
    const Board* latest = nullptr;
    while (next_ < frames_.size() && when_[next_] <= now_) {
        latest = &frames_[next_].board;
        shownStep_ = frames_[next_].step;
        ++next_;
    }
    if (latest) show(*latest);
    if (now_ >= end_) stop();
}

void HintPreview::show(const Board& board)
{
    shown_ = &board;
    for (int cell = 0; cell < kGridCells; ++cell) window_.board()->setPicture(cell, displayPicture(board, cell));
}

bool HintPreview::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    // The main window's keys only: a box keeps its own.
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_ || QApplication::activeModalWidget()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (isModifier(key->key())) return false;
    // Any key stops the preview and does nothing else.
    event->accept();
    if (type == QEvent::KeyPress) stop();
    return true;
}
