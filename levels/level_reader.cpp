#include "levels/level_reader.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "levels/game_state.h"

namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 when there is none.
std::size_t utf8SequenceAt(std::string_view s, std::size_t i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) return 1;
    std::size_t len;
    std::uint32_t cp;
    if ((b & 0xE0) == 0xC0) { len = 2; cp = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { len = 3; cp = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { len = 4; cp = b & 0x07; }
    else return 0;
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    const bool overlong = (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

bool isValidUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        // Eight ASCII bytes at a time: most level sets hold nothing else.
        std::uint64_t eight;
        if (i + sizeof eight <= s.size()) {
            std::memcpy(&eight, s.data() + i, sizeof eight);
            if ((eight & 0x8080808080808080ull) == 0) {
                i += sizeof eight;
                continue;
            }
        }
        const std::size_t len = utf8SequenceAt(s, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

void appendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Windows-1252 bytes 0x80..0x9F; the five it leaves undefined map to the
// C1 control of the same number, as most decoders do.
constexpr std::uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }

}  // namespace

std::string decodeLevelText(std::string_view bytes)
{
    if (isValidUtf8(bytes)) {
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
        return std::string(bytes);
    }
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) out += ch;
        else if (b < 0xA0) appendUtf8(out, kCp1252High[b - 0x80]);
        else appendUtf8(out, b);
    }
    return out;
}

ItemScan scanItems(std::string_view t, std::size_t keepAtMost)
{
    ItemScan scan;
    const std::size_t n = t.size();
    std::size_t pos = 0;
    while (pos < n) {
        while (pos < n && (t[pos] == ' ' || t[pos] == '\t')) ++pos;
        std::string_view value;
        if (pos < n && t[pos] == '"') {
            const std::size_t close = t.find('"', pos + 1);
            if (close == std::string_view::npos) {
                scan.unclosedQuote = true;
                return scan;
            }
            value = t.substr(pos + 1, close - pos - 1);
            pos = close + 1;
            while (pos < n && !isSeparator(t[pos])) ++pos;
        } else {
            const std::size_t start = pos;
            while (pos < n && !isSeparator(t[pos])) ++pos;
            std::size_t end = pos;
            while (end > start && t[end - 1] == ' ') --end;
            value = t.substr(start, end - start);
        }
        if (pos < n) {
            if (t[pos] == '\r' && pos + 1 < n && t[pos + 1] == '\n') ++pos;
            ++pos;
        }
        if (scan.items.size() < keepAtMost) scan.items.emplace_back(value);
        ++scan.count;
    }
    return scan;
}

LevelSetRead readLevelSet(const std::string& path)
{
    using Problem = LevelSetRead::Problem;
    LevelSetRead read;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        read.problem = Problem::Missing;
        return read;
    }
    // Folders, devices and pipes are refused: a device may never end.
    if (!std::filesystem::is_regular_file(status)) {
        read.problem = Problem::NotAFile;
        return read;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        read.problem = Problem::Unreadable;
        return read;
    }
    std::string bytes;
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        read.problem = Problem::Unreadable;
        return read;
    }
    const std::string text = decodeLevelText(bytes);
    bytes.clear();
    bytes.shrink_to_fit();

    ItemScan scan = scanItems(text, static_cast<std::size_t>(kMaxLevels) * kItemsPerLevel);
    if (scan.unclosedQuote) {
        read.problem = Problem::UnclosedQuote;
        return read;
    }
    const std::int64_t whole = scan.count / kItemsPerLevel;
    if (whole == 0) {
        read.problem = Problem::NoWholeLevel;
        return read;
    }
    read.tooManyLevels = whole > kMaxLevels;
    read.numlevels = static_cast<int>(read.tooManyLevels ? kMaxLevels : whole);
    scan.items.resize(static_cast<std::size_t>(read.numlevels) * kItemsPerLevel);
    read.items = std::move(scan.items);
    return read;
}

std::string problemMessage(const std::string& path, LevelSetRead::Problem problem)
{
    using Problem = LevelSetRead::Problem;
    const std::string file = "The level set \"" + path + "\" ";
    switch (problem) {
    case Problem::Missing: return file + "could not be found. Please choose another file.";
    case Problem::NotAFile: return file + "is a folder or a device, not a file. Please choose a level-set file.";
    case Problem::Unreadable: return file + "could not be read. Please choose another file.";
    case Problem::UnclosedQuote:
        return file + "ends inside a quoted text: a double quote is never closed. Please choose another file.";
    case Problem::NoWholeLevel:
        return file + "holds no whole level: a level takes 32 items (a message, a name and 30 rows). "
                      "Please choose another file.";
    case Problem::None: break;
    }
    return file + "could not be read.";
}

std::string tooManyLevelsMessage(const std::string& path)
{
    return "The level set \"" + path + "\" holds more than 100 levels. Only the first 100 will be played.";
}
