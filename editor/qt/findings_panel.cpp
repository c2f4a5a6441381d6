// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/qt/findings_panel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QColor severityColour(Severity severity)
{
    switch (severity) {
    case Severity::Error: return QColor(0xB0, 0x00, 0x00);
    case Severity::Warning: return QColor(0xA0, 0x60, 0x00);
    case Severity::Note: break;
    }
    return QColor(0x50, 0x50, 0x50);
}

QString counted(int n, const char* one, const char* many)
{
    if (n == 0) return QStringLiteral("no %1").arg(QLatin1String(many));
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

}  // namespace

FindingsPanel::FindingsPanel(QWidget* parent) : QWidget(parent), list_(new QTreeWidget(this)), summary_(new QLabel(this))
{
    list_->setObjectName(QStringLiteral("findings"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setHeaderLabels({QStringLiteral("Severity"), QStringLiteral("Level"), QStringLiteral("Where"),
                            QStringLiteral("Finding")});
    list_->header()->setStretchLastSection(true);
    summary_->setObjectName(QStringLiteral("findingsSummary"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(summary_);
    layout->addWidget(list_, 1);
    connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item) return;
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
    findings_ = check_.findings;
    findings_.insert(findings_.end(), proofFindings_.begin(), proofFindings_.end());
    list_->clear();
    int counts[3] = {0, 0, 0};
    QList<QTreeWidgetItem*> items;
    for (const Finding& f : findings_) {
        ++counts[static_cast<int>(f.severity)];
        QString where;
        if (f.layer) where = f.layer == Layer::Floor ? QStringLiteral("floor") : QStringLiteral("objects");
        if (f.row >= 0) where += QStringLiteral(", row %1").arg(f.row);
        if (f.column >= 0) where += QStringLiteral(", column %1").arg(f.column);
        // A finding about the file as a whole has no level to point at: the
        // place in its text is where to mend it (a lost quote, items left over).
        if (f.level == 0 && f.line > 0) {
            where = QStringLiteral("line %1").arg(f.line);
            if (f.lineColumn > 0) where += QStringLiteral(", column %1").arg(f.lineColumn);
        }
        const QString level = f.level > 0 ? QStringLiteral("%1. %2").arg(f.level).arg(QString::fromStdString(f.levelName))
                                          : QStringLiteral("the file");
        auto* item = new QTreeWidgetItem({QString::fromLatin1(severityName(f.severity)), level, where,
                                          QString::fromStdString(f.text)});
        item->setForeground(0, severityColour(f.severity));
        item->setToolTip(3, QString::fromStdString(f.text));
        items << item;
    }
    list_->addTopLevelItems(items);
    for (int column = 0; column < 3; ++column) list_->resizeColumnToContents(column);
    summary_->setText(QStringLiteral("%1, %2, %3")
                          .arg(counted(counts[0], "error", "errors"), counted(counts[1], "warning", "warnings"),
                               counted(counts[2], "note", "notes")));
}

QString FindingsPanel::summary() const
{
    return summary_->text();
}
