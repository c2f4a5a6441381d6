// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The board of the level being edited, drawn as the game draws it: the
// same pictures and display rule, 16-pixel pictures at a 15-pixel pitch,
// each scaled by a whole zoom factor so the pixels stay crisp. Over it: an
// optional grid, the selection, a rectangle being drawn and a route.
// Mouse presses, drags and hovering are handed on as cells.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QWidget>

#include "editor/board_tools.h"
#include "editor/level_store.h"

class BoardCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinZoom = 1;
    static constexpr int kMaxZoom = 8;

    explicit BoardCanvas(const LevelStore& store, QWidget* parent = nullptr);

    void showLevel(int level);
    int level() const { return level_; }
    void setZoom(int zoom);
    // The board's size in pixels at a zoom.
    static QSize boardSize(int zoom);
    int zoom() const { return zoom_; }
    void setGrid(bool on);
    bool grid() const { return grid_; }
    void setLayerView(LayerView view);
    LayerView layerView() const { return view_; }

    // Outlined over the board: the selection (dashed, any shape) and the
    // rectangle being dragged out (solid). nullopt hides either.
    void setSelection(std::optional<CellMask> mask);
    void setRectanglePreview(std::optional<CellRect> rect);
    // The brush's block shown where a click would stamp it, its top-left at
    // (top, left); null hides it. The canvas keeps a copy, so that a block
    // turned or captured anew in the same place is shown anew.
    void setStampPreview(const BoardClip* stamp, int top, int left);
    // The character's path, cell by cell, drawn as a line; its last cell
    // marked.
    void setRoute(std::vector<int> cells);
    const std::vector<int>& route() const { return route_; }
    // A position of play (floor, objects) drawn in place of the level: a
    // step of a route the solver found. nullopt shows the level again.
    using Position = std::array<std::array<Code, kGridCells>, 2>;
    void showPosition(std::optional<Position> position);
    const std::optional<Position>& position() const { return position_; }
    // The game's board while a level is played in place, a picture a cell;
    // null shows the level again. The pictures must outlive their showing,
    // and a changed one is repainted by updateCell.
    void showPictures(const std::array<int, kGridCells>* pictures);
    bool showsPlay() const { return pictures_ != nullptr; }
    void updateCell(int cell) { update(shownRect(cell)); }

    // Where cell `cell` is drawn, and which cell shows the pixel at `p` (a
    // later cell draws over the shared pixel line, as in the game); -1
    // outside the board.
    QRect cellRect(int cell) const;
    int cellAt(QPoint p) const;
    // The pixels that show cell `cell`: its picture less the pixel lines its
    // right and lower neighbours draw over. A changed cell repaints only
    // these, so no neighbour is painted again.
    QRect shownRect(int cell) const;

    // Cells painted since the counter was last read: a stroke should paint
    // the cells it changes and no other.
    int takePaintedCells();

signals:
    void cellPressed(int cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void cellDragged(int cell);
    void released();
    // -1 when the mouse leaves the board.
    void hovered(int cell);
    // Ctrl and the wheel: +1 or -1 steps.
    void zoomAsked(int steps);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void storeChanged(const StoreChange& change);
    void updateRect(const std::optional<CellRect>& rect);
    QRect outline(const CellRect& rect) const;
    QRect stampBounds() const;
    QRect routeBounds() const;

    const LevelStore& store_;
    int level_ = 0;
    int zoom_ = 3;
    bool grid_ = false;
    LayerView view_ = LayerView::Both;
    std::optional<CellMask> selection_;
    std::optional<CellRect> preview_;
    std::optional<BoardClip> stamp_;
    int stampTop_ = 0, stampLeft_ = 0;
    std::vector<int> route_;
    std::optional<Position> position_;
    const std::array<int, kGridCells>* pictures_ = nullptr;
    int hoverCell_ = -1;
    bool dragging_ = false;
    int paintedCells_ = 0;
};
