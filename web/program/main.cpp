// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Brimvale in the browser. The program runs on a worker thread of its own
// (the build proxies main to a thread), playing one game after another; the
// page posts its events through brimvale_post and shows each batch of
// operations it is handed through Module.brimvaleBatch. The records follow
// every game, kept in the browser's storage; hints are searched for beside it.
#include <emscripten.h>

#include "game/game_events.h"
#include "play/random_source.h"
#include "web/view/page_names.h"
#include "records/play_tracker.h"
#include "web/hints/web_hints.h"
#include "web/records/web_records.h"
#include "web/view/web_view.h"

namespace {

EventQueue events;

// Runs on the page's thread while the game's thread waits for it, so the
// batch can be read in place.
void sendToPage(const std::string& batch)
{
    MAIN_THREAD_EM_ASM({ Module["brimvaleBatch"](UTF8ToString($0, $1)); }, batch.data(), batch.size());
}

}  // namespace

// Called by the page on its own thread: queues the event it names and
// returns its sequence number, or 0 for an event the game does not know.
extern "C" EMSCRIPTEN_KEEPALIVE long brimvale_post(const char* kind, int number, const char* name)
{
    std::optional<PageEvent> event = readPageEvent(kind, number, name);
    return event ? events.post(std::move(*event)) : 0;
}

int main()
{
    WebView view(events, sendToPage);
    // The page puts the records it kept, and the game's own set, in the file
    // system first.
    const int ready = view.waitFor(EventKind::StorageReady).number;
    const bool fresh = ready & 1;
    WebRecords records(view, "/records", "/levels/Brimvale.txt");
    records.load(ready & 2 ? RecordsBook::Keeper::AnotherGame : RecordsBook::Keeper::ThisGame);
    WebHints hints(view, events);
    hints.hintShown = [&records] { records.hintShown(); };
    view.writeExtras = [&](bool input) {
        hints.look(input);
        records.writeShown();
    };
    view.deliverExtra = [&](const PageEvent& event) {
        if (event.kind == EventKind::Hint || event.kind == EventKind::HintReady) hints.deliver(event);
        else records.deliver(event);
    };
    ClockRandom random;
    for (bool first = true;; first = false) {
        PlayTracker& tracker = records.track(view, random);
        Game game(tracker.view(), tracker.random());
        GameInput& input = tracker.input(game);
        records.drive(input);
        hints.drive(input);
        // Only the first game may begin where the page's address says.
        view.play(input, [&] { return records.start(first && fresh); });
        view.waitFor(EventKind::Restart);
    }
}
