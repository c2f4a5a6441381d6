/*
 * Turns mouse events of the canvas into edits of the document. pressed() fixes the tool and the
 * first cell of a drag, dragged() extends it, and released() completes it. A pencil stroke reaches
 * the document cell by cell between beginStroke() and endStroke(), while a rectangle is only
 * previewed until the release. finishDrag() ends a drag early, so that no stroke stays open when a
 * tool is set, another button is pressed or a clip is pasted.
 */
#include "editor/qt/tool_control.h"

#include "editor/qt/board_canvas.h"
#include "editor/qt/tile_texts.h"
#include "levels/tiles.h"

ToolControl::ToolControl(LevelSetDocument& document, BoardCanvas& canvas, QObject* parent)
    : QObject(parent), document_(document), canvas_(canvas)
{
    connect(&canvas_, &BoardCanvas::cellPressed, this, &ToolControl::pressed);
    connect(&canvas_, &BoardCanvas::cellDragged, this, &ToolControl::dragged);
    connect(&canvas_, &BoardCanvas::released, this, &ToolControl::released);
    connect(&canvas_, &BoardCanvas::hovered, this, [this](int cell) { hover_ = cell; });
}

void ToolControl::setTool(Tool tool)
{
    finishDrag();
    if (tool == tool_) return;
    tool_ = tool;
    emit toolChanged(tool_);
}

void ToolControl::chooseTile(Code code)
{
    tile_ = code;
    // Picker and Select do not paint, so a tile chosen under them brings the pencil; the painting
    // tools stay.
    if (tool_ == Tool::Picker || tool_ == Tool::Select) setTool(Tool::Pencil);
}

std::vector<CellPut> ToolControl::tilePuts(const std::vector<int>& cells) const
{
    std::vector<CellPut> puts;
    const Layer layer = paintLayer(tile_);
    for (const int cell : cells) puts.push_back({layer, cell, tile_});
    return puts;
}

void ToolControl::pressed(int cell, Qt::MouseButton button)
{
    finishDrag();
    if (button == Qt::RightButton) {
        pick(cell);
        return;
    }
    if (button != Qt::LeftButton) return;
    dragTool_ = tool_;
    anchor_ = last_ = cell;
    switch (tool_) {
    case Tool::Pencil:
        document_.beginStroke(canvas_.level());
        paintTo(cell);
        break;
    case Tool::Rectangle:
        canvas_.setRectanglePreview(CellRect::spanning(cell, cell));
        break;
    case Tool::Fill: {
        const StoredLevel& level = document_.level(canvas_.level());
        document_.putCells(canvas_.level(), tilePuts(floodArea(level, paintLayer(tile_), cell)));
        // The fill is complete with the press; with no drag left, later moves and the release do
        // nothing.
        dragTool_.reset();
        break;
    }
    case Tool::Picker:
        dragTool_.reset();
        if (pick(cell)) setTool(Tool::Pencil);
        break;
    case Tool::Select:
        setSelection(CellRect::spanning(cell, cell));
        break;
    }
}

void ToolControl::paintTo(int cell)
{
    // The mouse can skip cells between two events, so the line from the last cell fills the gap.
    // On the press both ends are the same cell.
    for (const int c : lineCells(last_, cell))
        for (const CellPut& put : tilePuts({c})) document_.strokePut(put);
    last_ = cell;
}

void ToolControl::dragged(int cell)
{
    if (!dragTool_ || cell == last_) return;
    switch (*dragTool_) {
    case Tool::Pencil: paintTo(cell); break;
    case Tool::Rectangle: canvas_.setRectanglePreview(CellRect::spanning(anchor_, cell)); break;
    case Tool::Select: setSelection(CellRect::spanning(anchor_, cell)); break;
    case Tool::Fill:
    case Tool::Picker: break;
    }
    last_ = cell;
}

void ToolControl::released()
{
    if (!dragTool_) return;
    const Tool tool = *dragTool_;
    // Cleared before the document is changed, so a call that comes back here meanwhile does not
    // finish the drag twice.
    dragTool_.reset();
    if (tool == Tool::Pencil) document_.endStroke();
    if (tool == Tool::Rectangle) {
        canvas_.setRectanglePreview(std::nullopt);
        document_.putCells(canvas_.level(), tilePuts(rectangleCells(CellRect::spanning(anchor_, last_))));
    }
}

void ToolControl::finishDrag()
{
    released();
}

bool ToolControl::pick(int cell)
{
    const StoredLevel& level = document_.level(canvas_.level());
    const Code floor = codesOf(level, Layer::Floor)[cell];
    const Code object = codesOf(level, Layer::Object)[cell];
    // What the cell shows, or its floor when only the floor is shown.
    const Code code = object == tile::None || canvas_.layerView() == LayerView::FloorOnly ? floor : object;
    if (!findTile(code)) {
        emit status(QStringLiteral("Nothing to pick: the cell holds %1.").arg(tileName(code)));
        return false;
    }
    tile_ = code;
    emit tilePicked(code);
    return true;
}

void ToolControl::setSelection(std::optional<CellRect> rect)
{
    const bool had = selection_.has_value();
    selection_ = rect;
    canvas_.setSelection(rect);
    // Moving or resizing a selection sends nothing; the signal tells only of one appearing or
    // going.
    if (had != rect.has_value()) emit selectionChanged(rect.has_value());
}

void ToolControl::selectAll()
{
    setSelection(CellRect{0, 0, kSide - 1, kSide - 1});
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
    emit status(QStringLiteral("Copied %1 × %2 cells.").arg(clip_.width).arg(clip_.height));
}

void ToolControl::cut()
{
    if (!selection_) return;
    // The copy has to come first, as the clip is read from the cells that are cleared next.
    copy();
    document_.putCells(canvas_.level(), clearPuts(*selection_));
}

void ToolControl::paste()
{
    if (clip_.empty()) return;
    finishDrag();
    // The paste goes to the selection's top left cell, else to the cell last hovered, else to cell
    // 0.
    const int at = selection_ ? selection_->top * kSide + selection_->left : hover_ >= 0 ? hover_ : 0;
    document_.putCells(canvas_.level(), pastePuts(clip_, at));
    // The selection ends where the board does: if kSide were 10, a clip 5 wide and 4 high at cell
    // 87 (row 8, column 7) would reach row 11 and column 11, and both are cut to 9, giving cell
    // 99.
    const int last = std::min(at / kSide + clip_.height - 1, kSide - 1) * kSide +
                     std::min(at % kSide + clip_.width - 1, kSide - 1);
    setSelection(CellRect::spanning(at, last));
}
