// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The events the page sends to the game, in the order it sent them: posted
// on the page's thread, taken on the game's thread, which sleeps while the
// queue is empty. The page never waits: posting only takes a short lock.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

enum class EventKind {
    Key, Tick, Menu, Help, CreditsEnd, Close, Answer, Restart, TakeBack, GoOn,
    // The records' (web_records.h):
    StorageReady, LevelList, PlayLevel, ImportRecords, StoreFailed,
    // The hints' (web_hints.h): the page asks for one; a search has finished.
    Hint, HintReady,
};
// How a TakeBack event goes along the timeline of the level in play.
enum class TakeBackKind { Undo, Rewind, Redo };

struct PageEvent {
    EventKind kind = EventKind::Key;
    // Key: the game's key code; Tick: a Timer; Menu: a MenuCommand;
    // Help: a HelpButton; Close: a Window; Answer: the box answered;
    // TakeBack: a TakeBackKind. GoOn: a key the game has no use for, which
    // still lets the world go on after a move taken back. StorageReady: the
    // page has put the kept records in the file system; 1 when its address
    // names a set, so that the game does not continue where it was left,
    // plus 2 when another tab of the site keeps the records.
    // PlayLevel: the level chosen in the level list.
    int number = 0;
    // Answer: the typed text or the chosen path; ImportRecords: the path of
    // the file to import; StoreFailed: why the page could not keep a change.
    std::string text;
    long seq = 0;      // given by the queue: 1, 2, 3...
};

class EventQueue {
public:
    // Queues `event` and returns its sequence number.
    long post(PageEvent event);
    // The oldest event, if there is one.
    std::optional<PageEvent> tryTake();
    // The oldest event, waiting for one if need be.
    PageEvent take();

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<PageEvent> events_;
    long lastSeq_ = 0;
};
