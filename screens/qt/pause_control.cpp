// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/pause_control.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>

#include "game/game_input.h"
#include "screens/qt/board_widget.h"
#include "screens/qt/main_window.h"

namespace {

bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
}

}  // namespace

PauseControl::PauseControl(MainWindow& window, GameInput& game)
    : window_(window), board_(window.board()), game_(game), action_(new QAction(tr("&Pause"), &window)),
      cover_(new QLabel(window.board()))
{
    auto* view = window.findChild<QMenu*>(QStringLiteral("mnuView"));
    action_->setObjectName(QStringLiteral("mnuPause"));
    action_->setCheckable(true);
    // A held P pauses once, not on and off.
    action_->setAutoRepeat(false);
    view->insertAction(view->actions().value(0), action_);
    view->insertSeparator(view->actions().value(1));
    connect(action_, &QAction::triggered, this, [this](bool on) { on ? pause() : goOn(); });

    cover_->setObjectName(QStringLiteral("pausedCover"));
    cover_->setAlignment(Qt::AlignCenter);
    cover_->setAttribute(Qt::WA_TransparentForMouseEvents);
    cover_->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 150); color: white;"));
    cover_->setText(tr("Paused"));
    cover_->hide();

    game_.worldHold().onChange([this] {
        paused_ = game_.worldHold().heldFor(HoldReason::Pause);
        show();
    });
    board_->installEventFilter(this);
    qApp->installEventFilter(this);
    // A gamepad's button goes on as a key does.
    window.takeInputWith([self = QPointer<PauseControl>(this)] {
        if (!self || !self->paused_) return false;
        self->goOn();
        return true;
    });
    // The keys the player gave Pause, once the menus have their items.
    window.setKeyBindings(window.keyBindings());
}

PauseControl::~PauseControl()
{
    qApp->removeEventFilter(this);
}

bool PauseControl::paused() const
{
    return paused_;
}

void PauseControl::pause()
{
    game_.worldHold().hold(HoldReason::Pause);
}

void PauseControl::goOn()
{
    game_.worldHold().release(HoldReason::Pause);
}

void PauseControl::show()
{
    action_->setChecked(paused());
    cover_->setVisible(paused());
    if (!paused()) return;
    QFont font = cover_->font();
    font.setPixelSize(16 * window_.zoom());
    font.setBold(true);
    cover_->setFont(font);
    cover_->setGeometry(board_->rect());
    cover_->raise();
}

bool PauseControl::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == board_ && type == QEvent::Resize) show();
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !paused_) return false;
    // Keys for the main window only: a box or the help keeps its own.
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_ || QApplication::activeModalWidget()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (isModifier(key->key())) return false;
    // Any key goes on, and does nothing else: no step, no menu's shortcut.
    event->accept();
    if (type == QEvent::KeyPress && !key->isAutoRepeat()) goOn();
    return true;
}
