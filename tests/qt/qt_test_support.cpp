// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "tests/qt/qt_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <QTimer>

// Lets a test drive windows that block until answered. A level set is written to disk, its path
// queued, and the file chooser hook hands that path to the game. Modal boxes are answered by a
// timer armed beforehand, since the call that opens one returns only once it closes. The waiting
// helpers run a real event loop, so timers go on firing meanwhile.
void writeLevelSet(const QString& path, const std::vector<TestLevel>& levels)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const std::string text = levelSetText(levels);
    file.write(text.data(), static_cast<qint64>(text.size()));
}

GameInWindows::GameInWindows()
{
    view.chooseFile = [this](QWidget*, const QString& start, const QStringList& filters) {
        ++dialogs;
        dialogStart = start;
        dialogFilters = filters;
        return files.isEmpty() ? QString() : files.takeFirst();
    };
    view.drive(game);
}

QString GameInWindows::levelSet(const QString& fileName, const std::vector<TestLevel>& levels)
{
    const QString path = dir.filePath(fileName);
    writeLevelSet(path, levels);
    return path;
}

void GameInWindows::startWith(const QString& path)
{
    // Queued before the start, whose file chooser takes the front entry; an empty queue would
    // answer like a cancel.
    files << path;
    view.start(game);
}

void answerNextBox(std::function<void(QWidget*)> inspect, bool accept)
{
    // Polls from the box's own event loop, so it finds the box once open.
    QTimer* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, inspect, accept] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        // Stopped before `inspect`, which may run an event loop of its own (as waitUntil does) and
        // would let this timer fire again on the same box.
        poll->stop();
        poll->deleteLater();
        if (inspect) inspect(box);
        // `inspect` may have answered the box itself, with a button of its own.
        if (auto* dialog = qobject_cast<QDialog*>(box); dialog && dialog->isVisible())
            accept ? dialog->accept() : dialog->reject();
    });
    poll->start();
}

bool filledFlat(QWidget* widget, const QColor& colour)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    const int w = widget->width();
    const int h = widget->height();
    // Takes widget coordinates to image pixels: at a ratio of 2, (3, 3) reads pixel (6, 6).
    const auto at = [&](int x, int y) { return QColor(image.pixel(int(x * ratio), int(y * ratio))); };
    for (int x = 3; x < w - 3; ++x)
        if (at(x, 3) != colour || at(x, h - 4) != colour) return false;
    for (int y = 3; y < h - 3; ++y)
        if (at(3, y) != colour || at(w - 4, y) != colour) return false;
    return true;
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition()) loop.quit();
    });
    check.start(0);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    // Asked afresh, so a condition that comes true just as time runs out still counts.
    return condition();
}

int runUntilGameEnds(int timeoutMs)
{
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        // Ends the exec() below, so on a timeout the caller gets 99.
        QCoreApplication::exit(99);
    });
    watchdog.start(timeoutMs);
    const int code = QCoreApplication::exec();
    if (timedOut) qWarning("the game did not end within %d ms", timeoutMs);
    return code;
}
