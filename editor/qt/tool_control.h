// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The drawing tools: what a press, a drag and a release on the board do
// with the stamp (the tile chosen, or a block captured or pasted), the
// selection and the clipboard. Every change goes through the document, so
// that each stroke, fill, turn, cut and paste is one undo step.
#pragma once

#include <optional>

#include <QObject>

#include "editor/board_tools.h"
#include "editor/level_set_document.h"
#include "levels/tiles.h"

class BoardCanvas;

enum class Tool { Brush, Eraser, Bucket, ShapeFill, Select, SelectSame, Picker };

class ToolControl : public QObject {
    Q_OBJECT
public:
    ToolControl(LevelSetDocument& document, BoardCanvas& canvas, QObject* parent = nullptr);

    Tool tool() const { return tool_; }
    void setTool(Tool tool);
    // The palette's tile, which is also the stamp until a block is captured.
    Code tile() const { return tile_; }
    const BoardClip& stamp() const { return stamp_; }
    // The palette's choice: the stamp becomes the tile, and a tool that does
    // not paint gives way to the brush.
    void chooseTile(Code code);

    std::optional<CellMask> selection() const { return selection_; }
    void selectAll();
    void select(const CellRect& rect) { setSelection(CellMask::of(rect)); }
    void clearSelection();
    bool hasClip() const { return !clip_.empty(); }
    void copy();
    void cut();
    // Empties the selected cells: grass with no object.
    void clearSelected();
    // The clipboard becomes the brush's stamp, placed where it is clicked.
    void paste();
    // Turns the selection in place when there is one, else the stamp.
    void turn(Turn turn);
    // Ends what the mouse is doing, e.g. before the level shown changes.
    void finishDrag();

signals:
    void toolChanged(Tool tool);
    // The picker took a tile; the palette shows it.
    void tilePicked(Code code);
    void selectionChanged(bool any);
    void clipChanged();
    void status(const QString& text);

private:
    void pressed(int cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void dragged(int cell);
    void released();
    void hovered(int cell);
    // Stamps along the line from the last cell stamped to `cell`.
    void stampTo(int cell);
    // The brush's stamp, or the eraser's for the layer view in use.
    BoardClip paintStamp() const;
    // Takes the tile the cell shows; false when it shows no tile.
    bool pick(int cell);
    void setStamp(BoardClip stamp);
    void setSelection(std::optional<CellMask> mask);
    void showStampPreview();

    LevelSetDocument& document_;
    BoardCanvas& canvas_;
    Tool tool_ = Tool::Brush;
    Code tile_ = tile::Grass;
    BoardClip stamp_ = tileStamp(tile::Grass);
    // What the mouse is doing: the tool of the press (the right button
    // captures whatever the tool), the cell pressed and the last one
    // dragged to; a right-button drag has no tool.
    std::optional<Tool> dragTool_;
    bool capturing_ = false;
    int anchor_ = -1;
    int last_ = -1;
    int hover_ = -1;
    // Where the last stroke ended: Shift+click draws a line from there.
    int lineFrom_ = -1;
    std::optional<CellMask> selection_;
    BoardClip clip_;
};
