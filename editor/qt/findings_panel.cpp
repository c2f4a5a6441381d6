// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/qt/findings_panel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "language/translated.h"

namespace {

// Lists the checker's findings and the proof findings in one table, with a summary above and one
// finding written out below. Each source is stored by itself, and a change to either rebuilds the
// whole table through refresh. Rows and findings_ share one order, so a row's index leads back to
// its finding when it is chosen.
QColor severityColour(Severity severity)
{
    switch (severity) {
    case Severity::Error: return QColor(0xB0, 0x00, 0x00);
    case Severity::Warning: return QColor(0xA0, 0x60, 0x00);
    case Severity::Note: break;
    }
    return QColor(0x50, 0x50, 0x50);
}


}  // namespace

FindingsPanel::FindingsPanel(QWidget* parent)
    : QWidget(parent), list_(new QTreeWidget(this)), summary_(new QLabel(this)), detail_(new QLabel(this))
{
    list_->setObjectName(QStringLiteral("findings"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setHeaderLabels({tr("Severity"), tr("Level"), tr("Where"), tr("Finding")});
    list_->header()->setStretchLastSection(true);
    summary_->setObjectName(QStringLiteral("findingsSummary"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(summary_);
    layout->addWidget(list_, 1);
    detail_->setObjectName(QStringLiteral("findingDetail"));
    detail_->setWordWrap(true);
    detail_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(detail_);
    // The row index is used directly as an index into findings_, so the list must stay in the
    // order refresh filled it; sorting the rows would announce the wrong finding. The item is null
    // when nothing is current any more.
    connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item) return;
        showDetail(item);
        const int index = list_->indexOfTopLevelItem(item);
        if (index >= 0 && index < static_cast<int>(findings_.size())) emit chosen(findings_[static_cast<std::size_t>(index)]);
    });
}

void FindingsPanel::showCheck(const LevelSetCheck& check)
{
    check_ = check;
    refresh();
}

void FindingsPanel::showProofFindings(std::vector<Finding> findings)
{
    proofFindings_ = std::move(findings);
    refresh();
}

void FindingsPanel::refresh()
{
    // Checker findings come first: with three of them and two from a proof, row 3 is the first
    // proof finding.
    findings_ = check_.findings;
    findings_.insert(findings_.end(), proofFindings_.begin(), proofFindings_.end());
    list_->clear();
    int counts[3] = {0, 0, 0};
    QList<QTreeWidgetItem*> items;
    for (const Finding& f : findings_) {
        // The severity's numeric value picks the counter, so Error, Warning and Note must stay 0,
        // 1 and 2 to match the summary below.
        ++counts[static_cast<int>(f.severity)];
        const QString layer = f.layer == Layer::Floor ? tr("floor") : tr("objects");
        QString where;
        // Goes from the most exact place to the least. A negative row or column means none is
        // given, while 0 is a real one: floor with row 4 and column -1 reads "floor, row 4".
        if (f.layer && f.row >= 0 && f.column >= 0) where = tr("%1, row %2, column %3").arg(layer).arg(f.row).arg(f.column);
        else if (f.layer && f.row >= 0) where = tr("%1, row %2").arg(layer).arg(f.row);
        else if (f.layer) where = layer;
        else if (f.column >= 0) where = tr("column %1").arg(f.column);
        // A finding about the file as a whole has no level to point at: the
        // place in its text is where to mend it (a lost quote, items left over).
        if (f.level == 0 && f.line > 0)
            where = f.lineColumn > 0 ? tr("line %1, column %2").arg(f.line).arg(f.lineColumn) : tr("line %1").arg(f.line);
        const QString level = f.level > 0 ? tr("%1. %2").arg(f.level).arg(QString::fromStdString(f.levelName))
                                          : tr("the file");
        const QString text = translated(f.text);
        auto* item = new QTreeWidgetItem({translated(severityName(f.severity)), level, where, text});
        item->setForeground(0, severityColour(f.severity));
        item->setToolTip(3, text);
        items << item;
    }
    list_->addTopLevelItems(items);
    for (int column = 0; column < 3; ++column) list_->resizeColumnToContents(column);
    // Shows the first finding without making its row current, so a recheck during editing does not
    // emit chosen and move the designer elsewhere.
    showDetail(items.isEmpty() ? nullptr : items.front());
    const auto counted = [](int n, const QString& none, const QString& one, const QString& many) {
        return n == 0 ? none : n == 1 ? one : many.arg(n);
    };
    const QString errors = counted(counts[0], tr("no errors"), tr("1 error"), tr("%1 errors"));
    const QString warnings = counted(counts[1], tr("no warnings"), tr("1 warning"), tr("%1 warnings"));
    const QString notes = counted(counts[2], tr("no notes"), tr("1 note"), tr("%1 notes"));
    summary_->setText(tr("%1, %2, %3").arg(errors, warnings, notes));
}

QString FindingsPanel::summary() const
{
    return summary_->text();
}

// Builds the text from the row's own cells, leaving out an empty place. All parts go into one arg
// call, so a "%1" inside a level name or finding is not taken for a placeholder.
void FindingsPanel::showDetail(const QTreeWidgetItem* item)
{
    detail_->setVisible(item != nullptr);
    if (!item) return;
    const QString where = item->text(2);
    detail_->setText(where.isEmpty() ? tr("%1: %2").arg(item->text(1), item->text(3))
                                     : tr("%1, %2: %3").arg(item->text(1), where, item->text(3)));
}

QString FindingsPanel::detail() const
{
    // isHidden reports only an explicit hide, so the text can be read even before the window is
    // shown.
    return detail_->isHidden() ? QString() : detail_->text();
}
