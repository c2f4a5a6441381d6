// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The palette: the 99 tiles with their pictures, grouped by the
// catalogue's series, and "00", the object eraser. A search box filters
// them by name, help caption or code. Choosing one makes it the tile the
// tools paint.
#pragma once

#include <QWidget>

#include "levels/tile_code.h"
#include "levels/tiles.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QToolButton;

class TilePalette : public QWidget {
    Q_OBJECT
public:
    explicit TilePalette(QWidget* parent = nullptr);

    Code tile() const { return tile_; }
    // Chooses a tile as a click would, but without tileChosen (the picker
    // and the start-up choice are not the designer picking in the palette).
    void showTile(Code code);
    // The buttons the search leaves visible, in palette order.
    QList<QToolButton*> visibleTiles() const;
    QLineEdit* searchBox() const { return search_; }

signals:
    void tileChosen(Code code);
    // Enter took the tile found: the keys go back to the board.
    void searchTaken();

private:
    void filter(const QString& text);

    QLineEdit* search_;
    QLabel* current_;
    QButtonGroup* buttons_;
    QList<QWidget*> headings_;
    QList<QList<QToolButton*>> series_;
    Code tile_ = tile::Grass;
};
