// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/take_back_controls.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "game/game_input.h"
#include "game/timeline.h"
#include "play/game_state.h"
#include "screens/qt/board_widget.h"
#include "screens/qt/main_window.h"

TakeBackControls::TakeBackControls(MainWindow& window, GameInput& game, const QTimer& worldTimer)
    : window_(window), game_(game), worldTimer_(worldTimer), overlay_(new QLabel(window.board()))
{
    // Under File, between the level commands and Exit: a menu of their own
    // would push the menu bar past the board's width at the smallest zoom.
    auto* file = window.findChild<QMenu*>(QStringLiteral("mnuFile"));
    QAction* exit = window.findChild<QAction*>(QStringLiteral("mnuExit"));
    file->insertSeparator(exit);
    // Their keys are the player's (the table of key_actions.h: Backspace and
    // Ctrl+Z, Shift+Backspace, Ctrl+Y and Ctrl+Shift+Z at first).
    const auto add = [&window, file, exit](const char* name, const QString& text, const char* action) {
        auto* item = new QAction(text, file);
        item->setObjectName(QString::fromLatin1(name));
        item->setShortcuts(window.keyBindings().keys(QString::fromLatin1(action)));
        file->insertAction(exit, item);
        return item;
    };
    undo_ = add("mnuUndo", tr("&Undo"), "undo");
    rewind_ = add("mnuRewind", tr("Re&wind (hold)"), "rewind");
    redo_ = add("mnuRedo", tr("Re&do"), "redo");
    file->insertSeparator(exit);
    // A held Shift+Backspace rewinds at a pace of its own, not the keyboard's.
    rewind_->setAutoRepeat(false);

    connect(undo_, &QAction::triggered, this, [this] {
        game_.undo(1);
        moved();
    });
    connect(redo_, &QAction::triggered, this, [this] {
        game_.redo(1);
        moved();
    });
    connect(rewind_, &QAction::triggered, this, &TakeBackControls::startRewind);
    stepper_.setTimerType(Qt::PreciseTimer);
    connect(&stepper_, &QTimer::timeout, this, &TakeBackControls::rewindStep);

    overlay_->setObjectName(QStringLiteral("heldNote"));
    overlay_->setAlignment(Qt::AlignCenter);
    overlay_->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay_->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 170); color: white;"));
    overlay_->hide();

    game.worldHold().onChange([this] { showHeld(); });
    qApp->installEventFilter(this);
    refresh();
}

TakeBackControls::~TakeBackControls()
{
    qApp->removeEventFilter(this);
}

QString TakeBackControls::heldNote() const
{
    return game_.worldHold().heldFor(HoldReason::TakenBack) ? tr("Paused: press a key to go on") : QString();
}

void TakeBackControls::refresh()
{
    const Timeline* t = game_.timeline();
    const GameState& g = game_.state();
    const bool takes = t && !g.ended && g.windows.form1Visible && g.windows.form1Enabled;
    undo_->setEnabled(takes && t->canTakeBack());
    rewind_->setEnabled(takes && t->canTakeBack());
    redo_->setEnabled(takes && t->canRedo());
}

void TakeBackControls::moved()
{
    if (afterMove) afterMove();
    else refresh();
}

void TakeBackControls::startRewind()
{
    rewindStep();
    // From the keyboard it runs while the keys are held; from the menu it is one step.
    if (rewindKeyDown_) stepper_.start(qMax(1, worldTimer_.interval() / 2));
}

bool TakeBackControls::isRewindKey(const QKeyEvent* key) const
{
    const QKeyCombination pressed(key->modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key->key()));
    for (const QKeySequence& keys : rewind_->shortcuts())
        if (!keys.isEmpty() && keys[0] == pressed) return true;
    return false;
}

void TakeBackControls::rewindStep()
{
    const TakeBack done = game_.rewind(1);
    moved();
    if (done.refused || done.events == 0) stopRewind();
}

void TakeBackControls::stopRewind()
{
    stepper_.stop();
}

void TakeBackControls::showHeld()
{
    const QString note = heldNote();
    QStatusBar* bar = window_.statusBar();
    const bool onBar = window_.statusBarShown();
    if (onBar && !note.isEmpty()) bar->showMessage(note);
    else bar->clearMessage();
    overlay_->setVisible(!onBar && !note.isEmpty());
    if (!overlay_->isVisible()) return;
    // Small, at the top of the board, growing with the zoom.
    QFont font = overlay_->font();
    font.setPixelSize(10 * window_.zoom());
    overlay_->setFont(font);
    overlay_->setText(note);
    overlay_->setContentsMargins(4 * window_.zoom(), window_.zoom(), 4 * window_.zoom(), window_.zoom());
    overlay_->adjustSize();
    const QWidget* board = window_.board();
    overlay_->move((board->width() - overlay_->width()) / 2, 4 * window_.zoom());
    overlay_->raise();
}

bool TakeBackControls::eventFilter(QObject* watched, QEvent* event)
{
    const auto* widget = qobject_cast<QWidget*>(watched);
    const bool ours = widget && widget->window() == &window_;
    switch (event->type()) {
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Letting go of the rewind's key, or of a key held with it, stops it.
        bool rewindKey = false;
        for (const QKeySequence& held : rewind_->shortcuts())
            if (!held.isEmpty()) {
                const QKeyCombination combination = held[0];
                rewindKey = rewindKey || key->key() == combination.key() ||
                            (key->key() == Qt::Key_Shift && (combination.keyboardModifiers() & Qt::ShiftModifier)) ||
                            (key->key() == Qt::Key_Control && (combination.keyboardModifiers() & Qt::ControlModifier)) ||
                            (key->key() == Qt::Key_Alt && (combination.keyboardModifiers() & Qt::AltModifier));
            }
        if (!key->isAutoRepeat() && rewindKey) {
            rewindKeyDown_ = false;
            stopRewind();
        }
        break;
    }
    case QEvent::ShortcutOverride:
        // The rewind's own keys, about to trigger it: it runs while they are held.
        if (isRewindKey(static_cast<QKeyEvent*>(event))) rewindKeyDown_ = true;
        break;
    case QEvent::KeyPress: {
        // Any plain key goes on from a move taken back, as the game's keys
        // do; not a modifier, nor a key with Ctrl or Alt (a menu's letter).
        const auto* key = static_cast<QKeyEvent*>(event);
        const int k = key->key();
        const bool modifier = k == Qt::Key_Shift || k == Qt::Key_Control || k == Qt::Key_Alt || k == Qt::Key_Meta ||
                              k == Qt::Key_AltGr;
        const bool chord = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (ours && !modifier && !chord && k != Qt::Key_Backspace && !key->isAutoRepeat())
            game_.worldHold().keyPressed();
        break;
    }
    case QEvent::WindowDeactivate:
        if (watched == &window_) {
            rewindKeyDown_ = false;
            stopRewind();
        }
        break;
    case QEvent::Resize:
        if (watched == window_.board()) showHeld();
        break;
    case QEvent::Show:
    case QEvent::Hide:
        // The status bar turned on or off: the note moves.
        if (watched == window_.statusBar()) showHeld();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
