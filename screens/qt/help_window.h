// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Form2, the help viewer: ten rows of a tile picture and its caption, and
// the Prev, OK and Nxt buttons. Which page it shows is decided by the game.
#pragma once

#include <array>

#include <QWidget>

#include "game/game_events.h"
#include "screens/help_pages.h"

class PictureFrame;
class QLabel;
class QPushButton;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void showPage(int page, bool prevEnabled, bool nextEnabled);

    PictureFrame* pict(int row) const { return picts_[row]; }
    QLabel* lab(int row) const { return labs_[row]; }
    QPushButton* button(HelpButton which) const;

signals:
    void buttonClicked(HelpButton button);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter and Return press OK, whichever button has the focus.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* addButton(const char* objectName, const QRect& geometry, HelpButton which);
    // How many pixels wider the captions must be for the language spoken.
    int widthForCaptions() const;

    std::array<PictureFrame*, kHelpRows> picts_{};
    std::array<QLabel*, kHelpRows> labs_{};
    QPushButton* prev_;
    QPushButton* ok_;
    QPushButton* nxt_;
};
