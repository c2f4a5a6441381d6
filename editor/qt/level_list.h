// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The set's levels, by number and name. Dragging a level reorders the set
// through the document (one undo step); the list itself never moves a row.
#pragma once

#include <QListWidget>

#include "editor/level_store.h"

class LevelList : public QListWidget {
    Q_OBJECT
public:
    explicit LevelList(const LevelStore& store, QWidget* parent = nullptr);
    // Fills the list afresh from the store and marks `current`.
    void rebuild(int current);

signals:
    void moveAsked(int from, int to);

protected:
    void dropEvent(QDropEvent* event) override;

private:
    const LevelStore& store_;
};
