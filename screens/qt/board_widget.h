// The picture cells of the main window: one widget that paints all 225 of
// them, each a 16 x 16 tile picture at a 15-pixel pitch, so that every
// picture overlaps its right and lower neighbour by one pixel. At a zoom of
// z every pixel is a z x z square.
#pragma once

#include <array>
#include <bitset>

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

    // Only a cell whose picture changes is repainted.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<int, kCells> pictures_{};
    int zoom_ = 1;
};
