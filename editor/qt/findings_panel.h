// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The checker's findings for the whole set, kept up to date while editing:
// severity, level, place and text. Choosing one shows its level and selects
// its cell (or its row); under the list, the one chosen (or the first) is
// written out whole, however narrow the panel.
#pragma once

#include <QWidget>

#include "checker/level_set_check.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

class FindingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit FindingsPanel(QWidget* parent = nullptr);
    void showCheck(const LevelSetCheck& check);
    // Findings of Prove, listed after the checker's until they change.
    void showProofFindings(std::vector<Finding> findings);
    QTreeWidget* list() const { return list_; }
    // "2 errors, 1 warning, no notes".
    QString summary() const;
    // The finding written out under the list: its level, place and text.
    QString detail() const;

signals:
    void chosen(const Finding& finding);

private:
    void refresh();
    void showDetail(const QTreeWidgetItem* item);

    LevelSetCheck check_;
    std::vector<Finding> proofFindings_;
    QTreeWidget* list_;
    QLabel* summary_;
    QLabel* detail_;
    std::vector<Finding> findings_;
};
