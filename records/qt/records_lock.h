// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// One game at a time keeps the records: each game holds the store in memory
// and writes it back whole, so two writing at once would drop what the other
// recorded. The first game to start holds a lock file in the records' folder
// ("records.lock") while it runs; a game that finds it held reads the records
// and writes nothing. A lock left by a game that crashed (its process gone, or
// the machine started again since) is taken over.
#pragma once

#include <QLockFile>
#include <QString>

class RecordsLock {
public:
    // Takes the lock if no other game holds it, making the folder for it.
    explicit RecordsLock(const QString& folder);

    // Another game that is running holds the lock. False when this one holds
    // it, and when no lock can be made at all (a folder that cannot be
    // written, which the records' writes will say).
    bool keptElsewhere() const { return keptElsewhere_; }

private:
    QLockFile file_;
    bool keptElsewhere_ = false;
};
