// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The records in the browser: the same store as the desktop's, kept in the
// browser's storage (page_storage.h), and what the page shows of them:
// Continue at start-up (the set, the level and the keys held, as the player
// left them), the level list, the attempt's moves and time and the level's
// best beside the status bar, the store's notices, and records imported
// from a file.
#pragma once

#include <memory>
#include <string>

#include "records/records_book.h"
#include "web/records/page_storage.h"

class GameInput;
class PlayTracker;
class RandomSource;
class View;
class WebView;
struct PageEvent;

class WebRecords {
public:
    // The entries are in `folder` of the game's file system; `ownSet` is
    // where the game's own set is, which a set played elsewhere (its digest
    // the same) resumes from.
    WebRecords(WebView& view, const std::string& folder, std::string ownSet);
    ~WebRecords();

    // Reads the store, once the page has put its entries in the folder;
    // another tab of the site may be keeping it (js/kept-files.js).
    void load(RecordsBook::Keeper keeper) { book_.load(keeper); }

    // A new game: the tracker between it and `view` and `random`, which it
    // is built with; then `drive` with what its events are delivered to.
    PlayTracker& track(View& view, RandomSource& random);
    void drive(GameInput& game) { game_ = &game; }
    // Starts the game: where the player left the set played last, unless
    // `fresh` (the page's address names a set) or there is none. Returns
    // whether the main window is to be shown, as Game::start does.
    bool start(bool fresh);

    // Writes what the page shows of the records that changed (before each batch).
    void writeShown();
    // The page asked for something of the records.
    void deliver(const PageEvent& event);
    // A hint was shown: help, as the records keep it.
    void hintShown();

    const RecordsBook& book() const { return book_; }

private:
    void writeLevelList();
    void playLevel(int level);
    void importRecords(const std::string& path);

    WebView& view_;
    std::string ownSet_;
    PageStorage storage_;
    RecordsBook book_;
    std::unique_ptr<PlayTracker> tracker_;
    GameInput* game_ = nullptr;
    std::string countsShown_;
};
