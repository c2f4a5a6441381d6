// The picture cells of the main window: one widget that paints all 225 of
// them, each a 16 x 16 tile picture at a 15-pixel pitch, so that every
// picture overlaps its right and lower neighbour by one pixel.
#pragma once

#include <array>

#include <QWidget>

class BoardWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 15;
    static constexpr int kCells = kSide * kSide;
    static constexpr int kPitch = 15;

    explicit BoardWidget(QWidget* parent = nullptr);

    // Only a cell whose picture changes is repainted.
    void setPicture(int cell, int pic);
    void fill(int pic);
    int picture(int cell) const { return pictures_[cell]; }
    // Where the picture of `cell` is painted, in widget coordinates.
    static QRect cellRect(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<int, kCells> pictures_{};
};
