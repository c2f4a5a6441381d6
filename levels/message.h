// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The game's own words where no toolkit is at hand (the rules, the reader,
// the checker, the solver): each text is kept as its English pattern with
// its arguments, so that a program that has translations can show it in the
// player's language, while english() gives the very words the transcripts,
// the tests and every English run read.
//
// The marks below are what the translators' tool reads: lupdate takes
// BRIMVALE_TEXT and BRIMVALE_NOOP for QT_TRANSLATE_NOOP (context, text), and
// BRIMVALE_COUNTED for QT_TRANSLATE_N_NOOP3 (context, plural, singular), as
// translations/update-translations.sh tells it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A pattern of the game's own: English words with %1..%9 where the
// arguments go.
struct TextKey {
    const char* context;
    const char* pattern;
};
// A pattern that depends on a count, %n in it: the English plural, and the
// singular for a count of 1.
struct CountedKey {
    const char* context;
    const char* many;
    const char* one;
};

#define BRIMVALE_TEXT(context, text) (::TextKey{context, text})
#define BRIMVALE_COUNTED(context, many, one) (::CountedKey{context, many, one})
// A text that a table keeps as its bare words (a tile's caption, a credit
// line): translated where it is shown, in the context given here.
#define BRIMVALE_NOOP(context, text) text

class Message {
public:
    Message() = default;
    // Words that no one translates: a file name, a number, a level's own
    // name or message.
    Message(std::string verbatim) : words_(std::move(verbatim)) {}
    Message(const char* verbatim) : words_(verbatim) {}
    Message(TextKey key, std::vector<Message> args = {}) : key_{key.context, key.pattern, nullptr}, args_(std::move(args)) {}
    Message(CountedKey key, long long count, std::vector<Message> args = {})
        : key_{key.context, key.many, key.one}, count_(count), args_(std::move(args))
    {
    }
    // A number with `places` decimals: "0.25" in English, written with the
    // language's decimal sign where it is translated.
    static Message decimal(double value, int places);

    // The text in English, exactly as the game has always written it.
    std::string english() const;

    // ---- for the translating side ----
    // No words at all.
    bool empty() const { return !translatable() && !isDecimal() && words_.empty(); }
    bool translatable() const { return key_.pattern != nullptr; }
    bool isDecimal() const { return places_ >= 0; }
    const char* context() const { return key_.context; }
    // The source text the translations are keyed by (a counted text's plural).
    const char* pattern() const { return key_.pattern; }
    // The singular of a counted text (its disambiguation), or nullptr.
    const char* singular() const { return key_.one; }
    long long count() const { return count_; }
    double value() const { return value_; }
    int places() const { return places_; }
    const std::string& words() const { return words_; }
    const std::vector<Message>& args() const { return args_; }

private:
    struct Key {
        const char* context = nullptr;
        const char* pattern = nullptr;
        const char* one = nullptr;
    };
    Key key_;
    std::string words_;
    long long count_ = -1;
    double value_ = 0;
    int places_ = -1;
    std::vector<Message> args_;
};

// `pattern` with each %1..%9 replaced by that argument and %n by `count`, in
// one pass: a "%1" inside an argument stays as it is, and so does a "%"
// before anything else.
std::string fillPattern(std::string_view pattern, const std::vector<std::string>& args, long long count = -1);

// How one side words a message: the pattern of a translatable message, for
// its count where it has one, and a decimal number.
class Wording {
public:
    virtual ~Wording() = default;
    virtual std::string pattern(const Message& message) const = 0;
    virtual std::string decimal(double value, int places) const = 0;
};

// The game's own words: a counted text's singular for a count of 1, and a
// decimal point in every locale.
class EnglishWording : public Wording {
public:
    std::string pattern(const Message& message) const override;
    std::string decimal(double value, int places) const override;
};

// The message in `wording`'s words: its pattern filled with its arguments,
// each worded the same way. english() is this in the English wording.
std::string say(const Message& message, const Wording& wording);
