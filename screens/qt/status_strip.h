// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The status bar's content: the level in play and what the character holds,
// drawn with the game's own tile pictures at the board's zoom.
#pragma once

#include <array>

#include <QWidget>

struct StatusInfo {
    int level = 0;
    int levels = 0;
    std::array<int, 3> keys{};  // blue, red, purple
    int guns = 0;
    int bombs = 0;

    bool operator==(const StatusInfo&) const = default;
};

class StatusStrip : public QWidget {
    Q_OBJECT
public:
    explicit StatusStrip(QWidget* parent = nullptr);

    void setInfo(const StatusInfo& info);
    const StatusInfo& info() const { return info_; }
    void setZoom(int zoom);
    // The keys' pictures with the shapes of their colours (View → Colour Marks).
    void showColourMarks(bool shown);

    // The text beside the level, and each picture with its count, as shown.
    QString levelText() const;
    static constexpr std::array<int, 5> kPictures{92, 93, 94, 85, 86};  // three keys, gun, bomb
    int count(int item) const;

    // The strip's size at `zoom`, whatever zoom it shows now.
    QSize sizeAt(int zoom) const;
    QSize sizeHint() const override { return sizeAt(zoom_); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont shownFont(int zoom) const;

    StatusInfo info_;
    int zoom_ = 1;
    bool marks_ = false;
};
