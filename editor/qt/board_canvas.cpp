// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/qt/board_canvas.h"

#include <algorithm>
#include <bitset>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include "screens/qt/board_widget.h"
#include "screens/qt/pictures.h"
#include "levels/tiles.h"

namespace {

// The board is laid out as the game's.
constexpr int kPitch = BoardWidget::kPitch;

}  // namespace

// The listener holds `this`, and LevelStore has no call to remove one, so the canvas must live for
// as long as the store can change.
BoardCanvas::BoardCanvas(const LevelStore& store, QWidget* parent) : QWidget(parent), store_(store)
{
    // Qt then clears nothing before a paint, so paintEvent has to cover its region itself, with
    // pictures or with black.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is held, and `hovered` would not follow a
    // free mouse.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setFixedSize(boardSize(zoom_));
    store_.listen([this](const StoreChange& change) { storeChanged(change); });
}

void BoardCanvas::storeChanged(const StoreChange& change)
{
    // Text changes fall through, as the board shows no text; cells of a level other than the shown
    // one need no repaint either.
    if (change.kind == StoreChange::Kind::Cells) {
        if (change.level == level_)
            for (const int cell : change.cells) update(shownRect(cell));
    } else if (change.kind == StoreChange::Kind::Levels) {
        // The window picks the level to show; until then keep a valid one.
        level_ = std::clamp(level_, 0, std::max(0, store_.size() - 1));
        update();
    }
}

void BoardCanvas::showLevel(int level)
{
    if (level == level_) return;
    level_ = level;
    update();
}

QSize BoardCanvas::boardSize(int zoom)
{
    return BoardWidget::kSize * zoom;
}

void BoardCanvas::setZoom(int zoom)
{
    // Clamped before the comparison, so that asking for 9 at zoom 8 counts as no change.
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == zoom_) return;
    zoom_ = zoom;
    setFixedSize(boardSize(zoom_));
    update();
}

void BoardCanvas::setGrid(bool on)
{
    if (on == grid_) return;
    grid_ = on;
    update();
}

void BoardCanvas::setLayerView(LayerView view)
{
    if (view == view_) return;
    view_ = view;
    update();
}

// A picture is one unscaled pixel wider than the pitch, hence the added zoom_: at zoom 3 two cells
// side by side measure 2 * 45 + 3 = 93 pixels.
QRect BoardCanvas::outline(const CellRect& r) const
{
    const int step = kPitch * zoom_;
    return QRect(r.left * step, r.top * step, r.width() * step + zoom_, r.height() * step + zoom_);
}

void BoardCanvas::updateRect(const std::optional<CellRect>& rect)
{
    if (rect) update(outline(*rect).adjusted(-2, -2, 2, 2));
}

void BoardCanvas::setSelection(std::optional<CellMask> mask)
{
    if (selection_) updateRect(selection_->bounds());
    selection_ = mask;
    if (selection_) updateRect(selection_->bounds());
}

// Reads *stamp_, so it may be called only while a stamp is set.
QRect BoardCanvas::stampBounds() const
{
    return outline(CellRect{stampTop_, stampLeft_, stampTop_ + stamp_->height - 1, stampLeft_ + stamp_->width - 1})
        .adjusted(-2, -2, 2, 2);
}

void BoardCanvas::setStampPreview(const BoardClip* stamp, int top, int left)
{
    if (stamp ? stamp_ && *stamp == *stamp_ && top == stampTop_ && left == stampLeft_ : !stamp_) return;
    // The old frame is marked before the fields change, because stampBounds works from them; the
    // new one is marked after.
    if (stamp_) update(stampBounds());
    stamp_ = stamp ? std::optional<BoardClip>(*stamp) : std::nullopt;
    stampTop_ = top;
    stampLeft_ = left;
    if (stamp_) update(stampBounds());
}

void BoardCanvas::setRectanglePreview(std::optional<CellRect> rect)
{
    updateRect(preview_);
    preview_ = rect;
    updateRect(preview_);
}

QRect BoardCanvas::routeBounds() const
{
    QRect bounds;
    for (const int cell : route_) bounds |= cellRect(cell);
    return bounds.adjusted(-zoom_, -zoom_, zoom_, zoom_);
}

void BoardCanvas::setRoute(std::vector<int> cells)
{
    if (!route_.empty()) update(routeBounds());
    route_ = std::move(cells);
    if (!route_.empty()) update(routeBounds());
}

void BoardCanvas::showPictures(const std::array<int, kGridCells>* pictures)
{
    pictures_ = pictures;
    update();
}

void BoardCanvas::showPosition(std::optional<Position> position)
{
    if (!position && !position_) return;
    position_ = std::move(position);
    update();
}

QRect BoardCanvas::cellRect(int cell) const
{
    const int step = kPitch * zoom_;
    return QRect((cell % kSide) * step, (cell / kSide) * step, kTileSize * zoom_, kTileSize * zoom_);
}

QRect BoardCanvas::shownRect(int cell) const
{
    const int step = kPitch * zoom_;
    const int row = cell / kSide;
    // The last row keeps its whole picture; the board ends at the last
    // column's pitch.
    return QRect((cell % kSide) * step, row * step, step, row == kSide - 1 ? kTileSize * zoom_ : step);
}

// The clamp matters at the lower edge, where the last row keeps its whole picture: at zoom 3, y =
// 676 divides to 15 and is brought back to row 14.
int BoardCanvas::cellAt(QPoint p) const
{
    if (p.x() < 0 || p.y() < 0 || p.x() >= width() || p.y() >= height()) return -1;
    const int step = kPitch * zoom_;
    return std::min(p.y() / step, kSide - 1) * kSide + std::min(p.x() / step, kSide - 1);
}

int BoardCanvas::takePaintedCells()
{
    return std::exchange(paintedCells_, 0);
}

void BoardCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // storeChanged leaves level_ at 0 when the store is empty, and showLevel does not check its
    // index, so both cases can end here.
    if (level_ >= store_.size()) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    const StoredLevel& level = store_.level(level_);
    const auto& floor = position_ ? (*position_)[0] : codesOf(level, Layer::Floor);
    const auto& objects = position_ ? (*position_)[1] : codesOf(level, Layer::Object);

    // Only the cells that show a pixel of the region, painted in cell order,
    // so that a shared pixel line belongs to the right or lower neighbour.
    const std::bitset<kGridCells> shown = BoardWidget::cellsShowing(event->region(), zoom_);

    // Alpha 150 of 255 leaves the floor 105 / 255, about 41 percent, of its brightness.
    const QColor dim(0, 0, 0, 150);
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (!shown[cell]) continue;
        ++paintedCells_;
        const QRect target = cellRect(cell);
        // The pictures of a level in play win over a shown position and ignore the layer view.
        if (pictures_) {
            painter.drawPixmap(target, tilePicture((*pictures_)[static_cast<std::size_t>(cell)]));
            continue;
        }
        switch (view_) {
        case LayerView::Both:
            painter.drawPixmap(target, tilePicture(displayPicture(floor[cell], objects[cell])));
            break;
        case LayerView::FloorOnly:
            painter.drawPixmap(target, tilePicture(pictureOf(floor[cell])));
            break;
        case LayerView::ObjectsOverDimmedFloor:
            painter.drawPixmap(target, tilePicture(pictureOf(floor[cell])));
            painter.fillRect(target, dim);
            if (objects[cell] != tile::None) painter.drawPixmap(target, tilePicture(pictureOf(objects[cell])));
            break;
        }
    }

    // Played in place: the game's board alone.
    if (pictures_) return;
    if (grid_) {
        const int step = kPitch * zoom_;
        painter.setPen(QPen(QColor(0, 0, 0, 110), 1));
        for (int k = 1; k < kSide; ++k) {
            painter.drawLine(k * step, 0, k * step, height());
            painter.drawLine(0, k * step, width(), k * step);
        }
    }
    if (!route_.empty()) {
        QPainterPath path;
        // QRectF gives the true middle: a 48-pixel picture at 0 has its centre at 24, where QRect
        // would round to 23.
        const auto centre = [&](int cell) { return QRectF(cellRect(cell)).center(); };
        path.moveTo(centre(route_.front()));
        for (std::size_t k = 1; k < route_.size(); ++k) path.lineTo(centre(route_[k]));
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The wider white line goes first and shows as an edge on both sides of the red one: 3 and
        // 1 pixels at zoom 3. The brush is set only after both paths are drawn, since it would
        // fill them.
        painter.setPen(QPen(QColor(255, 255, 255, 220), std::max(2, zoom_), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
        painter.setPen(QPen(QColor(220, 0, 0), std::max(1, zoom_ / 2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
        painter.setBrush(QColor(220, 0, 0));
        painter.drawEllipse(centre(route_.back()), 2.0 * zoom_, 2.0 * zoom_);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    // The route's red brush would otherwise fill the frames below.
    painter.setBrush(Qt::NoBrush);
    if (preview_) {
        painter.setPen(QPen(Qt::white, 2));
        // Inset by one, so that the 2-pixel pen, which straddles the line, stays within the
        // outline.
        painter.drawRect(outline(*preview_).adjusted(1, 1, -1, -1));
    }
    if (stamp_) {
        // What the cells would show once stamped, faint, inside a frame.
        painter.setOpacity(0.7);
        for (int r = 0; r < stamp_->height; ++r)
            for (int c = 0; c < stamp_->width; ++c) {
                const int row = stampTop_ + r, col = stampLeft_ + c;
                // A block may hang over the edge; only its cells on the board are previewed.
                if (row < 0 || row >= kSide || col < 0 || col >= kSide || !stamp_->puts(r, c)) continue;
                const int cell = row * kSide + col;
                const auto at = static_cast<std::size_t>(r * stamp_->width + c);
                // Where the stamp's code is not two digits, the code already on the board shows in
                // that layer.
                const Code f = stamp_->codes[0][at].isTwoDigit() ? stamp_->codes[0][at] : floor[cell];
                const Code o = stamp_->codes[1][at].isTwoDigit() ? stamp_->codes[1][at] : objects[cell];
                painter.drawPixmap(cellRect(cell), tilePicture(displayPicture(f, o)));
            }
        painter.setOpacity(1);
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        // Undoes the margin of 2 and takes one more pixel off the right and bottom, because
        // drawRect with a one-pixel pen covers a pixel more than the rectangle's width and height.
        painter.drawRect(stampBounds().adjusted(2, 2, -3, -3));
    }
    if (selection_) {
        // Each edge between a selected cell and one that is not.
        const int step = kPitch * zoom_;
        QPainterPath edges;
        for (const int cell : selection_->list()) {
            const int row = cell / kSide, col = cell % kSide;
            // x1 and y1 are the cell's last pixels, not the next cell's first: at zoom 3 row 0
            // runs from 0 to 44, and row 14, with its whole picture, from 630 to 677.
            const int x = col * step, y = row * step, x1 = x + step + (col == kSide - 1 ? zoom_ : 0) - 1,
                      y1 = y + step + (row == kSide - 1 ? zoom_ : 0) - 1;
            // The range is tested before the index is formed: column -1 of row 1 would otherwise
            // become cell 14, at the far end of row 0.
            const auto out = [&](int r, int c) { return r < 0 || r >= kSide || c < 0 || c >= kSide || !selection_->contains(r * kSide + c); };
            if (out(row - 1, col)) edges.moveTo(x, y), edges.lineTo(x1, y);
            if (out(row + 1, col)) edges.moveTo(x, y1), edges.lineTo(x1, y1);
            if (out(row, col - 1)) edges.moveTo(x, y), edges.lineTo(x, y1);
            if (out(row, col + 1)) edges.moveTo(x1, y), edges.lineTo(x1, y1);
        }
        // Solid black under white dashes shows up on light and dark pictures alike.
        painter.setPen(QPen(Qt::black, 1));
        painter.drawPath(edges);
        painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        painter.drawPath(edges);
    }
}

void BoardCanvas::mousePressEvent(QMouseEvent* event)
{
    const int cell = cellAt(event->position().toPoint());
    if (cell < 0) return;
    dragging_ = true;
    emit cellPressed(cell, event->button(), event->modifiers());
}

void BoardCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const int cell = cellAt(p);
    if (cell != hoverCell_) {
        hoverCell_ = cell;
        emit hovered(cell);
    }
    // A drag counts only if its press hit the board. It is sent for every move, even within one
    // cell, so receivers must bear repeats.
    if (dragging_ && (event->buttons() & (Qt::LeftButton | Qt::RightButton))) {
        // A drag past the edge follows the edge.
        const QPoint inside(std::clamp(p.x(), 0, width() - 1), std::clamp(p.y(), 0, height() - 1));
        emit cellDragged(cellAt(inside));
    }
}

void BoardCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    // buttons() holds those still down, so with two pressed the drag ends at the second release.
    if (!dragging_ || event->buttons() != Qt::NoButton) return;
    dragging_ = false;
    emit released();
}

void BoardCanvas::leaveEvent(QEvent*)
{
    if (hoverCell_ == -1) return;
    hoverCell_ = -1;
    emit hovered(-1);
}

void BoardCanvas::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();  // the scroll area scrolls
        return;
    }
    // Qt gives 120 units for a notch of a common wheel, so 240 means two steps; less than a notch
    // comes to 0 and is accepted without a signal.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0) emit zoomAsked(steps);
    event->accept();
}
