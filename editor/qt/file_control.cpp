/*
 * Keeps one document tied to the path it came from. New and Open first pass maybeSave, then
 * replace the document, the path and the read bytes together before setReplaced is emitted. Save
 * and Save As both end in saveTo, which changes the document's state and the path only after the
 * file is written. A path opened or saved goes to the front of the recent list, which is kept in
 * QSettings.
 */
#include "editor/qt/file_control.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include "editor/level_set_file.h"
#include "editor/level_set_writer.h"
#include "editor/save_file.h"

namespace {

const QString kFilter = QStringLiteral("Level sets (*.txt);;All files (*)");
const QString kRecentKey = QStringLiteral("recentFiles");

}  // namespace

FileControl::FileControl(LevelSetDocument& document, QWidget* window)
    : QObject(window), document_(document), window_(window)
{
    askOpenPath = [this] {
        const QString folder = path_.isEmpty() ? QDir::homePath() : QFileInfo(path_).absolutePath();
        return QFileDialog::getOpenFileName(window_, QStringLiteral("Open Level Set"), folder, kFilter);
    };
    askSavePath = [this](const QString& suggested) {
        // A dialog object is built because the default suffix has to be set on it: typing "caves"
        // then gives "caves.txt". A rejected dialog gives an empty path, which saveAs takes as
        // cancelled.
        QFileDialog dialog(window_, QStringLiteral("Save Level Set As"), suggested, kFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
}

QString FileControl::fileName() const
{
    return path_.isEmpty() ? QStringLiteral("Untitled.txt") : QFileInfo(path_).fileName();
}

bool FileControl::maybeSave()
{
    if (!document_.isModified()) return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Unsaved Changes"),
                    QStringLiteral("The level set \"%1\" has changes that are not saved.").arg(fileName()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window_);
    box.setInformativeText(QStringLiteral("Save them before going on?"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    // The save's own result is passed on: a failed write or a cancelled Save As returns false, so
    // the caller does not go on to drop the unsaved set.
    case QMessageBox::Save: return save();
    case QMessageBox::Discard: return true;
    default: return false;
    }
}

bool FileControl::newSet()
{
    if (!maybeSave()) return false;
    document_.startNew();
    path_.clear();
    readBytes_.clear();
    emit setReplaced();
    emit titleChanged();
    return true;
}

bool FileControl::open()
{
    if (!maybeSave()) return false;
    const QString path = askOpenPath();
    return !path.isEmpty() && openPath(path);
}

// Replaces the set without asking about unsaved changes, so a caller that does not come through
// open must settle that first. When the file is refused, the document, the path and the read bytes
// stay as they were.
bool FileControl::openPath(const QString& path)
{
    const std::string file = QDir::toNativeSeparators(path).toStdString();
    OpenedSet opened = openLevelSet(file);
    if (opened.read.problem != LevelSetRead::Problem::None) {
        // The game's own words for a file it would refuse; nothing is opened.
        QMessageBox::warning(window_, QStringLiteral("Cannot Open"),
                             QString::fromStdString(problemMessage(file, opened.read)));
        return false;
    }
    document_.load(std::move(opened.set));
    readBytes_ = std::move(opened.bytes);
    // The absolute form lets a file opened once by a relative and once by an absolute path share
    // one entry in the recent list.
    path_ = QFileInfo(path).absoluteFilePath();
    remember(path_);
    emit setReplaced();
    emit titleChanged();
    if (opened.read.tooManyLevels)
        QMessageBox::information(window_, QStringLiteral("Too Many Levels"),
                                 QString::fromStdString(tooManyLevelsMessage(file)) +
                                     QStringLiteral(" Saving keeps only these 100."));
    return true;
}

bool FileControl::save()
{
    return path_.isEmpty() ? saveAs() : saveTo(path_);
}

bool FileControl::saveAs()
{
    const QString suggested = path_.isEmpty() ? QDir::home().filePath(fileName()) : path_;
    const QString path = askSavePath(suggested);
    return !path.isEmpty() && saveTo(QFileInfo(path).absoluteFilePath());
}

bool FileControl::saveTo(const QString& path)
{
    LevelSet contents = document_.contents();
    const WrittenSet written = writeLevelSet(contents);
    // An empty string means success. On failure the method returns before the document or the path
    // is touched, so the set keeps its modified state.
    if (const std::string why = saveAtomically(path.toStdString(), written.bytes); !why.empty()) {
        QMessageBox::critical(window_, QStringLiteral("Cannot Save"),
                              QStringLiteral("The level set could not be saved as \"%1\": %2.\n\n"
                                             "Nothing was written, and your edits are kept.")
                                  .arg(QDir::toNativeSeparators(path), QString::fromStdString(why)));
        return false;
    }
    // The writer may have had to leave Windows-1252. The local copy's format is corrected here so
    // that setFormat gives the document the encoding really written.
    if (contents.format.windows1252 && !written.windows1252) {
        contents.format.windows1252 = false;
        emit status(QStringLiteral("Saved in UTF-8: a name or message no longer fits Windows-1252."));
    } else {
        emit status(QStringLiteral("Saved %1.").arg(QDir::toNativeSeparators(path)));
    }
    document_.setFormat(contents.format);
    document_.markSaved();
    path_ = path;
    remember(path_);
    emit titleChanged();
    return true;
}

QStringList FileControl::recentFiles() const
{
    return QSettings().value(kRecentKey).toStringList();
}

void FileControl::clearRecentFiles()
{
    QSettings().remove(kRecentKey);
}

// Moves the path to the front and removes any earlier entry for it, so that it is listed once.
// With eight other files listed, a ninth pushes out the one at the end.
void FileControl::remember(const QString& path)
{
    QStringList files = recentFiles();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentFiles) files.removeLast();
    QSettings().setValue(kRecentKey, files);
}
