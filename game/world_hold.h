// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Whether the world may move on: a front end asks before it delivers a world
// or a hold-switch tick, and drops the tick while the world is held. Each
// hold has a named reason, so that one front end can hold for several at
// once (a pause over a taken-back move, say) and each ends on its own. A
// slower game speed is a longer timer period, not a hold.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

enum class HoldReason : std::uint8_t {
    TakenBack,    // after an undo, rewind or redo, until the player's next key
    Pause,        // the player paused the game
    HintPreview,  // a hint is showing its moves
    HiddenTab,    // the browser's tab is hidden
};

class WorldHold {
public:
    void hold(HoldReason why) { set(reasons_ | bit(why)); }
    void release(HoldReason why) { set(reasons_ & ~bit(why)); }
    bool held() const { return reasons_ != 0; }
    bool heldFor(HoldReason why) const { return (reasons_ & bit(why)) != 0; }

    // A key press by the player goes on from a taken-back move.
    void keyPressed() { release(HoldReason::TakenBack); }

    // `listener` is called after every change of the reasons, so that a
    // front end can say that the world waits, and why.
    void onChange(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

private:
    static constexpr unsigned bit(HoldReason why) { return 1u << static_cast<unsigned>(why); }
    void set(unsigned reasons)
    {
        if (reasons == reasons_) return;
        reasons_ = reasons;
        for (const auto& listener : listeners_) listener();
    }

    unsigned reasons_ = 0;
    std::vector<std::function<void()>> listeners_;
};
