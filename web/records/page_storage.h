// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The records' entries in the browser: files in a folder of the game's file
// system, which the page fills from the browser's own storage (IndexedDB)
// before the game starts, and copies back there after every change it is
// told of. A copy the page could not keep is said as a later failure.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/records_storage.h"

class PageStorage : public RecordsStorage {
public:
    // `changed(entry, removed)` hears of every entry written or removed.
    using Changed = std::function<void(const std::string& entry, bool removed)>;
    PageStorage(std::string folder, Changed changed);

    Read read(const std::string& entry) override;
    std::optional<std::string> write(const std::string& entry, const std::string& bytes) override;
    void remove(const std::string& entry) override;
    std::optional<std::string> keepAside(const std::string& entry, const std::string& aside) override;
    std::string where() const override { return "this browser's storage"; }
    std::vector<std::string> laterFailures() override;

    // The page could not keep a change in the browser's storage: `why`.
    void failedLater(std::string why) { failures_.push_back(std::move(why)); }

private:
    std::string pathOf(const std::string& entry) const { return folder_ + "/" + entry; }

    std::string folder_;
    Changed changed_;
    std::vector<std::string> failures_;
};
