// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The records' costs: what following play adds to a level load (the attempt
// counted, the store written: in memory, and as a file through the atomic save),
// and opening the level list of a 100-level set with its pictures, on the
// offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "bench_support.h"
#include "game/game_events.h"
#include "levels/content_digest.h"
#include "records/play_tracker.h"
#include "records/qt/folder_storage.h"
#include "records/qt/level_list_dialog.h"
#include "records/qt/level_list_rows.h"
#include "records/queued_storage.h"

namespace {

constexpr Moment kNow = 1798735200;

// A store as a player's would be after a while: every level of the set
// reached and won, and as many levels of other sets.
void fillStore(RecordsBook& book, const GameState& g)
{
    std::vector<std::string> levels;
    for (int n = 1; n <= g.numlevels; ++n) levels.push_back(levelDigest(g.levelrows[n]));
    for (int other = 0; other < 3; ++other) {
        std::vector<std::string> more;
        for (int n = 0; n < 100; ++n) more.push_back(std::string(62, 'a' + other) + std::to_string(10 + n));
        book.setOpened("/other/set" + std::to_string(other) + ".txt", std::string(64, 'a' + other), more);
        for (int n = 1; n <= 100; ++n) {
            book.levelStarted(n, "Other", {}, true);
            book.won(20 + n, 300 + n, 0, {});
        }
    }
    book.setOpened(g.levelfile, std::string(64, 'f'), levels);
    for (int n = 1; n <= g.numlevels; ++n) {
        book.levelStarted(n, g.levelrows[n].name, {}, true);
        book.won(30 + n, 400 + n, 0, {});
    }
}

// A game on the 100-level set, with or without the records between the
// windows and the game.
struct Played {
    HundredLevelFile file;
    BenchView view;
    SequenceRandom random;
    std::unique_ptr<RecordsStorage> storage;
    std::unique_ptr<RecordsBook> book;
    std::unique_ptr<PlayTracker> tracker;
    std::unique_ptr<Game> game;
    GameInput* input = nullptr;

    explicit Played(std::unique_ptr<RecordsStorage> kept) : storage(std::move(kept))
    {
        view.chosenFile = file.path.string();
        if (storage) {
            book = std::make_unique<RecordsBook>(*storage, [] { return kNow; });
            tracker = std::make_unique<PlayTracker>(*book, view, random, "1.0");
            game = std::make_unique<Game>(tracker->view(), tracker->random());
            input = &tracker->input(*game);
        } else {
            game = std::make_unique<Game>(view, random);
            input = game.get();
        }
        input->start();
        if (book) {
            fillStore(*book, game->state());
            input->key(kKeyR);
        }
    }
};

// Reset: the level load of a restart, counted and written down by the records.
void restarts(benchmark::State& state, Played& p)
{
    for (auto _ : state) {
        p.input->key(kKeyR);
        benchmark::DoNotOptimize(p.game->state().loads);
    }
}

void BM_RestartWithoutRecords(benchmark::State& state)
{
    Played p(nullptr);
    restarts(state, p);
}
BENCHMARK(BM_RestartWithoutRecords)->Unit(benchmark::kMicrosecond);

void BM_RestartWithRecordsInMemory(benchmark::State& state)
{
    Played p(std::make_unique<MemoryStorage>());
    restarts(state, p);
    state.counters["store_bytes"] =
        static_cast<double>(static_cast<MemoryStorage&>(*p.storage).entries.at("records.txt").size());
}
BENCHMARK(BM_RestartWithRecordsInMemory)->Unit(benchmark::kMicrosecond);

// As the game keeps them: files in a folder, written off the game's thread.
struct Files {
    FolderStorage files;
};
// The files made first and gone last: the writing thread is done by then.
struct QueuedFiles : Files, QueuedStorage {
    explicit QueuedFiles(const QString& folder) : Files{FolderStorage(folder)}, QueuedStorage(files) {}
};

void BM_RestartWithRecordsInAFile(benchmark::State& state)
{
    QTemporaryDir dir;
    Played p(std::make_unique<QueuedFiles>(dir.path()));
    restarts(state, p);
}
BENCHMARK(BM_RestartWithRecordsInAFile)->Unit(benchmark::kMicrosecond);

// The write itself, on the writing thread: the store saved whole and synced
// to the disk.
void BM_StoreFileWrite(benchmark::State& state)
{
    QTemporaryDir dir;
    FolderStorage files(dir.path());
    Played p(std::make_unique<MemoryStorage>());
    const std::string text = static_cast<MemoryStorage&>(*p.storage).entries.at("records.txt");
    for (auto _ : state) benchmark::DoNotOptimize(files.write("records.txt", text));
    state.counters["store_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_StoreFileWrite)->Unit(benchmark::kMicrosecond);

// File → Levels... on the 100-level set, every level reached and won: the
// rows with their pictures made, the dialog built, shown and painted.
void BM_LevelListOpens(benchmark::State& state)
{
    Played p(std::make_unique<MemoryStorage>());
    const int zoom = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const LevelListData data =
            levelListData(p.game->state(), *p.book, LevelListDialog::cellPixels(zoom), QStringLiteral("/nowhere"));
        LevelListDialog dialog(data, zoom);
        dialog.show();
        QApplication::processEvents();
        dialog.repaint();
        benchmark::DoNotOptimize(dialog.findChild<QTreeWidget*>()->topLevelItemCount());
    }
}
BENCHMARK(BM_LevelListOpens)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
