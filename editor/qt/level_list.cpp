// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/qt/level_list.h"

#include <QDropEvent>
#include <QSignalBlocker>

// Shows the store's levels as numbered rows and turns a drag into a request to move a level. Cell
// edits are ignored, a changed text rewrites its row, and other changes rebuild the list around
// the current row. A drop emits moveAsked, and the new order comes back through the store's
// listener.
LevelList::LevelList(const LevelStore& store, QWidget* parent) : QListWidget(parent), store_(store)
{
    setObjectName(QStringLiteral("levelList"));
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    store_.listen([this](const StoreChange& change) {
        if (change.kind == StoreChange::Kind::Cells) return;
        if (change.kind == StoreChange::Kind::Text && change.level < count()) {
            const StoredLevel& level = store_.level(change.level);
            item(change.level)->setText(QStringLiteral("%1. %2").arg(change.level + 1).arg(QString::fromStdString(level.name)));
            return;
        }
        rebuild(currentRow());
    });
}

void LevelList::rebuild(int current)
{
    // Clearing and refilling would otherwise emit row changes that look like the user's choice.
    const QSignalBlocker quiet(this);
    clear();
    for (int i = 0; i < store_.size(); ++i)
        addItem(QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromStdString(store_.level(i).name)));
    setCurrentRow(std::clamp(current, 0, count() - 1));
}

void LevelList::dropEvent(QDropEvent* event)
{
    const int from = currentRow();
    const QModelIndex at = indexAt(event->position().toPoint());
    int to = at.isValid() ? at.row() : count() - 1;
    if (at.isValid() && dropIndicatorPosition() == QAbstractItemView::BelowItem) ++to;
    // Taking the level out shifts later rows up by one: row 1 dropped below row 3 gives 4, then 3.
    if (at.isValid() && to > from) --to;
    // The document moves the level and the list is rebuilt from it.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    // The base handler is not called, so the view's drag state is reset here.
    setState(QAbstractItemView::NoState);
    stopAutoScroll();
    viewport()->update();
    if (from >= 0 && to != from) emit moveAsked(from, std::clamp(to, 0, count() - 1));
}
