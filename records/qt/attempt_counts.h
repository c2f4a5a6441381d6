// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The status bar's second line: the key presses and time of the attempt in
// play, and the level's best, drawn at the board's zoom.
#pragma once

#include <cstdint>
#include <optional>

#include <QWidget>

struct CountsInfo {
    int moves = 0;
    std::int64_t ticks = 0;
    // The level's best without help, and the best with help where that is
    // better; nothing before the first win.
    std::optional<std::pair<int, std::int64_t>> best;
    std::optional<std::pair<int, std::int64_t>> bestWithHelp;

    bool operator==(const CountsInfo&) const = default;
};

class AttemptCounts : public QWidget {
    Q_OBJECT
public:
    explicit AttemptCounts(QWidget* parent = nullptr);

    void setInfo(const CountsInfo& info);
    const CountsInfo& info() const { return info_; }
    void setZoom(int zoom);

    // The two texts as shown: "12 moves 0:05.3" and "best 38 0:31.2".
    QString attemptText() const;
    QString bestText() const;
    // World ticks as the time they take at the game's own pace: "1:05.3".
    static QString timeText(std::int64_t ticks);

    // The line's height at a zoom.
    int heightAt(int zoom) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont fontAt(int zoom) const;

    CountsInfo info_;
    int zoom_ = 1;
};
