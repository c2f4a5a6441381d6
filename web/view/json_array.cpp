// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "web/view/json_array.h"

// Collects the items in one string, commas included, and leaves the brackets to text(), so a
// nested array goes in as a finished item.
void JsonArray::separate()
{
    if (!items_.empty()) items_ += ',';
}

JsonArray& JsonArray::operator<<(int number)
{
    separate();
    items_ += std::to_string(number);
    return *this;
}

JsonArray& JsonArray::operator<<(bool flag)
{
    separate();
    items_ += flag ? "true" : "false";
    return *this;
}

JsonArray& JsonArray::operator<<(std::string_view text)
{
    separate();
    items_ += jsonString(text);
    return *this;
}

JsonArray& JsonArray::operator<<(const JsonArray& array)
{
    separate();
    items_ += array.text();
    return *this;
}

std::string jsonString(std::string_view text)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
        // A plain char may be signed: without the cast, UTF-8 bytes from 0x80 up could turn
        // negative and pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}
