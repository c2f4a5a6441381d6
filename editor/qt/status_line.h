// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A line of text for the status bar that can change with every mouse move:
// a new text repaints the line and nothing else (a label would have the bar
// laid out again for each text).
#pragma once

#include <QWidget>

class StatusLine : public QWidget {
public:
    explicit StatusLine(QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const { return text_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};
