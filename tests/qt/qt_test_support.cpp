#include "tests/qt/qt_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>

void writeLevelSet(const QString& path, const std::vector<FixtureLevel>& levels)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    std::string text;
    for (const FixtureLevel& level : levels) {
        std::array<std::string, 2> layers{std::string(), std::string()};
        std::array<std::string, 225> floor, object;
        floor.fill("21");
        object.fill("00");
        for (const auto& [cell, code] : level.floors) floor[cell] = code;
        for (const auto& [cell, code] : level.objects) object[cell] = code;
        text += "\"" + level.msg + "\"\r\n\"" + level.name + "\"\r\n";
        for (const auto* layer : {&floor, &object})
            for (int row = 0; row < 15; ++row) {
                for (int col = 0; col < 15; ++col) text += (*layer)[row * 15 + col];
                text += "\r\n";
            }
    }
    file.write(text.data(), static_cast<qint64>(text.size()));
}

GameInWindows::GameInWindows()
{
    view.chooseFile = [this](QWidget*, const QString& folder, const QStringList& filters) {
        ++dialogs;
        dialogFolder = folder;
        dialogFilters = filters;
        return files.isEmpty() ? QString() : files.takeFirst();
    };
    view.drive(game);
}

QString GameInWindows::levelSet(const QString& fileName, const std::vector<FixtureLevel>& levels)
{
    const QString path = dir.filePath(fileName);
    writeLevelSet(path, levels);
    return path;
}

void GameInWindows::startWith(const QString& path)
{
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
        poll->stop();
        poll->deleteLater();
        if (inspect) inspect(box);
        if (auto* dialog = qobject_cast<QDialog*>(box)) accept ? dialog->accept() : dialog->reject();
    });
    poll->start();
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
    return condition();
}

int runUntilGameEnds(int timeoutMs)
{
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(99);
    });
    watchdog.start(timeoutMs);
    const int code = QCoreApplication::exec();
    if (timedOut) qWarning("the game did not end within %d ms", timeoutMs);
    return code;
}
