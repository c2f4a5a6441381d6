// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/qt/play_in_place.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSettings>

#include "editor/qt/board_canvas.h"
#include "editor/qt/play_refusals.h"
#include "editor/qt/scratch_copies.h"
#include "game/game_events.h"
#include "game/timeline.h"
#include "language/translated.h"
#include "levels/tiles.h"
#include "play/random_source.h"
#include "screens/qt/key_actions.h"

namespace {

// Counts the calls into the game under way: the game is ended only once
// none is, never from inside one of its own boxes.
struct Inside {
    explicit Inside(int& depth) : depth_(depth) { ++depth_; }
    ~Inside() { --depth_; }
    int& depth_;
};

int gameDepth = 0;

}  // namespace

PlayInPlace::PlayInPlace(BoardCanvas& canvas, ScratchCopies& copies, QWidget* window)
    : QObject(window), canvas_(canvas), copies_(copies), window_(window), random_(std::make_unique<ClockRandom>())
{
    for (QTimer* timer : {&worldTicks_, &holdTicks_}) timer->setInterval(kTickMs);
    // A tick is dropped while the world is held (after a move taken back).
    connect(&worldTicks_, &QTimer::timeout, this, [this] {
        if (!game_ || game_->worldHold().held()) return;
        const Inside inside(gameDepth);
        game_->worldTick();
    });
    connect(&holdTicks_, &QTimer::timeout, this, [this] {
        if (!game_ || game_->worldHold().held()) return;
        const Inside inside(gameDepth);
        game_->holdTick();
    });
    // Rewinding runs time backwards at twice the timers' pace while its key is held.
    rewinding_.setInterval(kTickMs / 2);
    connect(&rewinding_, &QTimer::timeout, this, [this] {
        if (!takeBack(Move::Rewind)) rewinding_.stop();
    });
}

PlayInPlace::~PlayInPlace()
{
    qApp->removeEventFilter(this);
}

QString PlayInPlace::start(const LevelSetDocument& document, const QString& fileName, int level)
{
    if (playing()) return {};
    // What would keep the game from this level, said before it starts.
    if (const QString refused = playRefusal(document, level); !refused.isEmpty()) return refused;
    const StoredLevel& shown = document.level(level);
    QString why;
    const QString copy = copies_.write(document, fileName, why);
    if (copy.isEmpty()) return tr("The copy to play could not be written: %1").arg(why);

    won_ = stopping_ = false;
    // The keys as the player set them in the game.
    QSettings game(QStringLiteral("Brimvale"), QStringLiteral("Brimvale"));
    bindings_ = KeyBindings::read(game);
    pictures_.fill(0);
    game_ = std::make_unique<Game>(static_cast<View&>(*this), *random_);
    game_->worldHold().onChange([this] { emit worldHeld(game_ && game_->worldHold().held()); });
    answers_ = {copy.toStdString(), shown.name};
    canvas_.showPictures(&pictures_);
    qApp->installEventFilter(this);
    {
        const Inside inside(gameDepth);
        // The start-up load, then Password to the level, as the game's own
        // command line takes it there.
        if (!game_->start()) {
            stopSoon(tr("The game would not open the set."));
            return {};
        }
        if (level > 0) game_->menu(MenuCommand::Password);
    }
    answers_.clear();
    emit started();
    return {};
}

void PlayInPlace::stop()
{
    if (!game_) return;
    worldTicks_.stop();
    holdTicks_.stop();
    rewinding_.stop();
    qApp->removeEventFilter(this);
    game_.reset();
    canvas_.showPictures(nullptr);
}

void PlayInPlace::stopSoon(const QString& why)
{
    if (stopping_) return;
    stopping_ = true;
    stopWhy_ = why;
    QTimer::singleShot(0, this, &PlayInPlace::stopWhenFree);
}

void PlayInPlace::stopWhenFree()
{
    if (!game_) return;
    // Once the game's event, and any box of it, has returned.
    if (gameDepth > 0 || QApplication::activeModalWidget()) {
        QTimer::singleShot(20, this, &PlayInPlace::stopWhenFree);
        return;
    }
    stop();
    emit stopped(stopWhy_);
}

void PlayInPlace::key(int code)
{
    if (!game_ || stopping_) return;
    const Inside inside(gameDepth);
    game_->key(code);
}

bool PlayInPlace::takeBack(Move move)
{
    if (!game_ || stopping_) return false;
    const Inside inside(gameDepth);
    const TakeBack done = move == Move::Undo ? game_->undo(1) : move == Move::Rewind ? game_->rewind(1) : game_->redo(1);
    return !done.refused && done.events > 0;
}

bool PlayInPlace::canTakeBack() const
{
    return game_ && game_->timeline() && game_->timeline()->canTakeBack();
}

bool PlayInPlace::canRedo() const
{
    return game_ && game_->timeline() && game_->timeline()->canRedo();
}

bool PlayInPlace::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress, release = event->type() == QEvent::KeyRelease;
    if ((!press && !release) || !game_ || QApplication::activeModalWidget()) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_) return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    // Rewind lasts while Shift+Backspace is held.
    if (keyEvent->key() == Qt::Key_Backspace && keyEvent->modifiers() & Qt::ShiftModifier) {
        if (keyEvent->isAutoRepeat()) return true;
        if (press && takeBack(Move::Rewind)) rewinding_.start();
        if (release) rewinding_.stop();
        return true;
    }
    if (release) {
        if (keyEvent->key() == Qt::Key_Backspace && !keyEvent->isAutoRepeat()) rewinding_.stop();
        return false;
    }
    if (keyEvent->key() == Qt::Key_Escape) {
        stopSoon({});
        return true;
    }
    // Undo and redo as in the game's window.
    const QKeyCombination pressed = keyEvent->keyCombination();
    if (pressed == QKeyCombination(Qt::Key_Backspace) || pressed == (Qt::CTRL | Qt::Key_Z)) {
        takeBack(Move::Undo);
        return true;
    }
    if (pressed == (Qt::CTRL | Qt::Key_Y) || pressed == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z)) {
        takeBack(Move::Redo);
        return true;
    }
    // The player's own keys for the game's actions.
    const KeyAction* action = bindings_.actionFor(keyEvent->keyCombination());
    if (!action || action->gameKey == 0) return false;
    key(action->gameKey);
    return true;
}

void PlayInPlace::showPicture(int cell, int pic)
{
    pictures_[static_cast<std::size_t>(cell)] = pic;
    canvas_.updateCell(cell);
}

void PlayInPlace::resetBoard()
{
    pictures_.fill(pictureOf(tile::Grass));
    canvas_.update();
}

void PlayInPlace::setCaption(const std::string& text)
{
    emit captionChanged(QString::fromStdString(text));
}

void PlayInPlace::messageBox(const Message& title, const Message& text, bool infoIcon)
{
    QMessageBox box(infoIcon ? QMessageBox::Information : QMessageBox::NoIcon, translated(title), translated(text),
                    QMessageBox::Ok, window_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // A won level is where playing in place ends; the game's next level is
    // the next level's to be played.
    if (won_) stopSoon(tr("Level won."));
}

std::string PlayInPlace::inputBox(const Message& title, const Message& prompt)
{
    if (!answers_.empty()) {
        std::string answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    return QInputDialog::getText(window_, translated(title), translated(prompt)).toStdString();
}

std::string PlayInPlace::fileDialog(const std::string&)
{
    // Only the copy is ever opened here.
    if (answers_.empty()) return {};
    std::string answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void PlayInPlace::setTimer(Timer timer, bool running)
{
    QTimer* t = timer == Timer::EnemyCounter ? &worldTicks_ : timer == Timer::HoldSwitch ? &holdTicks_ : nullptr;
    if (!t) return;  // the credits roll is the game window's
    if (running && !t->isActive()) t->start();
    if (!running) t->stop();
}

void PlayInPlace::creditsFinished()
{
    stopSoon(tr("The credits roll."));
}

void PlayInPlace::endGame()
{
    stopSoon(tr("The game ended."));
}

void PlayInPlace::soundCue(Cue cue)
{
    if (cue == Cue::Win) won_ = true;
}
