// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Where the records live: a few named entries of text ("records.txt" and the
// best runs, "best/HEX.script"). The desktop keeps them as files in the
// user's data folder (records/qt/folder_storage.h), the browser in its own
// storage; the tests and benchmarks keep them in memory.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

class RecordsStorage {
public:
    virtual ~RecordsStorage() = default;

    struct Read {
        enum class Status { Found, Missing, Failed };
        Status status = Status::Missing;
        std::string bytes;
        std::string problem;  // Failed: why, in a few words
    };
    virtual Read read(const std::string& entry) = 0;
    // Writes the whole entry at once: afterwards it holds either the old
    // bytes or the new ones, never a part. Returns why it failed, or nothing.
    virtual std::optional<std::string> write(const std::string& entry, const std::string& bytes) = 0;
    virtual void remove(const std::string& entry) = 0;
    // Renames `entry` to `aside` (a store that could not be read is kept so).
    virtual std::optional<std::string> keepAside(const std::string& entry, const std::string& aside) = 0;
    // Where the entries are, as the player is told: a folder, say.
    virtual std::string where() const = 0;
    // Why writes that returned before they were done failed since this was
    // last asked (queued_storage.h); a storage that writes at once has none.
    virtual std::vector<std::string> laterFailures() { return {}; }
};

// Entries in memory. `failWrites` makes every write fail, as a full disk does.
class MemoryStorage : public RecordsStorage {
public:
    std::map<std::string, std::string> entries;
    bool failWrites = false;
    int writes = 0;

    Read read(const std::string& entry) override
    {
        const auto it = entries.find(entry);
        if (it == entries.end()) return {};
        return {Read::Status::Found, it->second, {}};
    }
    std::optional<std::string> write(const std::string& entry, const std::string& bytes) override
    {
        if (failWrites) return std::string("no space left on the device");
        ++writes;
        entries[entry] = bytes;
        return std::nullopt;
    }
    void remove(const std::string& entry) override { entries.erase(entry); }
    std::optional<std::string> keepAside(const std::string& entry, const std::string& aside) override
    {
        const auto it = entries.find(entry);
        if (it == entries.end()) return std::string("no such entry");
        entries[aside] = it->second;
        entries.erase(entry);
        return std::nullopt;
    }
    std::string where() const override { return "memory"; }
};
