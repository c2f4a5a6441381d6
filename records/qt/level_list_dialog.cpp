// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/qt/level_list_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>



namespace {

// Shows the rows of a level set in a tree, with a detail line and buttons that follow the selected
// row. The dialog works on its own copy of the data and starts nothing itself: a choice is stored
// in chosenLevel_ or chosenRun_ and the dialog accepted, and whoever opened it reads the choice.
// Rows must be numbered from 1 in order without gaps, since selectedRow finds them by number.
// kColumns comes last so that it is the count of columns.
enum Column { kNumber, kName, kSolved, kMoves, kTime, kColumns };

// Text grows by half the board's zoom step: legible at 1×, not huge at 6×.
double textScale(int zoom)
{
    // Zoom 1 gives 1.0, zoom 2 gives 1.5 and zoom 6 gives 3.5.
    return 1.0 + (zoom - 1) * 0.5;
}

}  // namespace

int LevelListDialog::cellPixels(int zoom)
{
    // Three pixels at zoom 1, scaled with the text and rounded to the nearest: zoom 2 gives 4.5,
    // so 5, and zoom 6 gives 10.5, so 11.
    return static_cast<int>(3 * textScale(zoom) + 0.5);
}

LevelListDialog::LevelListDialog(const LevelListData& data, int zoom, QWidget* parent)
    : QDialog(parent), data_(data), tree_(new QTreeWidget), detail_(new QLabel)
{
    setObjectName(QStringLiteral("LevelList"));
    setWindowTitle(tr("Levels"));
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * textScale(zoom));
    setFont(f);

    auto* heading = new QLabel(data_.title);
    heading->setObjectName(QStringLiteral("levelListTitle"));

    tree_->setObjectName(QStringLiteral("levelTree"));
    tree_->setColumnCount(kColumns);
    tree_->setHeaderLabels({tr("Level"), tr("Name"), tr("Solved"), tr("Best moves"), tr("Best time")});
    tree_->setRootIsDecorated(false);
    tree_->setUniformRowHeights(true);
    tree_->setAllColumnsShowFocus(true);
    // The side of a board picture, 15 cells as in BoardThumbnails::side(): 45 pixels at zoom 1.
    // The rows' pictures should be made with the same cellPixels, or the icons will not match this
    // size.
    const int side = 15 * cellPixels(zoom);
    tree_->setIconSize(QSize(side, side));
    QTreeWidgetItem* current = nullptr;
    QList<QTreeWidgetItem*> items;
    for (const LevelListRow& row : data_.rows) {
        auto* item = new QTreeWidgetItem;
        item->setText(kNumber, QString::number(row.number));
        // The number is kept as data as well as text, so that selectedRow need not parse what is
        // shown.
        item->setData(kNumber, Qt::UserRole, row.number);
        item->setTextAlignment(kNumber, Qt::AlignRight | Qt::AlignVCenter);
        if (row.reached) {
            item->setIcon(kName, QIcon(QPixmap::fromImage(row.picture)));
            item->setText(kName, row.name);
            item->setText(kSolved, row.solved ? QStringLiteral("\u2713") : QString());
            item->setTextAlignment(kSolved, Qt::AlignCenter);
            item->setText(kMoves, row.moves);
            item->setText(kTime, row.time);
        } else {
            // Locked: the set's passwords are its designer's gate.
            item->setFlags(Qt::NoItemFlags);
            // The tooltip hangs on the number, the only cell of a locked row with text.
            item->setToolTip(kNumber, tr("Not reached yet"));
        }
        if (row.inPlay) {
            QFont bold = f;
            bold.setBold(true);
            for (int c = 0; c < kColumns; ++c) item->setFont(c, bold);
            current = item;
        }
        items.append(item);
    }
    tree_->addTopLevelItems(items);

    detail_->setObjectName(QStringLiteral("levelDetail"));
    detail_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox;
    play_ = buttons->addButton(tr("Play"), QDialogButtonBox::AcceptRole);
    play_->setObjectName(QStringLiteral("playButton"));
    next_ = buttons->addButton(tr("Next Unsolved"), QDialogButtonBox::ActionRole);
    next_->setObjectName(QStringLiteral("nextUnsolvedButton"));
    watch_ = buttons->addButton(tr("Watch Best"), QDialogButtonBox::ActionRole);
    watch_->setObjectName(QStringLiteral("watchButton"));
    buttons->addButton(QDialogButtonBox::Close);
    play_->setDefault(true);
    // nextUnsolved gives 0 when there is no level to go to.
    next_->setEnabled(nextUnsolved(data_) != 0);

    connect(play_, &QPushButton::clicked, this, [this] {
        if (const LevelListRow* row = selectedRow()) play(row->number);
    });
    connect(next_, &QPushButton::clicked, this, [this] { play(nextUnsolved(data_)); });
    // The row is checked again at the click, and the run is stored before accept() closes the
    // dialog.
    connect(watch_, &QPushButton::clicked, this, [this] {
        if (const LevelListRow* row = selectedRow(); row && !row->run.isEmpty()) {
            chosenRun_ = row->run;
            accept();
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating a row goes through the button, because click() does nothing while the button is
    // disabled: a row that may not be played cannot be started this way either.
    connect(tree_, &QTreeWidget::itemActivated, this, [this] { play_->click(); });
    connect(tree_, &QTreeWidget::currentItemChanged, this, &LevelListDialog::showSelection);

    auto* column = new QVBoxLayout(this);
    column->addWidget(heading);
    column->addWidget(tree_, 1);
    column->addWidget(detail_);
    column->addWidget(buttons);

    // Each column as wide as its heading and its widest text in bold, of
    // every row (a list measures only the rows it shows).
    QFont bold = f;
    bold.setBold(true);
    const QFontMetrics plain(f), heavy(bold);
    // Room at both sides of a cell's text: the style's focus margin twice and two average
    // characters.
    const int pad = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree_) + plain.averageCharWidth() * 2;
    tree_->header()->setStretchLastSection(false);
    // The window's width is summed up as the columns are measured, starting with the frame and the
    // scroll bar, so that the columns fit without scrolling sideways.
    int width = tree_->frameWidth() * 2 + tree_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < kColumns; ++c) {
        int most = plain.horizontalAdvance(tree_->headerItem()->text(c));
        // Measured in bold for each row, as the row in play is drawn in bold. The name column adds
        // the picture's side and a small gap.
        for (const QTreeWidgetItem* item : items)
            most = qMax(most, heavy.horizontalAdvance(item->text(c)) + (c == kName ? side + plain.averageCharWidth() : 0));
        tree_->header()->resizeSection(c, most + pad);
        width += most + pad;
    }
    // Set only after the widths are summed: from here on the name column takes whatever width the
    // window has to spare.
    tree_->header()->setSectionResizeMode(kName, QHeaderView::Stretch);

    if (current) tree_->setCurrentItem(current);
    // Selecting a row already calls this through the signal, but with no row in play nothing is
    // selected, and the buttons and detail must still be set.
    showSelection();
    tree_->setFocus();

    // Over the main window, at least as large as it, whole on the screen.
    const QMargins m = column->contentsMargins();
    // Height for about twelve rows of pictures, plus the heading, detail and buttons: at zoom 1,
    // 12 * 49 + 200 = 788.
    QSize want(width + m.left() + m.right(), 12 * (side + 4) + 200 * textScale(zoom));
    QWidget* over = parent && parent->isVisible() ? parent->window() : nullptr;
    if (over) want = want.expandedTo(over->frameGeometry().size());
    const QRect room = (over ? over->screen() : screen())->availableGeometry();
    // At most nine tenths of the screen, but never below the minimum size, which is applied last
    // and so wins.
    want = want.boundedTo(room.size() * 9 / 10).expandedTo(minimumSizeHint());
    QRect placed(QPoint(), want);
    placed.moveCenter(over ? over->frameGeometry().center() : room.center());
    // Centred first, then pushed back inside the screen. The qMax keeps the upper bound from
    // falling below the lower one when the window is larger than the room; the left and top edges
    // then stay visible.
    placed.moveLeft(qBound(room.left(), placed.left(), qMax(room.left(), room.right() - placed.width())));
    placed.moveTop(qBound(room.top(), placed.top(), qMax(room.top(), room.bottom() - placed.height())));
    setGeometry(placed);
}

const LevelListRow* LevelListDialog::selectedRow() const
{
    const QTreeWidgetItem* item = tree_->currentItem();
    // Locked rows have no item flags, so they count as no selection. The pointer returned goes
    // into data_ and lives as long as the dialog.
    if (!item || !(item->flags() & Qt::ItemIsEnabled)) return nullptr;
    return &data_.rows[static_cast<std::size_t>(item->data(kNumber, Qt::UserRole).toInt() - 1)];
}

void LevelListDialog::showSelection()
{
    const LevelListRow* row = selectedRow();
    // A level whose name leads to another level cannot be played from here, but its best run can
    // still be watched.
    play_->setEnabled(row && !row->sharesNameWith);
    watch_->setEnabled(row && !row->run.isEmpty());
    if (!row) {
        detail_->setText(tr("Levels not yet reached are locked: win the levels before them, or type their "
                            "password."));
        return;
    }
    QString text = row->detail.isEmpty() ? tr("Not played yet.") : row->detail;
    if (row->sharesNameWith)
        text += QLatin1Char(' ') + tr("Level %1 has the same name, so its password, and this list, lead there.")
                                       .arg(row->sharesNameWith);
    detail_->setText(text);
}

void LevelListDialog::play(int level)
{
    // Next Unsolved may pass 0, which must not close the dialog.
    if (level <= 0) return;
    chosenLevel_ = level;
    accept();
}
