// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/records_format.h"

#include <charconv>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// ---- times: the civil calendar, proleptic Gregorian, in UTC ----

std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end. 2024-02-29 is worked out with y = 2023.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // gives era -1, and yoe below stays within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // March counts as month 0 and February as 11. For 29 February that is (153 * 11 + 2) / 5 + 28
    // = 365, the last day of a leap year.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 moves day 0 to 1970-01-01. With era 5 and
    // doe 8765, 2024-02-29 gives 730485 + 8765 - 719468 = 19782.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Undoes daysFromCivil step by step, with the same March-based year. momentFromText relies on the
// two agreeing, as it tells a real date by a round trip.
void civilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. The last term matters only on the era's
    // final day: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // The inverse of the month formula in daysFromCivil: day 365 gives month 11, which the lines
    // below turn into 29 February of the next calendar year.
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

// ---- text fields ----

// A line the records' format does not allow, and why, in words a player
// may be shown (context "Records").
struct Malformed {
    // Kept without a line number: readRecords catches it and adds the number, since the code that
    // throws does not know where it is.
    Message why;
};

// Undoes Out::escaped. An escape that writer does not make is refused rather than passed through.
std::string unescaped(std::string_view text)
{
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '\\') {
            out += text[k];
            continue;
        }
        // Steps onto the character after the backslash; the test must come before text[k] is read
        // below.
        if (++k == text.size()) throw Malformed{BRIMVALE_TEXT("Records", "a backslash ends the text")};
        switch (text[k]) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: throw Malformed{{BRIMVALE_TEXT("Records", "unknown escape \\%1"), {std::string(1, text[k])}}};
        }
    }
    return out;
}

// The words are views into `text` and must not outlive it. A run of spaces separates like a single
// one, so no word is empty.
std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t k = 0;
    while (k < text.size()) {
        const std::size_t end = text.find(' ', k);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > k) out.push_back(text.substr(k, stop - k));
        k = stop + 1;
    }
    return out;
}

// `what` names the value in the message. The whole text must be used up, so "12x" is refused, and
// so is "012" for its leading zero, while "0" passes. Callers pick `most` small enough for the
// type they cast the result to.
std::int64_t number(std::string_view text, std::int64_t most, TextKey what)
{
    std::int64_t n = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < 0 || n > most || text.empty() ||
        (text.size() > 1 && text[0] == '0'))
        throw Malformed{{BRIMVALE_TEXT("Records", "%1 is not a whole number from 0 to %2: %3"),
                         {what, std::to_string(most), std::string(text)}}};
    return n;
}

// Upper-case digits are refused, so that one digest has one spelling; digests are compared and
// looked up as plain text.
bool isHex(std::string_view text, std::size_t size)
{
    if (text.size() != size) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string digestOf(std::string_view text)
{
    if (!isHex(text, 64))
        throw Malformed{{BRIMVALE_TEXT("Records", "not a digest of 64 lower-case hexadecimal digits: %1"), {std::string(text)}}};
    return std::string(text);
}

Moment moment(std::string_view text)
{
    const std::optional<Moment> m = momentFromText(text);
    if (!m) throw Malformed{{BRIMVALE_TEXT("Records", "not a time such as 2026-12-31T16:40:00Z: %1"), {std::string(text)}}};
    return *m;
}

// Below the 2,147,483,647 of a 32-bit int, so the counts cast to int after number() lose nothing.
constexpr std::int64_t kMostCount = 2'000'000'000;

// These words and those of measureName are what Reader::best compares against; change both sides
// together, or written files can no longer be read.
const char* aidName(Aid aid) { return aid == Aid::Unaided ? "unaided" : "allowed"; }
const char* measureName(Measure m) { return m == Measure::Moves ? "moves" : "time"; }

// Writes "2026-12-31T16:40:00Z" into `text` (room for 32); returns its length.
std::size_t momentChars(Moment m, char* text)
{
    std::int64_t days = m / 86400;
    std::int64_t secs = m % 86400;
    // Division truncates toward zero, so a moment before 1970 leaves negative seconds. -1 becomes
    // day -1 and second 86399, which is 23:59:59 on 1969-12-31.
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    std::int64_t y;
    unsigned mo, d;
    civilFromDays(days, y, mo, d);
    const auto two = [](char* at, int n) {
        at[0] = static_cast<char>('0' + n / 10);
        at[1] = static_cast<char>('0' + n % 10);
    };
    // The layout below has fixed columns with four digits for the year, and `two` can only write 0
    // to 99. Other years take this way out, which still fits the 32 bytes.
    if (y < 0 || y > 9999) return static_cast<std::size_t>(std::snprintf(text, 32, "%lldT", static_cast<long long>(y)));
    two(text, static_cast<int>(y / 100));
    two(text + 2, static_cast<int>(y % 100));
    text[4] = '-';
    two(text + 5, static_cast<int>(mo));
    text[7] = '-';
    two(text + 8, static_cast<int>(d));
    text[10] = 'T';
    two(text + 11, static_cast<int>(secs / 3600));
    text[13] = ':';
    two(text + 14, static_cast<int>(secs / 60 % 60));
    text[16] = ':';
    two(text + 17, static_cast<int>(secs % 60));
    text[19] = 'Z';
    // No terminating NUL is written here, so callers must use the returned length.
    return 20;
}

// Appends to one text: the store is written whole at every level start, so
// its writing makes no text it does not keep.
class Out {
public:
    explicit Out(std::size_t expected) { text_.reserve(expected); }
    Out& operator<<(std::string_view piece)
    {
        text_.append(piece);
        return *this;
    }
    Out& operator<<(char c)
    {
        text_.push_back(c);
        return *this;
    }
    Out& operator<<(std::int64_t n)
    {
        // The longest 64-bit value takes 20 characters with its sign, so to_chars has room enough.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        text_.append(digits, end);
        return *this;
    }
    // Without this overload and the next, an int or a size_t would convert equally well to char
    // and to std::int64_t, and the call would be ambiguous.
    Out& operator<<(int n) { return *this << static_cast<std::int64_t>(n); }
    Out& operator<<(std::size_t n) { return *this << static_cast<std::int64_t>(n); }
    Out& when(Moment m)
    {
        char text[32];
        return *this << std::string_view(text, momentChars(m, text));
    }
    // Keeps a text on its one line. The backslash is doubled so that unescaped can tell a real one
    // from an escape, and a carriage return must be escaped because readRecords drops one at a
    // line's end.
    Out& escaped(std::string_view piece)
    {
        for (const char c : piece) {
            if (c == '\\') text_ += "\\\\";
            else if (c == '\n') text_ += "\\n";
            else if (c == '\r') text_ += "\\r";
            else text_ += c;
        }
        return *this;
    }
    // Moves the text out, so the Out is not to be used afterwards.
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

// Reader::best takes these fields by position, so their order is part of the format. The run comes
// last because it may be absent.
void writeBest(Out& out, Aid aid, Measure m, const BestWin& b)
{
    out << "  best " << aidName(aid) << ' ' << measureName(m) << " moves=" << b.moves << " ticks=" << b.ticks
        << " help=" << helpSetText(b.help) << " won=";
    out.when(b.won);
    if (!b.run.empty()) out << " run=" << b.run;
    out << '\n';
}

// ---- reading, block by block ----

class Reader {
public:
    RecordsStore store;

    // Takes one line without its indent. Which block a line belongs to depends only on the last
    // "set" or "level" line, so blocks may come in any order.
    void line(std::string_view text)
    {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        // Only the one space after the word is dropped, so a name that begins with spaces keeps
        // them. A word alone gives an empty rest, as for a level with no name.
        const std::string_view rest = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        if (word == "set") return beginSet(rest);
        // "level DIGEST" begins a level's block; "level N DIGEST" is a set's.
        if (word == "level" && rest.find(' ') == std::string_view::npos) return beginLevel(rest);
        if (set_) return setLine(word, rest);
        if (level_) return levelLine(word, rest);
        throw Malformed{{BRIMVALE_TEXT("Records", "'%1' outside a set or level block"), {std::string(word)}}};
    }

private:
    void beginSet(std::string_view rest)
    {
        store.sets.emplace_back();
        // Adding a set may move the others in memory, so the pointer is taken anew each time.
        set_ = &store.sets.back();
        level_ = nullptr;
        set_->digest = digestOf(rest);
        // The new record is already in the list, so it has to skip itself in the search for a
        // duplicate.
        for (const SetRecord& other : store.sets)
            if (&other != set_ && other.digest == set_->digest)
                throw Malformed{{BRIMVALE_TEXT("Records", "set %1 twice"), {set_->digest}}};
        if (store.sets.size() > kSetsKept)
            throw Malformed{{BRIMVALE_TEXT("Records", "more than %1 sets"), {std::to_string(kSetsKept)}}};
    }

    void beginLevel(std::string_view rest)
    {
        const std::string digest = digestOf(rest);
        set_ = nullptr;
        const auto [it, fresh] = store.levels.try_emplace(digest);
        if (!fresh) throw Malformed{{BRIMVALE_TEXT("Records", "level %1 twice"), {digest}}};
        level_ = &it->second;
        // Each level block starts its own count of lines seen.
        seen_.clear();
    }

    void setLine(std::string_view word, std::string_view rest)
    {
        if (word == "path") {
            set_->path = unescaped(rest);
        } else if (word == "played") {
            set_->played = moment(rest);
        } else if (word == "at") {
            const auto w = wordsOf(rest);
            if (w.size() != 5 || w[1] != "keys") throw Malformed{BRIMVALE_TEXT("Records", "at needs N keys B R P")};
            set_->level = static_cast<int>(number(w[0], 100, BRIMVALE_TEXT("Records", "the level")));
            // 0 means that no level was entered yet, and writeRecords then leaves the line out.
            if (set_->level == 0) throw Malformed{BRIMVALE_TEXT("Records", "at names a level from 1")};
            for (std::size_t k = 0; k < 3; ++k)
                set_->keys[k] = static_cast<int>(number(w[2 + k], kMostKeys, BRIMVALE_TEXT("Records", "a count of keys")));
        } else if (word == "level") {
            const auto w = wordsOf(rest);
            // The word count is tested first, as w[0] may not exist. With two levels read, the
            // next line must say 3, so a lost or swapped line is noticed; the limit of 100 also
            // caps the length of a set.
            if (w.size() != 2 || number(w[0], 100, BRIMVALE_TEXT("Records", "the level")) !=
                                     static_cast<std::int64_t>(set_->levels.size()) + 1)
                throw Malformed{BRIMVALE_TEXT("Records", "a set's levels are numbered 1, 2, ... in order")};
            set_->levels.push_back(digestOf(w[1]));
        } else {
            throw Malformed{{BRIMVALE_TEXT("Records", "'%1' is not a line of a set"), {std::string(word)}}};
        }
    }

    void levelLine(std::string_view word, std::string_view rest)
    {
        // "best" is exempt because a level may have four of them, one for each aid and measure;
        // best() itself refuses a second of the same kind.
        if (word != "best" && !seen_.insert(std::string(word)).second)
            throw Malformed{{BRIMVALE_TEXT("Records", "'%1' twice in one level"), {std::string(word)}}};
        if (word == "name") level_->name = unescaped(rest);
        else if (word == "reached") level_->reached = moment(rest);
        else if (word == "solved") level_->solved = moment(rest);
        else if (word == "attempts")
            level_->attempts = static_cast<int>(number(rest, kMostCount, BRIMVALE_TEXT("Records", "attempts")));
        else if (word == "deaths") level_->deaths = static_cast<int>(number(rest, kMostCount, BRIMVALE_TEXT("Records", "deaths")));
        else if (word == "wins") level_->wins = static_cast<int>(number(rest, kMostCount, BRIMVALE_TEXT("Records", "wins")));
        else if (word == "best") best(rest);
        else throw Malformed{{BRIMVALE_TEXT("Records", "'%1' is not a line of a level"), {std::string(word)}}};
    }

    void best(std::string_view rest)
    {
        const auto w = wordsOf(rest);
        // Six words without a run, seven with one.
        if (w.size() < 6 || w.size() > 7)
            throw Malformed{BRIMVALE_TEXT("Records", "best needs AID MEASURE moves= ticks= help= won= [run=]")};
        Aid aid;
        if (w[0] == "unaided") aid = Aid::Unaided;
        else if (w[0] == "allowed") aid = Aid::Allowed;
        else throw Malformed{{BRIMVALE_TEXT("Records", "best is 'unaided' or 'allowed', not %1"), {std::string(w[0])}}};
        Measure m;
        if (w[1] == "moves") m = Measure::Moves;
        else if (w[1] == "time") m = Measure::Time;
        else throw Malformed{{BRIMVALE_TEXT("Records", "best is by 'moves' or 'time', not %1"), {std::string(w[1])}}};
        // A reference into the level's record; it stays empty until every field has passed, and is
        // filled at the end.
        std::optional<BestWin>& slot = level_->bestOf(aid, m);
        if (slot) throw Malformed{BRIMVALE_TEXT("Records", "two bests of one kind")};
        BestWin b;
        // Checks that word k starts with its key and returns what follows: "moves=42" gives "42".
        const auto field = [&w](std::size_t k, std::string_view key) {
            if (w[k].substr(0, key.size()) != key)
                throw Malformed{{BRIMVALE_TEXT("Records", "expected %1..."), {std::string(key)}}};
            return w[k].substr(key.size());
        };
        b.moves = static_cast<int>(number(field(2, "moves="), kMostCount, BRIMVALE_TEXT("Records", "moves")));
        b.ticks = number(field(3, "ticks="), kMostCount, BRIMVALE_TEXT("Records", "ticks"));
        const std::optional<HelpSet> help = helpSetFromText(field(4, "help="));
        if (!help) throw Malformed{{BRIMVALE_TEXT("Records", "unknown help: %1"), {std::string(w[4])}}};
        b.help = *help;
        b.won = moment(field(5, "won="));
        if (w.size() == 7) {
            b.run = std::string(field(6, "run="));
            if (!isRunEntry(b.run)) throw Malformed{{BRIMVALE_TEXT("Records", "not a best run's name: %1"), {b.run}}};
        }
        // Help of 0 is the empty set, the only one an unaided win can have.
        if (aid == Aid::Unaided && b.help != 0) throw Malformed{BRIMVALE_TEXT("Records", "an unaided best that took help")};
        slot = b;
    }

    // Both point into `store`, and beginning one kind of block clears the other's pointer. Map
    // entries do not move, so level_ holds while more levels are added.
    SetRecord* set_ = nullptr;
    LevelRecord* level_ = nullptr;
    std::set<std::string> seen_;
};

}  // namespace

std::string momentText(Moment m)
{
    char text[32];
    return std::string(text, momentChars(m, text));
}

std::optional<Moment> momentFromText(std::string_view t)
{
    // YYYY-MM-DDTHH:MM:SSZ, and nothing else.
    if (t.size() != 20 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':' || t[19] != 'Z')
        return std::nullopt;
    // Gives -1 for anything but digits, which falls below every lower limit tested next.
    const auto part = [&t](std::size_t at, std::size_t size) -> int {
        int n = 0;
        for (std::size_t k = at; k < at + size; ++k) {
            if (t[k] < '0' || t[k] > '9') return -1;
            n = n * 10 + (t[k] - '0');
        }
        return n;
    };
    const int y = part(0, 4), mo = part(5, 2), d = part(8, 2), h = part(11, 2), mi = part(14, 2), s = part(17, 2);
    if (y < 1970 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return std::nullopt;
    // The range test lets every month have 31 days. 2026-02-29 passes it, but comes back from its
    // day number as 1 March and is refused.
    const std::int64_t days = daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    std::int64_t yy;
    unsigned mm, dd;
    civilFromDays(days, yy, mm, dd);
    if (mm != static_cast<unsigned>(mo) || dd != static_cast<unsigned>(d)) return std::nullopt;  // 31 April
    return days * 86400 + h * 3600 + mi * 60 + s;
}

// "best/" is 5 characters, the hexadecimal part 16 and ".script" 7, so the ending starts at 21.
// The size is tested first because substr throws when it starts past the end.
bool isRunEntry(std::string_view name)
{
    return name.size() == 5 + 16 + 7 && name.substr(0, 5) == "best/" && isHex(name.substr(5, 16), 16) &&
           name.substr(21) == ".script";
}

std::string writeRecords(const RecordsStore& store)
{
    // Only an estimate to spare regrowth. The level lines of a set of 100 levels take 7,592 bytes,
    // which is most of the 8000.
    Out out(1024 + store.sets.size() * 8000 + store.levels.size() * 600);
    out << "brimvale-records " << kRecordsVersion << '\n';
    out << "# What Brimvale remembers of your play, written by the game: the level sets\n"
           "# played (latest first) and every level played, known by the SHA-256 of its\n"
           "# content. The README of the game describes every line.\n";
    for (const SetRecord& s : store.sets) {
        out << "\nset " << s.digest << "\n  path ";
        out.escaped(s.path) << '\n';
        // A time of 0 stands for never and gets no line; read back, the field keeps its default of
        // 0.
        if (s.played) (out << "  played ").when(s.played) << '\n';
        if (s.level)
            out << "  at " << s.level << " keys " << s.keys[0] << ' ' << s.keys[1] << ' ' << s.keys[2] << '\n';
        for (std::size_t k = 0; k < s.levels.size(); ++k) out << "  level " << k + 1 << ' ' << s.levels[k] << '\n';
    }
    // The map is ordered by digest, so the same store gives the same text each time.
    for (const auto& [digest, r] : store.levels) {
        out << "\nlevel " << digest << "\n  name ";
        out.escaped(r.name) << '\n';
        if (r.reached) (out << "  reached ").when(r.reached) << '\n';
        if (r.solved) (out << "  solved ").when(r.solved) << '\n';
        out << "  attempts " << r.attempts << "\n  deaths " << r.deaths << "\n  wins " << r.wins << '\n';
        for (const Aid aid : {Aid::Unaided, Aid::Allowed})
            for (const Measure m : {Measure::Moves, Measure::Time})
                if (const auto& b = r.bestOf(aid, m)) writeBest(out, aid, m, *b);
    }
    return out.take();
}

// All or nothing: the store is built inside the Reader and handed over only when every line has
// passed, so after a problem result.store is empty.
RecordsRead readRecords(std::string_view text)
{
    RecordsRead result;
    Reader reader;
    std::size_t lineNumber = 0;
    try {
        bool headed = false;
        while (!text.empty()) {
            // Comments and blank lines count too, so the number in a message matches what a text
            // editor shows.
            ++lineNumber;
            const std::size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            // A last line without a line feed is read like the others.
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (line.find('\0') != std::string_view::npos) throw Malformed{BRIMVALE_TEXT("Records", "a NUL byte")};
            // The heading must be the very first line, before any comment or blank line.
            if (!headed) {
                const std::string_view head = "brimvale-records ";
                if (line.substr(0, head.size()) != head)
                    throw Malformed{BRIMVALE_TEXT("Records", "not a records file of Brimvale")};
                const std::int64_t version =
                    number(line.substr(head.size()), 1'000'000, BRIMVALE_TEXT("Records", "the version"));
                // Set before the throw below, so that the caller can still tell a later version
                // from a damaged file. With version 1 current, 2 sets it and 0 does not, though
                // both are refused.
                result.later = version > kRecordsVersion;
                if (version != kRecordsVersion)
                    throw Malformed{{BRIMVALE_TEXT("Records", "written in version %1 of the records, which this Brimvale "
                                                              "cannot read"),
                                     {std::to_string(version)}}};
                headed = true;
                continue;
            }
            std::size_t first = 0;
            while (first < line.size() && line[first] == ' ') ++first;
            // A # begins a comment only as the first character after the indent; in a name or path
            // it is part of the text.
            if (first == line.size() || line[first] == '#') continue;
            reader.line(line.substr(first));
        }
        // Reached without a heading only when the text has no lines at all, as a wrong first line
        // has thrown already.
        if (!headed) throw Malformed{BRIMVALE_TEXT("Records", "the file is empty")};
    } catch (const Malformed& e) {
        result.problem = {BRIMVALE_TEXT("Records", "line %1: %2"), {std::to_string(lineNumber), e.why}};
        return result;
    }
    result.ok = true;
    result.store = std::move(reader.store);
    return result;
}
