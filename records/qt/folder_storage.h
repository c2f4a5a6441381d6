// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The records on the desktop: files in a folder, by default the user's data
// folder (~/.local/share/Brimvale), each written whole (a new file put in the old one's place), so
// that a crash or a full disk leaves the old file or the new, never a part.
#pragma once

#include <QString>

#include "records/records_storage.h"

class FolderStorage : public RecordsStorage {
public:
    // The folder is made when the first entry is written.
    explicit FolderStorage(QString folder);
    // The data folder that QStandardPaths gives, with "Brimvale" in it.
    static QString defaultFolder();

    Read read(const std::string& entry) override;
    std::optional<std::string> write(const std::string& entry, const std::string& bytes) override;
    void remove(const std::string& entry) override;
    std::optional<std::string> keepAside(const std::string& entry, const std::string& aside) override;
    std::string where() const override;

private:
    QString pathOf(const std::string& entry) const;

    QString folder_;
};
