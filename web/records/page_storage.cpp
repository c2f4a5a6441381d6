// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "web/records/page_storage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <sys/stat.h>

#include "levels/level_reader.h"

namespace {

// Keeps each entry as a file under one folder and tells the callback of a change once the file
// system has accepted it, so a failed write, rename or removal is never announced. Failures come
// back to the caller as text, while those the page reports later wait in a list until they are
// collected.
std::string lastError()
{
    return std::strerror(errno);
}

// Makes the folders of `path` that are missing; whether they are there now.
bool makeFoldersOf(const std::string& path)
{
    // Starting at 1 skips a leading slash: "/a/b/c.txt" makes "/a", then "/a/b", and leaves the
    // file name alone.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        if (::mkdir(path.substr(0, slash).c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

}  // namespace

PageStorage::PageStorage(std::string folder, Changed changed) : folder_(std::move(folder)), changed_(std::move(changed))
{
}

RecordsStorage::Read PageStorage::read(const std::string& entry)
{
    const FileBytes file = readFileBytes(pathOf(entry));
    switch (file.problem) {
    case LevelSetRead::Problem::None: return {Read::Status::Found, file.bytes, {}};
    case LevelSetRead::Problem::Missing: return {};
    default: return {Read::Status::Failed, {}, "it could not be read"};
    }
}

std::optional<std::string> PageStorage::write(const std::string& entry, const std::string& bytes)
{
    // Whole or not at all: a file beside it, then renamed over it.
    const std::string target = pathOf(entry);
    if (!makeFoldersOf(target)) return lastError();
    const std::string part = target + ".part";
    std::FILE* file = std::fopen(part.c_str(), "wb");
    if (!file) return lastError();
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing comes first in the test so that it happens even after a short write; it also
    // flushes, so a full disk may show only here.
    if (std::fclose(file) != 0 || !written) return "it could not be written";
    if (std::rename(part.c_str(), target.c_str()) != 0) return lastError();
    changed_(entry, false);
    return std::nullopt;
}

void PageStorage::remove(const std::string& entry)
{
    if (std::remove(pathOf(entry).c_str()) == 0) changed_(entry, true);
}

std::optional<std::string> PageStorage::keepAside(const std::string& entry, const std::string& aside)
{
    if (std::rename(pathOf(entry).c_str(), pathOf(aside).c_str()) != 0) return lastError();
    // The new name is announced before the old one goes, so a listener copying in order always
    // holds the bytes under one of them.
    changed_(aside, false);
    changed_(entry, true);
    return std::nullopt;
}

std::vector<std::string> PageStorage::laterFailures()
{
    return std::exchange(failures_, {});
}
