// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The level editor's speed: opening a set of 100 levels, switching between
// its levels, a brush stroke across the whole board, a turn of the whole
// board selected and play in place starting, at 4x, in the real window on
// the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "bench_support.h"
#include "editor/level_set_file.h"
#include "editor/level_set_writer.h"
#include "editor/qt/board_canvas.h"
#include "editor/qt/editor_window.h"
#include "editor/qt/file_control.h"
#include "editor/qt/play_in_place.h"
#include "editor/qt/tool_control.h"
#include "editor/save_file.h"

namespace {

// The game's own levels, over and over, up to the 100 a set may hold.
const QString& hundredLevelSet()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const OpenedSet own = openLevelSet(ownLevelSetPath());
        LevelSet set;
        for (int k = 0; k < 100; ++k) {
            StoredLevel level = own.set.levels[static_cast<std::size_t>(k) % own.set.levels.size()];
            level.name += " " + std::to_string(k + 1);
            set.levels.push_back(level);
        }
        const QString file = dir.filePath(QStringLiteral("hundred.txt"));
        if (!saveAtomically(file.toStdString(), writeLevelSet(set).bytes).empty()) std::abort();
        return file;
    }();
    return path;
}

// The measured steps are functions of their own, so that callgrind can count
// their instructions alone: valgrind --tool=callgrind --toggle-collect='*Once*'
// with --benchmark_min_time=0 runs each once.
[[gnu::noinline]] void openOnce(EditorWindow& window)
{
    if (!window.files().openPath(hundredLevelSet())) std::abort();
    window.canvas().repaint();
}

[[gnu::noinline]] void switchOnce(EditorWindow& window, int level)
{
    window.showLevel(level);
    window.canvas().repaint();
}

void mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Press, then one mouse move a cell, each move painted before the next, as
// a hand paints.
[[gnu::noinline]] void strokeOnce(BoardCanvas& canvas, const std::vector<QPoint>& path)
{
    mouse(&canvas, QEvent::MouseButtonPress, path.front(), Qt::LeftButton, Qt::LeftButton);
    QApplication::processEvents();
    for (const QPoint& at : path) {
        mouse(&canvas, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
    }
    mouse(&canvas, QEvent::MouseButtonRelease, path.back(), Qt::LeftButton, Qt::NoButton);
}

void BM_EditorReadHundredLevels(benchmark::State& state)
{
    const std::string path = hundredLevelSet().toStdString();
    LevelSetDocument document;
    for (auto _ : state) {
        OpenedSet opened = openLevelSet(path);
        document.load(std::move(opened.set));
        benchmark::DoNotOptimize(document.levelCount());
    }
}
BENCHMARK(BM_EditorReadHundredLevels)->Unit(benchmark::kMillisecond);

// Opening in the window: reading, the level list, the fields and the board
// of the first level painted.
void BM_EditorOpenHundredLevels(benchmark::State& state)
{
    hundredLevelSet();  // written before, not measured
    EditorWindow window;
    window.show();
    QApplication::processEvents();
    for (auto _ : state) openOnce(window);
}
BENCHMARK(BM_EditorOpenHundredLevels)->Unit(benchmark::kMillisecond);

// Showing another level: its name, message and whole board painted at 4x.
void BM_EditorSwitchLevel(benchmark::State& state)
{
    EditorWindow window;
    window.show();
    window.files().openPath(hundredLevelSet());
    window.canvas().setZoom(4);
    window.resize(window.canvas().size() + QSize(700, 400));
    QApplication::processEvents();
    int level = 0;
    for (auto _ : state) {
        level = (level + 37) % 100;
        switchOnce(window, level);
    }
}
BENCHMARK(BM_EditorSwitchLevel)->Unit(benchmark::kMillisecond);

// A pencil stroke along the board's diagonal at 4x, one cell a mouse move,
// each move painted before the next. Counters per stroke: the cells it
// changed and the cells repainted (a cell's picture overlaps three later
// neighbours by a pixel, so each changed cell repaints at most four).
void BM_EditorStrokeAcrossBoard(benchmark::State& state)
{
    EditorWindow window;
    window.show();
    window.canvas().setZoom(4);
    window.resize(window.canvas().size() + QSize(700, 400));
    QApplication::processEvents();
    BoardCanvas& canvas = window.canvas();
    window.tools().chooseTile("11");
    std::vector<QPoint> path;
    for (int cell : lineCells(0, 224)) path.push_back(canvas.cellRect(cell).topLeft() + QPoint(20, 20));
    long changed = 0, painted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QApplication::processEvents();
        canvas.takePaintedCells();
        state.ResumeTiming();

        strokeOnce(canvas, path);

        state.PauseTiming();
        changed += static_cast<long>(path.size());
        painted += canvas.takePaintedCells();
        window.document().undo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    const auto perStroke = benchmark::Counter::kAvgIterations;
    state.counters["changed_cells"] = benchmark::Counter(static_cast<double>(changed), perStroke);
    state.counters["painted_cells"] = benchmark::Counter(static_cast<double>(painted), perStroke);
}
BENCHMARK(BM_EditorStrokeAcrossBoard)->Unit(benchmark::kMillisecond);

// The window shown on a level of the game's own set (in the set of 100),
// the whole board in view at 4x.
void showOwnLevelAtFourTimes(EditorWindow& window)
{
    window.show();
    if (!window.files().openPath(hundredLevelSet())) std::abort();
    window.showLevel(21);
    window.canvas().setZoom(4);
    window.resize(window.canvas().size() + QSize(700, 400));
    QApplication::processEvents();
}

[[gnu::noinline]] void rotateOnce(EditorWindow& window)
{
    window.tools().turn(Turn::Clockwise);
    window.canvas().repaint();
}

// The whole board selected on a level of the game's own set at 4x, turned a
// quarter and repainted: every cell changes but the ones the turn maps onto
// themselves.
void BM_EditorRotateWholeSelection(benchmark::State& state)
{
    EditorWindow window;
    showOwnLevelAtFourTimes(window);
    window.tools().selectAll();
    for (auto _ : state) {
        rotateOnce(window);
        state.PauseTiming();
        window.document().undo();
        window.tools().selectAll();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorRotateWholeSelection)->Unit(benchmark::kMillisecond);

[[gnu::noinline]] void playInPlaceOnce(EditorWindow& window)
{
    window.action(QStringLiteral("playInPlace"))->trigger();
    window.canvas().repaint();
}

// From F5 to the level's first board painted by the game, at 4x, on a
// level of the game's own set in a set of 100: the copy with the unsaved
// edits written, the game started on it and taken to the level.
void BM_EditorPlayInPlaceStarts(benchmark::State& state)
{
    EditorWindow window;
    showOwnLevelAtFourTimes(window);
    for (auto _ : state) {
        playInPlaceOnce(window);
        state.PauseTiming();
        if (!window.playInPlace().playing()) std::abort();
        window.action(QStringLiteral("playInPlace"))->trigger();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorPlayInPlaceStarts)->Unit(benchmark::kMillisecond);

}  // namespace
