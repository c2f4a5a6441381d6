// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The name and the message of the level shown, edited in two fields. A
// character the level-set file cannot hold (a double quote, a line end) is
// refused as it is typed or pasted, and the reason is shown under them.
#pragma once

#include <QWidget>

#include "editor/level_set_document.h"

class QLabel;
class QLineEdit;
class QTimer;

class LevelTexts : public QWidget {
    Q_OBJECT
public:
    LevelTexts(LevelSetDocument& document, QWidget* parent = nullptr);
    void showLevel(int level);

    QLineEdit* nameEdit() const { return name_; }
    QLineEdit* messageEdit() const { return message_; }
    // The reason for the last refusal, while it is shown.
    QString refusal() const;

private:
    void refuse(const QString& why);
    void typed(TextField field, const QString& text);
    void refresh();

    LevelSetDocument& document_;
    int level_ = 0;
    QLineEdit* name_;
    QLineEdit* message_;
    QLabel* reason_;
    QTimer* hideReason_;
};
