// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A JSON array written item by item: how the game's operations travel to
// the page. Texts may be any UTF-8; they come out as JSON strings.
#pragma once

#include <string>
#include <string_view>

class JsonArray {
public:
    JsonArray& operator<<(int number);
    JsonArray& operator<<(bool flag);
    JsonArray& operator<<(std::string_view text);
    JsonArray& operator<<(const char* text) { return *this << std::string_view(text); }
    JsonArray& operator<<(const JsonArray& array);

    bool empty() const { return items_.empty(); }
    // The array as JSON text.
    std::string text() const { return "[" + items_ + "]"; }

private:
    void separate();

    std::string items_;
};

// `text` as a JSON string, quotes included.
std::string jsonString(std::string_view text);
