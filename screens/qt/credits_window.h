// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The credits window: credit lines rising behind a banner and the logo,
// then a closing paragraph and the "THE END" button. The game says how far
// the lines have risen and when the roll is finished.
#pragma once

#include <array>

#include <QWidget>

#include "screens/credits_text.h"

class PictureFrame;
class QLabel;
class QPushButton;

class CreditsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLines = kCreditLines;

    explicit CreditsWindow(QWidget* parent = nullptr);

    void setRisen(int risen);
    void finish();

    QLabel* banner() const { return banner_; }
    PictureFrame* logo() const { return logo_; }
    QLabel* line(int k) const { return lines_[k]; }
    QPushButton* endButton() const { return end_; }

signals:
    void endClicked();
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* banner_;
    PictureFrame* logo_;
    std::array<QLabel*, kLines> lines_{};
    QPushButton* end_;
};
