// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/credits_text.h"

namespace {

const char* const kCreditTexts[kCreditLines] = {
    "",
    "CREDITS:",
    "Programming:",
    "The Brimvale team",
    "Graphic Design:",
    "The Brimvale team",
    "Credits Design:",
    "The Brimvale team",
    "Original Idea:",
    "The Brimvale team",
    "Distribution:",
    "The Brimvale team",
    "Special Thanks to:",
    "Everyone who played these levels, and everyone who builds level sets of their own.",
};

}  // namespace

const char* creditLine(int k)
{
    return kCreditTexts[k];
}

const char* const kCreditsClosing =
    "Thanks for playing Brimvale! Get a level-set editor, build level sets of your own "
    "and send them in, so that other players can enjoy them too.";
