// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/credits_text.h"

#include "levels/message.h"

namespace {

const char* const kCreditTexts[kCreditLines] = {
    "",
    BRIMVALE_NOOP("Credits", "CREDITS:"),
    BRIMVALE_NOOP("Credits", "Programming:"),
    BRIMVALE_NOOP("Credits", "The Brimvale team"),
    BRIMVALE_NOOP("Credits", "Graphic Design:"),
    BRIMVALE_NOOP("Credits", "The Brimvale team"),
    BRIMVALE_NOOP("Credits", "Credits Design:"),
    BRIMVALE_NOOP("Credits", "The Brimvale team"),
    BRIMVALE_NOOP("Credits", "Original Idea:"),
    BRIMVALE_NOOP("Credits", "The Brimvale team"),
    BRIMVALE_NOOP("Credits", "Distribution:"),
    BRIMVALE_NOOP("Credits", "The Brimvale team"),
    BRIMVALE_NOOP("Credits", "Special Thanks to:"),
    BRIMVALE_NOOP("Credits", "Everyone who played these levels, and everyone who builds level sets of their own."),
};

}  // namespace

// The index is not checked, so k must be within 0..13.
const char* creditLine(int k)
{
    return kCreditTexts[k];
}

// A const at namespace scope is local to its file by default; the extern declaration in the header
// gives this one external linkage.
const char* const kCreditsClosing =
    BRIMVALE_NOOP("Credits", "Thanks for playing Brimvale! Get a level-set editor, build level sets of your own "
                             "and send them in, so that other players can enjoy them too.");
