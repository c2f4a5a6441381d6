// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/level_file_dialog.h"

#include <memory>

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>

namespace {

// Room for the name column and the sidebar beside the detail columns.
constexpr int kPreferredWidth = 700;
constexpr int kPreferredHeight = 440;

void fitDetailColumns(QFileDialog& dialog)
{
    // Qt's own dialog shows its files in a tree view; a native one has none.
    auto* tree = dialog.findChild<QTreeView*>();
    if (!tree) return;
    // Every column as wide as what it shows; a screen too small for them all
    // scrolls the list sideways.
    QHeaderView* header = tree->header();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(false);
}

// Qt's file dialog writes its last folder and view to a settings file of
// its own as it closes (QtProject.conf in the user's configuration folder).
// The game writes no file but its own: the dialog closes while the user's
// settings folder points where no file can be made (a folder inside a
// device), so that it writes nothing at all.
struct DialogClosedUnwritten {
    void operator()(QFileDialog* dialog) const
    {
        const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null/unwritten"));
        delete dialog;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userFolder);
    }
};

}  // namespace

QString chooseLevelFile(QWidget* parent, const QString& start, const QStringList& filters)
{
    const QFileInfo startInfo(start);
    const std::unique_ptr<QFileDialog, DialogClosedUnwritten> shown(
        new QFileDialog(parent, QString(), startInfo.isFile() ? startInfo.path() : start));
    QFileDialog& dialog = *shown;
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    fitDetailColumns(dialog);
    if (startInfo.isFile()) dialog.selectFile(startInfo.fileName());

    QWidget* over = parent && parent->isVisible() ? parent : nullptr;
    const QScreen* screen = over ? over->screen() : dialog.screen();
    const QRect room = screen->availableGeometry();
    const QSize size = QSize(kPreferredWidth, kPreferredHeight)
                           .boundedTo(room.size() * 9 / 10)
                           .expandedTo(dialog.minimumSizeHint());
    QRect placed(QPoint(), size);
    placed.moveCenter(over ? over->frameGeometry().center() : room.center());
    // Kept whole on the screen, even beside a window near its edge.
    placed.moveLeft(qBound(room.left(), placed.left(), qMax(room.left(), room.right() - placed.width())));
    placed.moveTop(qBound(room.top(), placed.top(), qMax(room.top(), room.bottom() - placed.height())));
    dialog.setGeometry(placed);

    if (dialog.exec() != QDialog::Accepted) return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}
