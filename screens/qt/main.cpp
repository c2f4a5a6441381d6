// Brimvale: the game in its windows.
#include <QApplication>
#include <QTimer>

#include "screens/game_events.h"
#include "screens/qt/pictures.h"
#include "screens/qt/qt_view.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The game alone decides when it ends (the file dialog at start-up is
    // the only window for a while).
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(gameIcon());

    QtView view;
    ClockRandom random;
    Game game(view, random);
    view.drive(game);
    // Started from inside the event loop, so that ending the game at once
    // (the file dialog cancelled) leaves the loop.
    QTimer::singleShot(0, &app, [&] { view.start(game); });
    return app.exec();
}
