// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What a level's name and message may hold. Both are written as quoted
// items, one a line: a quoted item ends at the next double quote, so neither
// can hold one, and each stays on its line.
#pragma once

#include <string>
#include <string_view>

// Why `ch` (one character, as a code point) cannot be typed into a name or
// a message; empty when it can.
std::string refusalFor(char32_t ch);

// Why the text `after` cannot replace `before` (UTF-8 both): the reason for
// the first refused character that `after` holds more often than `before`.
// A file may hold such characters already (a quoted message may run over two
// lines, a bare one hold a double quote); they stay until the designer
// removes them, and editing around them is allowed as far as the text can
// still be written. Empty when `after` can be kept.
std::string refusalFor(std::string_view before, std::string_view after);
