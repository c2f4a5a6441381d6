// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/gamepad_input.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QWidget>

#include "screens/qt/key_actions.h"
#include "screens/qt/main_window.h"

namespace {

// Indexed by Way, so the order must stay that of the enum: Up, Down, Left, Right.
const QString kWayActions[] = {QStringLiteral("up"), QStringLiteral("down"), QStringLiteral("left"),
                               QStringLiteral("right")};

}  // namespace

GamepadInput::GamepadInput(MainWindow& main, std::unique_ptr<GamepadSource> source, QObject* parent)
    : QObject(parent), main_(main), source_(std::move(source))
{
    clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
    // Buttons not listed here have no entry, and binding() answers them with an empty string,
    // which handle() ignores.
    for (const PadButton b : {PadButton::A, PadButton::B, PadButton::X, PadButton::Back, PadButton::Start})
        bindings_[b] = defaultBinding(b);
    timer_.setInterval(kPollMs);
    connect(&timer_, &QTimer::timeout, this, &GamepadInput::pollNow);
    timer_.start();
}

QString GamepadInput::binding(PadButton button) const
{
    const auto found = bindings_.find(button);
    return found == bindings_.end() ? QString() : found->second;
}

void GamepadInput::setBinding(PadButton button, const QString& action)
{
    bindings_[button] = action;
}

QString GamepadInput::defaultBinding(PadButton button)
{
    switch (button) {
    case PadButton::A: return QStringLiteral("fire");
    case PadButton::B: return QStringLiteral("bomb");
    case PadButton::X: return QStringLiteral("restart");
    case PadButton::Back: return QStringLiteral("undo");
    case PadButton::Start: return QStringLiteral("pause");
    default: return {};
    }
}

// Handles the new events first, then makes at most one repeat step, for the way pressed last. A
// direction held from 1000 ms steps at about 1000, 1300, 1420 and 1540.
void GamepadInput::pollNow()
{
    for (const PadEvent& e : source_->poll()) handle(e);
    if (!held_.empty() && clock() >= nextRepeat_) {
        // Timed before the step, which may open a box whose loop polls again.
        nextRepeat_ = clock() + kRepeatMs;
        perform(kWayActions[held_.back()]);
    }
}

void GamepadInput::handle(const PadEvent& e)
{
    switch (e.kind) {
    case PadEvent::Kind::Plugged:
        // Makes an entry with nothing held; a pad already known keeps its state.
        pads_[e.pad];
        emit padsChanged(padsPlugged());
        return;
    case PadEvent::Kind::Unplugged:
        // Whatever it held is let go.
        pads_.erase(e.pad);
        // Comes after the erase, so that ways only this pad held stop repeating.
        directionsChanged();
        emit padsChanged(padsPlugged());
        return;
    default: break;
    }
    const auto found = pads_.find(e.pad);
    // Events of a pad that is not plugged in are dropped.
    if (found == pads_.end()) return;
    Pad& pad = found->second;
    const bool down = e.kind == PadEvent::Kind::Pressed;
    switch (e.kind) {
    case PadEvent::Kind::Moved: lean(pad, e.axis, e.value); break;
    case PadEvent::Kind::Pressed:
    case PadEvent::Kind::Released:
        switch (e.button) {
        case PadButton::DpadUp: pad.dpad[Up] = down; break;
        case PadButton::DpadDown: pad.dpad[Down] = down; break;
        case PadButton::DpadLeft: pad.dpad[Left] = down; break;
        case PadButton::DpadRight: pad.dpad[Right] = down; break;
        default:
            // Other buttons act once, on the press, and return without touching the directions, so
            // holding one does not repeat it.
            if (down && !binding(e.button).isEmpty()) perform(binding(e.button));
            return;
        }
        break;
    default: return;
    }
    directionsChanged();
}

// Each way has two thresholds. Right is taken at 16385, still held at 10000 and let go at 8192.
// Left and up are negative values, so they are negated before the comparison.
void GamepadInput::lean(Pad& pad, PadAxis axis, int value)
{
    if (axis == PadAxis::Other) return;
    const Way less = axis == PadAxis::LeftX ? Left : Up;
    const Way more = axis == PadAxis::LeftX ? Right : Down;
    const auto set = [&](Way way, bool wasHeld, int amount) { pad.stick[way] = wasHeld ? amount > kLetGo : amount > kLean; };
    set(less, pad.stick[less], -value);
    set(more, pad.stick[more], value);
}

// Merges the D-pads and sticks of all pads, so a way held twice counts once and lasts until both
// let go. Released ways leave held_ without disturbing the order of the rest, so letting go of the
// newest hands the repeat back to the one before it.
void GamepadInput::directionsChanged()
{
    std::array<bool, kWays> now{};
    for (const auto& [id, pad] : pads_)
        for (int w = 0; w < kWays; ++w) now[w] = now[w] || pad.dpad[w] || pad.stick[w];
    std::erase_if(held_, [&](Way w) { return !now[w]; });
    for (int w = 0; w < kWays; ++w) {
        if (!now[w] || std::find(held_.begin(), held_.end(), Way(w)) != held_.end()) continue;
        // A new way: at once, then repeating after the delay.
        held_.push_back(Way(w));
        // Set before perform(), which may open a box whose loop polls again; that poll then finds
        // the way held and its delay running.
        nextRepeat_ = clock() + kRepeatDelayMs;
        perform(kWayActions[w]);
    }
}

void GamepadInput::perform(const QString& action)
{
    // Null while another program has the keyboard; the action then goes nowhere and is reported as
    // not taken.
    QWidget* window = QApplication::activeWindow();
    bool taken = window != nullptr;
    // An open box takes the pad, whichever of the game's windows the desktop
    // calls active: the board never hears of it.
    if (QWidget* box = QApplication::activeModalWidget(); box && window) window = box;
    if (window == &main_) {
        taken = main_.perform(action);
    } else if (window) {
        // A box or another of the game's windows: the action's own key, as
        // the keyboard would press it there.
        const KeyAction* known = keyActionNamed(action);
        // An action that is unknown or has no default key cannot be pressed in a box, so it counts
        // as not taken.
        taken = known && !known->defaults.isEmpty();
        if (taken) {
            const QKeyCombination key = known->defaults.first()[0];
            // Sent to the widget with the focus, as a real key would be, or to the window when
            // none has it.
            QWidget* target = window->focusWidget() ? window->focusWidget() : window;
            QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
            QCoreApplication::sendEvent(target, &press);
            // The press may have closed the window (a box's OK).
            if (window->isVisible()) {
                QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers());
                QCoreApplication::sendEvent(target, &release);
            }
        }
    }
    // Emitted for untaken actions too, with `taken` telling them apart.
    emit actionFromPad(action, taken);
}
