// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/qt/file_control.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include "editor/level_set_file.h"
#include "editor/level_set_writer.h"
#include "editor/save_file.h"
#include "language/translated.h"

namespace {

// Opens, saves and watches one level set file and keeps a recovery copy of its unsaved edits.
// Opening, saving, starting anew and recovering all end in follow, which sets the path, the bytes
// known to be on disk and the file watch together. Those bytes are the yardstick for every later
// check of the disk. Edits only raise a stale flag; a timer turns it into a recovery write.
// Questions about paths and disk changes go through replaceable callbacks set up in the
// constructor.
const QString kRecentKey = QStringLiteral("recentFiles");

// The open and save dialogs' filters.
QString filter()
{
    return FileControl::tr("Level sets (*.txt);;All files (*)");
}

}  // namespace

FileControl::FileControl(LevelSetDocument& document, QWidget* window)
    : QObject(window),
      document_(document),
      window_(window),
      watcher_(new QFileSystemWatcher(this)),
      recovery_(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("recovery"))),
      recoveryTimer_(new QTimer(this))
{
    // The listener only raises a flag, so a burst of edits costs at most one recovery write per
    // timer tick, made in keepRecovery.
    document_.listen([this](const StoreChange&) { recoveryStale_ = true; });
    recoveryTimer_->setInterval(kRecoveryMs);
    connect(recoveryTimer_, &QTimer::timeout, this, &FileControl::keepRecovery);
    recoveryTimer_->start();
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &FileControl::checkDisk);
    // True always means the choice that overwrites something: the edits on a reload, the other
    // program's file on a save. The other button is the default, and closing the box counts as
    // that one too, so a stray Enter or Escape loses nothing.
    askAboutDisk = [this](DiskQuestion question) {
        if (question == DiskQuestion::Removed) {
            QMessageBox box(QMessageBox::Warning, tr("File Removed from Disk"),
                            tr("\"%1\" is no longer on disk: another program has removed or renamed it.").arg(fileName()),
                            QMessageBox::Ok, window_);
            box.setInformativeText(tr("The levels shown are kept as unsaved edits: save them to write the file again."));
            box.exec();
            return false;
        }
        QMessageBox box(QMessageBox::Warning, tr("File Changed on Disk"),
                        tr("Another program has changed \"%1\" since the editor last read or saved it.").arg(fileName()),
                        QMessageBox::NoButton, window_);
        QPushButton* yes = nullptr;
        if (question == DiskQuestion::WhileEditing) {
            box.setInformativeText(document_.isModified()
                                       ? tr("Reload it, and lose the edits not yet saved, or keep editing yours?")
                                       : tr("Reload it, or keep the levels shown?"));
            yes = box.addButton(tr("&Reload"), QMessageBox::DestructiveRole);
            box.setDefaultButton(box.addButton(tr("&Keep Mine"), QMessageBox::RejectRole));
        } else {
            box.setInformativeText(tr("Save over the other program's changes?"));
            yes = box.addButton(tr("&Save Over Them"), QMessageBox::DestructiveRole);
            box.setDefaultButton(box.addButton(QMessageBox::Cancel));
        }
        box.exec();
        return box.clickedButton() == yes;
    };
    askOpenPath = [this] {
        const QString folder = path_.isEmpty() ? QDir::homePath() : QFileInfo(path_).absolutePath();
        return QFileDialog::getOpenFileName(window_, tr("Open Level Set"), folder, filter());
    };
    // Built as an object rather than through the static helper because the default suffix has to
    // be set: typing "caves" gives "caves.txt". Cancelling gives an empty string, which saveAs
    // takes as no.
    askSavePath = [this](const QString& suggested) {
        QFileDialog dialog(window_, tr("Save Level Set As"), suggested, filter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
}

QString FileControl::fileName() const
{
    return path_.isEmpty() ? tr("Untitled.txt") : QFileInfo(path_).fileName();
}

// The Save branch passes on the result of save(), so a cancelled Save As dialog or a failed write
// also stops whatever was about to drop the set.
bool FileControl::maybeSave()
{
    if (!document_.isModified()) return true;
    QMessageBox box(QMessageBox::Warning, tr("Unsaved Changes"),
                    tr("The level set \"%1\" has changes that are not saved.").arg(fileName()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window_);
    box.setInformativeText(tr("Save them before going on?"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save: return save();
    case QMessageBox::Discard: dropRecovery(); return true;
    default: return false;
    }
}

bool FileControl::newSet()
{
    if (!maybeSave()) return false;
    document_.startNew();
    // An empty path means no file is watched or compared, and the next save() goes to Save As.
    follow({}, {});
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

// Does not ask about unsaved edits: callers do that first, as open() does with maybeSave and
// checkDisk does with its reload question. A file that cannot be read leaves the current set, path
// and watch untouched.
bool FileControl::openPath(const QString& path)
{
    const std::string file = QDir::toNativeSeparators(path).toStdString();
    OpenedSet opened = openLevelSet(file);
    if (opened.read.problem != LevelSetRead::Problem::None) {
        // The game's own words for a file it would refuse; nothing is opened.
        QMessageBox::warning(window_, tr("Cannot Open"),
                             translated(problemMessage(file, opened.read)));
        return false;
    }
    document_.load(std::move(opened.set));
    // Copied before the next line moves the bytes away: one copy stays as the bytes read, the
    // other becomes the disk state that later checks compare with.
    readBytes_ = opened.bytes;
    follow(QFileInfo(path).absoluteFilePath(), std::move(opened.bytes));
    // Uses path_, which follow has just made absolute, so a file opened once by a relative and
    // once by an absolute path takes one place in the list.
    remember(path_);
    emit setReplaced();
    emit titleChanged();
    if (opened.read.tooManyLevels)
        QMessageBox::information(window_, tr("Too Many Levels"),
                                 translated(tooManyLevelsMessage(file)) +
                                     QLatin1Char(' ') + tr("Saving keeps only these 100."));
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
    // Asks only when writing over the file being edited. A new path from Save As skips this, and
    // so does a file that no longer exists, which is simply written again. An earlier "Keep Mine"
    // asks again without reading the disk.
    if (path == path_ && QFileInfo::exists(path) && (keptOverChange_ || changedOnDisk()) &&
        !askAboutDisk(DiskQuestion::BeforeSaving))
        return false;
    LevelSet contents = document_.contents();
    const WrittenSet written = writeLevelSet(contents);
    if (const std::string why = saveAtomically(path.toStdString(), written.bytes); !why.empty()) {
        QMessageBox::critical(window_, tr("Cannot Save"),
                              tr("The level set could not be saved as \"%1\": %2.\n\n"
                                 "Nothing was written, and your edits are kept.")
                                  .arg(QDir::toNativeSeparators(path), QString::fromStdString(why)));
        return false;
    }
    // The writer reports which encoding it really used. When it had to leave Windows-1252, the
    // document's format follows, so that it matches the file just written.
    if (contents.format.windows1252 && !written.windows1252) {
        contents.format.windows1252 = false;
        emit status(tr("Saved in UTF-8: a name or message no longer fits Windows-1252."));
    } else {
        emit status(tr("Saved %1.").arg(QDir::toNativeSeparators(path)));
    }
    document_.setFormat(contents.format);
    document_.markSaved();
    // Records the written bytes as the disk state, so the watcher's signal for the editor's own
    // save finds no difference and asks nothing.
    follow(path, written.bytes);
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

// Moves a path already listed to the front instead of listing it twice. With eight entries kept, a
// ninth file pushes out the one used longest ago.
void FileControl::remember(const QString& path)
{
    QStringList files = recentFiles();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentFiles) files.removeLast();
    QSettings().setValue(kRecentKey, files);
}

void FileControl::follow(const QString& path, std::string bytes)
{
    // The old path must leave the watcher before path_ is overwritten, or its changes would go on
    // raising signals for a file no longer edited.
    if (!path_.isEmpty()) watcher_->removePath(path_);
    path_ = path;
    diskBytes_ = std::move(bytes);
    keptOverChange_ = removedFromDisk_ = false;
    if (!path_.isEmpty()) watcher_->addPath(path_);
    // What the file holds is all there is to keep.
    dropRecovery();
    // Loading or starting a set may have raised the flag through the listener; it is cleared last
    // because the document now matches its source.
    recoveryStale_ = false;
}

// Compares whole contents, not times, so a file rewritten with the same bytes counts as unchanged.
// One that cannot be read counts as changed, which is how checkDisk comes to notice a removal.
bool FileControl::changedOnDisk() const
{
    if (path_.isEmpty()) return false;
    const FileBytes now = readFileBytes(QDir::toNativeSeparators(path_).toStdString());
    return now.problem != LevelSetRead::Problem::None || now.bytes != diskBytes_;
}

void FileControl::checkDisk()
{
    // A file replaced whole (as saving does) is watched anew.
    if (!path_.isEmpty() && !watcher_->files().contains(path_) && QFileInfo::exists(path_)) watcher_->addPath(path_);
    // One question at a time, however often the file changes meanwhile.
    if (askingAboutDisk_ || keptOverChange_ || !changedOnDisk()) return;
    if (!path_.isEmpty() && !QFileInfo::exists(path_)) {
        // A program that writes a file anew may take it away for a moment:
        // it is gone only when it is still gone a little later.
        QTimer::singleShot(kGoneMs, this, [this] {
            // Back within the delay: checkDisk starts over, watches the new file and compares its
            // contents.
            if (path_.isEmpty() || QFileInfo::exists(path_)) {
                checkDisk();
                return;
            }
            // Tested again because other signals may have been handled during the delay.
            // removedFromDisk_ keeps the removal from being announced twice; follow clears it.
            if (askingAboutDisk_ || keptOverChange_ || removedFromDisk_) return;
            removedFromDisk_ = true;
            askingAboutDisk_ = true;
            askAboutDisk(DiskQuestion::Removed);
            askingAboutDisk_ = false;
            // The levels shown are all there is of the set now.
            document_.markUnsaved();
            emit titleChanged();
        });
        return;
    }
    // Raised before the call because a message box runs its own event loop, in which further
    // change signals can arrive and re-enter checkDisk.
    askingAboutDisk_ = true;
    const bool reload = askAboutDisk(DiskQuestion::WhileEditing);
    askingAboutDisk_ = false;
    if (reload) {
        // Passes a copy, since openPath takes a reference and path_ itself is assigned while it
        // runs.
        openPath(QString(path_));
    } else {
        // Silences further questions while editing; saveTo sees the flag and asks before writing.
        // Only follow clears it, after a save or when another set takes over.
        keptOverChange_ = true;
    }
}

void FileControl::keepRecovery()
{
    if (!document_.isModified()) {
        dropRecovery();
        return;
    }
    // Skips the write only when nothing changed since the last one and the store still holds it.
    if (!recoveryStale_ && recovery_.holdsEdits()) return;
    if (const std::string why = recovery_.write(writeLevelSet(document_.contents()).bytes, path_); !why.empty()) {
        emit status(tr("The unsaved edits could not be kept for recovery: %1").arg(QString::fromStdString(why)));
        // Returns with the flag as it was, so stale edits are tried again at the next tick.
        return;
    }
    recoveryStale_ = false;
}

// "Later" and a cancelled maybeSave both return before the kept edits are taken, so they can be
// offered again. Only "Discard Them" removes them unopened.
bool FileControl::offerRecovery()
{
    const std::vector<RecoveryStore::LeftBehind> left = recovery_.leftBehind();
    if (left.empty()) return false;
    const RecoveryStore::LeftBehind& newest = left.front();
    const QString name = newest.originalPath.isEmpty() ? tr("a new level set") : QStringLiteral("\"%1\"").arg(newest.originalPath);
    QMessageBox box(QMessageBox::Question, tr("Recover Unsaved Edits"),
                    tr("The editor ended before the edits to %1 were saved. They were kept at %2.")
                        .arg(name, QLocale().toString(newest.written, QLocale::ShortFormat)),
                    QMessageBox::NoButton, window_);
    box.setInformativeText(tr("Recover them? They open as unsaved edits; the file itself is as it was."));
    QPushButton* recover = box.addButton(tr("&Recover"), QMessageBox::AcceptRole);
    QPushButton* drop = box.addButton(tr("&Discard Them"), QMessageBox::DestructiveRole);
    box.addButton(tr("&Later"), QMessageBox::RejectRole);
    box.setDefaultButton(recover);
    box.exec();
    if (box.clickedButton() == drop) RecoveryStore::remove(newest);
    if (box.clickedButton() != recover) return false;
    if (!maybeSave()) return false;
    OpenedSet edits = levelSetFromBytes(RecoveryStore::take(newest));
    if (edits.read.problem != LevelSetRead::Problem::None) return false;
    // The file as it is now is what the edits are unsaved against.
    const FileBytes disk = readFileBytes(QDir::toNativeSeparators(newest.originalPath).toStdString());
    document_.load(std::move(edits.set));
    readBytes_.clear();
    // When the original file cannot be read, the edits open as an untitled set, and saving them
    // asks for a path.
    follow(newest.originalPath.isEmpty() || disk.problem != LevelSetRead::Problem::None ? QString() : newest.originalPath,
           disk.bytes);
    // The order matters: follow has just discarded the recovery file and cleared the flag, and
    // keepRecovery writes only for a modified document. Marking it unsaved and stale first gets
    // the recovered edits back on disk at once, not at the next tick.
    document_.markUnsaved();
    recoveryStale_ = true;
    keepRecovery();
    emit setReplaced();
    emit titleChanged();
    return true;
}
