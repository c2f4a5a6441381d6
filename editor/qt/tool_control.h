// The drawing tools: what a press, a drag and a release on the board do
// with the current tile, the selection and the clipboard. Every change goes
// through the document, so that each stroke, rectangle, fill, cut and paste
// is one undo step.
#pragma once

#include <optional>

#include <QObject>

#include "editor/board_tools.h"
#include "editor/level_set_document.h"
#include "levels/tiles.h"

class BoardCanvas;

enum class Tool { Pencil, Rectangle, Fill, Picker, Select };

class ToolControl : public QObject {
    Q_OBJECT
public:
    ToolControl(LevelSetDocument& document, BoardCanvas& canvas, QObject* parent = nullptr);

    Tool tool() const { return tool_; }
    void setTool(Tool tool);
    Code tile() const { return tile_; }
    // The palette's choice; while the picker or the selection is active it
    // also switches to the pencil.
    void chooseTile(Code code);

    std::optional<CellRect> selection() const { return selection_; }
    void selectAll();
    void select(const CellRect& rect) { setSelection(rect); }
    void clearSelection();
    bool hasClip() const { return !clip_.empty(); }
    void copy();
    void cut();
    // Pastes with the clip's top-left at the selection's, or else at the
    // cell under the mouse; the pasted block becomes the selection.
    void paste();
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
    void pressed(int cell, Qt::MouseButton button);
    void dragged(int cell);
    void released();
    void paintTo(int cell);
    // Takes the tile the cell shows; false when it shows no tile.
    bool pick(int cell);
    void setSelection(std::optional<CellRect> rect);
    std::vector<CellPut> tilePuts(const std::vector<int>& cells) const;

    LevelSetDocument& document_;
    BoardCanvas& canvas_;
    Tool tool_ = Tool::Pencil;
    Code tile_ = tile::Grass;
    // What the mouse is doing: the tool of the press (the right button
    // picks whatever the tool), the cell pressed and the last one dragged to.
    std::optional<Tool> dragTool_;
    int anchor_ = -1;
    int last_ = -1;
    int hover_ = -1;
    std::optional<CellRect> selection_;
    BoardClip clip_;
};
