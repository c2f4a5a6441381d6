// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The picture cells of the main window: one widget that paints all 225 of
// them, each a 16 x 16 tile picture at a 15-pixel pitch, so that every
// picture overlaps its right and lower neighbour by one pixel. At a zoom of
// z every pixel is a z x z square.
#pragma once

#include <array>
#include <bitset>
#include <functional>

#include <QWidget>

class BoardWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 15;
    static constexpr int kCells = kSide * kSide;
    static constexpr int kPitch = 15;
    static constexpr int kMaxZoom = 6;
    // The board's size at 1x: the last row and column show their whole
    // picture in height, and all but the picture's last column in width.
    static constexpr QSize kSize{225, 226};

    explicit BoardWidget(QWidget* parent = nullptr);

    // Only a cell whose picture changes is repainted (or, with floors under
    // objects, whose floor changes).
    void setPicture(int cell, int pic);
    void fill(int pic);
    int picture(int cell) const { return pictures_[cell]; }
    // Where the picture of `cell` is painted at 1x.
    static QRect cellRect(int cell);
    // Where it is painted at the zoom in use, in widget coordinates.
    QRect shownRect(int cell) const;
    // The cells that show a pixel of `region` of a board painted at `zoom`.
    // A picture overlaps its right and lower neighbour by one pixel and the
    // later one wins, so a pixel shows the cell of its row and column at the
    // pitch (the last row and column keep their whole picture). The editor's
    // canvas paints the board alike.
    static std::bitset<kCells> cellsShowing(const QRegion& region, int zoom);

    int zoom() const { return zoom_; }
    // 1 to kMaxZoom; the widget takes the board's size at that zoom.
    void setZoom(int zoom);

    // ---- what the player may add to the pictures (View menu) ----
    // The picture of a cell's floor (the game's floor layer, 0 for none),
    // asked whenever a cell's picture is set.
    void setFloorSource(std::function<int(int cell)> floorOf);
    int floor(int cell) const { return floors_[cell]; }
    // An object is drawn over the floor of its cell, from its picture
    // without grass; off, each cell shows its one picture.
    void showFloorsUnderObjects(bool shown);
    bool floorsUnderObjects() const { return floorsShown_; }
    // Each key, keydoor, switch, laser, hold switch and hold laser shows the
    // shape of its colour.
    void showColourMarks(bool shown);
    bool colourMarks() const { return marksShown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintCell(QPainter& painter, int cell) const;
    void readFloors();

    std::array<int, kCells> pictures_{};
    std::array<int, kCells> floors_{};
    std::function<int(int)> floorOf_;
    bool floorsShown_ = false;
    bool marksShown_ = false;
    int zoom_ = 1;
};
