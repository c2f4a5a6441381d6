// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The floor any Qt game stands on: one empty window and two idle 75 ms
// timers, measured beside the game by measure-game.sh.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(225, 250);
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.show();
    QTimer first;
    QTimer second;
    QObject::connect(&first, &QTimer::timeout, [] {});
    QObject::connect(&second, &QTimer::timeout, [] {});
    first.start(75);
    second.start(75);
    return app.exec();
}
