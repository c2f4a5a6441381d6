// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/qt/tool_control.h"

#include "editor/qt/board_canvas.h"
#include "editor/qt/tile_texts.h"
#include "levels/tiles.h"

namespace {

// The stamp's top-left when the mouse is over `cell`: the mouse holds its
// middle cell.
std::pair<int, int> stampCorner(const BoardClip& stamp, int cell)
{
    // The division rounds down, so an even size has its middle to the upper left: in a block 4
    // wide, (4 - 1) / 2 = 1 and the mouse holds the second column. Near the top or left edge the
    // corner can be negative: 3 high over row 0 gives row -1.
    return {cell / kSide - (stamp.height - 1) / 2, cell % kSide - (stamp.width - 1) / 2};
}

}  // namespace

ToolControl::ToolControl(LevelSetDocument& document, BoardCanvas& canvas, QObject* parent)
    : QObject(parent), document_(document), canvas_(canvas)
{
    connect(&canvas_, &BoardCanvas::cellPressed, this, &ToolControl::pressed);
    connect(&canvas_, &BoardCanvas::cellDragged, this, &ToolControl::dragged);
    connect(&canvas_, &BoardCanvas::released, this, &ToolControl::released);
    connect(&canvas_, &BoardCanvas::hovered, this, &ToolControl::hovered);
}

// What the mouse is doing is ended first, even when the same tool is chosen again. The preview is
// refreshed after tool_ is set because it depends on the tool.
void ToolControl::setTool(Tool tool)
{
    finishDrag();
    if (tool == tool_) return;
    tool_ = tool;
    showStampPreview();
    emit toolChanged(tool_);
}

void ToolControl::chooseTile(Code code)
{
    tile_ = code;
    setStamp(tileStamp(code));
    // The bucket and the shape fill lay down the stamp too, so they stay chosen; the eraser has a
    // stamp of its own and gives way.
    if (tool_ != Tool::Bucket && tool_ != Tool::ShapeFill) setTool(Tool::Brush);
}

void ToolControl::setStamp(BoardClip stamp)
{
    stamp_ = std::move(stamp);
    showStampPreview();
}

BoardClip ToolControl::paintStamp() const
{
    if (tool_ != Tool::Eraser) return stamp_;
    // The eraser takes the object away; with the floor shown alone, the floor.
    return canvas_.layerView() == LayerView::FloorOnly ? tileStamp(tile::Grass) : tileStamp(tile::None);
}

void ToolControl::showStampPreview()
{
    // A block is shown where it would go; a single tile needs no preview.
    const bool block = stamp_.width * stamp_.height > 1;
    // hover_ is -1 until the canvas reports a cell. During a capture the rectangle preview is
    // shown in place of the block.
    if (tool_ != Tool::Brush || !block || hover_ < 0 || capturing_ || canvas_.showsPlay()) {
        canvas_.setStampPreview(nullptr, 0, 0);
        return;
    }
    const auto [top, left] = stampCorner(stamp_, hover_);
    canvas_.setStampPreview(&stamp_, top, left);
}

void ToolControl::hovered(int cell)
{
    hover_ = cell;
    showStampPreview();
}

void ToolControl::pressed(int cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // A second button can go down while the first is still held. Ending the first action here
    // keeps two strokes from being open at once.
    finishDrag();
    // A level played in place takes keys, not the mouse.
    if (canvas_.showsPlay()) return;
    // For the right button, released() takes equal cells as a click, so a drag that comes back to
    // the pressed cell picks a tile and captures no block.
    anchor_ = last_ = cell;
    if (button == Qt::RightButton) {
        // A click picks the tile; a drag captures the block as the stamp.
        capturing_ = true;
        showStampPreview();
        canvas_.setRectanglePreview(CellRect::spanning(cell, cell));
        return;
    }
    if (button != Qt::LeftButton) return;
    // Set for every left press; the tools that finish at the press clear it again below, which
    // makes the drag and release that follow do nothing.
    dragTool_ = tool_;
    switch (tool_) {
    case Tool::Brush:
    case Tool::Eraser:
        // The stroke stays open across the drag until released() calls endStroke().
        document_.beginStroke(canvas_.level());
        // Shift+click: a straight line from where the last stroke ended.
        if (modifiers & Qt::ShiftModifier && lineFrom_ >= 0) last_ = lineFrom_;
        stampTo(cell);
        break;
    case Tool::ShapeFill: canvas_.setRectanglePreview(CellRect::spanning(cell, cell)); break;
    case Tool::Select: setSelection(CellMask::of(CellRect::spanning(cell, cell))); break;
    case Tool::Bucket: {
        const StoredLevel& level = document_.level(canvas_.level());
        const CellMask* within = selection_ ? &*selection_ : nullptr;
        const std::vector<int> area = floodByLooks(level, canvas_.layerView(), cell, within);
        document_.putCells(canvas_.level(), patternPuts(stamp_, area, cell));
        dragTool_.reset();
        break;
    }
    case Tool::SelectSame:
        setSelection(sameLooks(document_.level(canvas_.level()), canvas_.layerView(), cell));
        dragTool_.reset();
        break;
    case Tool::Picker:
        dragTool_.reset();
        // When the cell holds no tile the picker stays chosen, ready for another try.
        if (pick(cell)) setTool(Tool::Brush);
        break;
    }
}

// The mouse can skip cells between two reports when it moves fast, so the stamp is laid at each
// cell of the line from last_ and not just at `cell`.
void ToolControl::stampTo(int cell)
{
    const BoardClip stamp = paintStamp();
    for (const int c : lineCells(last_, cell)) {
        const auto [top, left] = stampCorner(stamp, c);
        for (const CellPut& put : stampPuts(stamp, top, left)) document_.strokePut(put);
    }
    last_ = cell;
}

void ToolControl::dragged(int cell)
{
    if (cell == last_) return;
    if (capturing_) {
        canvas_.setRectanglePreview(CellRect::spanning(anchor_, cell));
        last_ = cell;
        return;
    }
    if (!dragTool_) return;
    switch (*dragTool_) {
    case Tool::Brush:
    case Tool::Eraser: stampTo(cell); break;
    case Tool::ShapeFill: canvas_.setRectanglePreview(CellRect::spanning(anchor_, cell)); break;
    case Tool::Select: setSelection(CellMask::of(CellRect::spanning(anchor_, cell))); break;
    case Tool::Bucket:
    case Tool::SelectSame:
    case Tool::Picker: break;
    }
    last_ = cell;
}

// Also called by finishDrag() when nothing may be going on: with capturing_ false and dragTool_
// empty it changes nothing.
void ToolControl::released()
{
    if (capturing_) {
        // Must be cleared before setTool() below, which calls finishDrag() and so comes back here;
        // were it still set, the capture would repeat without end.
        capturing_ = false;
        canvas_.setRectanglePreview(std::nullopt);
        if (anchor_ == last_) {
            pick(anchor_);
        } else {
            const CellRect rect = CellRect::spanning(anchor_, last_);
            setStamp(copyCells(document_.level(canvas_.level()), rect));
            setTool(Tool::Brush);
            emit status(tr("The stamp is the %1 × %2 block: click to place it; X, Y and Z turn it.")
                            .arg(rect.width())
                            .arg(rect.height()));
        }
        showStampPreview();
        return;
    }
    if (!dragTool_) return;
    const Tool tool = *dragTool_;
    dragTool_.reset();
    if (tool == Tool::Brush || tool == Tool::Eraser) {
        document_.endStroke();
        lineFrom_ = last_;
    }
    if (tool == Tool::ShapeFill) {
        canvas_.setRectanglePreview(std::nullopt);
        // The document changes only now, in a single call; until the release the drag has shown
        // just the rectangle.
        document_.putCells(canvas_.level(), patternPuts(stamp_, rectangleCells(CellRect::spanning(anchor_, last_)), anchor_));
    }
}

// A drag cut short is completed, not cancelled: it ends as if the button were let go at last_, so
// a shape is filled and a captured block becomes the stamp.
void ToolControl::finishDrag()
{
    released();
}

// A code the catalogue lacks leaves the tile and the stamp as they were and gives the reason in
// the status text.
bool ToolControl::pick(int cell)
{
    const StoredLevel& level = document_.level(canvas_.level());
    const Code floor = codesOf(level, Layer::Floor)[cell];
    const Code object = codesOf(level, Layer::Object)[cell];
    // What the cell shows, or its floor when only the floor is shown.
    const Code code = object == tile::None || canvas_.layerView() == LayerView::FloorOnly ? floor : object;
    if (!findTile(code)) {
        emit status(tr("Nothing to pick: the cell holds %1.").arg(tileName(code)));
        return false;
    }
    tile_ = code;
    setStamp(tileStamp(code));
    emit tilePicked(code);
    return true;
}

void ToolControl::setSelection(std::optional<CellMask> mask)
{
    // An empty mask is stored as no selection, so code that finds selection_ set can count on at
    // least one cell.
    if (mask && mask->empty()) mask.reset();
    const bool had = selection_.has_value();
    selection_ = mask;
    canvas_.setSelection(mask);
    // Emitted when a selection appears or goes away, not when it changes size: dragging from 2
    // cells to 6 emits nothing.
    if (had != mask.has_value()) emit selectionChanged(mask.has_value());
}

void ToolControl::selectAll()
{
    select(CellRect{0, 0, kSide - 1, kSide - 1});
}

void ToolControl::clearSelection()
{
    setSelection(std::nullopt);
}

void ToolControl::copy()
{
    if (!selection_) return;
    clip_ = copyCells(document_.level(canvas_.level()), *selection_);
    emit clipChanged();
    emit status(tr("Copied %1 × %2 cells.").arg(clip_.width).arg(clip_.height));
}

void ToolControl::cut()
{
    if (!selection_) return;
    // The copy has to come first, since it reads the cells that clearSelected() empties.
    copy();
    clearSelected();
}

void ToolControl::clearSelected()
{
    if (!selection_) return;
    // An open stroke is ended first, so that the clearing does not fall inside it.
    finishDrag();
    document_.putCells(canvas_.level(), clearPuts(selection_->list()));
}

void ToolControl::paste()
{
    if (clip_.empty()) return;
    finishDrag();
    // The stamp is a copy of clip_, so turning it leaves the clipboard as it was, and another
    // paste starts from the cells as copied.
    setStamp(clip_);
    setTool(Tool::Brush);
    emit status(tr("Click where the copied cells go; X, Y and Z turn them."));
}

void ToolControl::turn(Turn turn)
{
    finishDrag();
    if (selection_) {
        // The whole turned block is worked out from the level before any cell is written; the
        // selection then moves to the cells it takes.
        const TurnedSelection turned = turnSelection(document_.level(canvas_.level()), *selection_, turn);
        document_.putCells(canvas_.level(), turned.puts);
        setSelection(turned.selection);
        return;
    }
    setStamp(turned(stamp_, turn));
    // A single tile turned is the tile the palette shows.
    if (stamp_.width * stamp_.height == 1)
        for (const auto& layer : stamp_.codes)
            if (layer[0].isTwoDigit()) {
                // A layer whose code is not two digits is passed over, so tile_ and the palette
                // follow only a layer that holds a code.
                tile_ = layer[0];
                emit tilePicked(tile_);
            }
}
