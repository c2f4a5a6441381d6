// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The board widget painting with its real paintEvent on the offscreen
// platform: one cell, the whole board, and a world tick with the repaint it
// causes through the game's own view.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>

#include "bench_support.h"
#include "screens/qt/board_widget.h"
#include "screens/qt/main_window.h"
#include "screens/qt/qt_view.h"
#include "world/world_tick.h"
#include "worst_board.h"

namespace {

// The board shows every picture cell of the worst board.
void showWorstBoard(BoardWidget& widget)
{
    const Board b = worstBoard();
    for (int cell = 0; cell < kGridCells; ++cell) widget.setPicture(cell, displayPicture(b, cell));
}

// The region is rendered where it lies on the board. The board paints every
// pixel itself, so it is rendered as the window does it: without the
// background under it.
void render(BoardWidget& widget, QImage& image, const QRegion& region)
{
    widget.render(&image, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
}

void BM_PaintOneCell(benchmark::State& state)
{
    BoardWidget widget;
    widget.resize(kSide * BoardWidget::kPitch, kSide * BoardWidget::kPitch + 1);
    showWorstBoard(widget);
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    const QRegion cell(BoardWidget::cellRect(112));
    // A repaint of one cell must leave the pixels a whole repaint gives.
    QImage whole(image.size(), image.format());
    render(widget, whole, QRegion(widget.rect()));
    image.fill(Qt::black);
    render(widget, image, cell);
    if (image.copy(cell.boundingRect()) != whole.copy(cell.boundingRect()))
        state.SkipWithError("one cell repainted differs from the whole board painted");
    for (auto _ : state) render(widget, image, cell);
}
BENCHMARK(BM_PaintOneCell);

void BM_PaintWholeBoard(benchmark::State& state)
{
    BoardWidget widget;
    widget.resize(kSide * BoardWidget::kPitch, kSide * BoardWidget::kPitch + 1);
    showWorstBoard(widget);
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    const QRegion all(widget.rect());
    for (auto _ : state) render(widget, image, all);
}
BENCHMARK(BM_PaintWholeBoard);

// Sums what the board is asked to repaint, as its paint events give it.
class PaintCounter : public QObject {
public:
    long pixels = 0;  // area of the repainted regions

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint) return false;
        const QRegion& region = static_cast<QPaintEvent*>(event)->region();
        for (const QRect& r : region) pixels += static_cast<long>(r.width()) * r.height();
        return false;
    }
};

// One world tick on the worst board in the game's main window, with the
// repaint it causes. Counters per tick: the cells whose picture changed and
// the repainted area in cells (225 pixels each at the 15-pixel pitch).
void BM_WorldTickWithRepaint(benchmark::State& state)
{
    QtView view;
    SequenceRandom random;
    GameState g(view, random);
    g.present.fill(true);
    BoardWidget& widget = *view.mainWindow().board();
    view.mainWindow().show();
    PaintCounter counter;
    widget.installEventFilter(&counter);
    const Board start = worstBoard();
    long changed = 0;
    long pixels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.placeBoard(start);
        g.truckstarted = true;
        QApplication::processEvents();
        std::array<int, kGridCells> before{};
        for (int cell = 0; cell < kGridCells; ++cell) before[cell] = widget.picture(cell);
        const long pixelsBefore = counter.pixels;
        state.ResumeTiming();

        worldTick(g);
        QApplication::processEvents();

        state.PauseTiming();
        for (int cell = 0; cell < kGridCells; ++cell) changed += widget.picture(cell) != before[cell];
        pixels += counter.pixels - pixelsBefore;
        state.ResumeTiming();
    }
    const auto perTick = benchmark::Counter::kAvgIterations;
    state.counters["changed_cells"] = benchmark::Counter(static_cast<double>(changed), perTick);
    state.counters["repainted_cells"] = benchmark::Counter(pixels / 225.0, perTick);
}
BENCHMARK(BM_WorldTickWithRepaint);

}  // namespace
