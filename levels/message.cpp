// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "levels/message.h"

#include <clocale>
#include <cstdio>

// Turns a Message into text. say() takes decimals to the wording, returns plain words as they are,
// and otherwise words the arguments first and lets fillPattern() put them into the wording's
// pattern. EnglishWording supplies the built-in English, here the singular only when one exists
// and the count is exactly 1.
std::string EnglishWording::pattern(const Message& m) const
{
    return m.singular() && m.count() == 1 ? m.singular() : m.pattern();
}

std::string EnglishWording::decimal(double value, int places) const
{
    // Room for the 309 integer digits of the largest double, with sign and point, and up to 88
    // decimals; snprintf cuts anything longer.
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    std::string written = text;
    // A point in every locale, as the C locale writes it.
    const std::string point = std::localeconv()->decimal_point;
    if (point != ".")
        if (const auto at = written.find(point); at != std::string::npos) written.replace(at, point.size(), ".");
    return written;
}

Message Message::decimal(double value, int places)
{
    Message m;
    m.value_ = value;
    m.places_ = places;
    return m;
}

std::string Message::english() const
{
    return say(*this, EnglishWording());
}

std::string fillPattern(std::string_view pattern, const std::vector<std::string>& args, long long count)
{
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A number beyond the arguments stays as written: with one argument "x", "%1 %2" gives "x
        // %2".
        if (pattern[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < args.size()) {
            out += args[static_cast<std::size_t>(next - '1')];
            ++i;
        } else if (pattern[i] == '%' && next == 'n' && count >= 0) {
            out += std::to_string(count);
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string say(const Message& m, const Wording& wording)
{
    if (m.isDecimal()) return wording.decimal(m.value(), m.places());
    // Returned without filling, so a "%1" in a file name survives.
    if (!m.translatable()) return m.words();
    std::vector<std::string> args;
    args.reserve(m.args().size());
    for (const Message& arg : m.args()) args.push_back(say(arg, wording));
    return fillPattern(wording.pattern(m), args, m.count());
}
