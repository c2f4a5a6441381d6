// Form1, the main window: the board under a menu bar. It turns key presses,
// menu commands and its closing into signals and knows no game rules.
#pragma once

#include <QMainWindow>

#include "screens/game_events.h"

class BoardWidget;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    BoardWidget* board() const { return board_; }

signals:
    // A key the game has a code for; a held key's auto-repeat is a press too.
    void keyPressed(int code);
    void menuChosen(MenuCommand command);
    void closeRequested();
    // The player clicked or activated the window while it was disabled
    // (the help is open).
    void disabledTouched();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void addMenus();
    // The keys go back to the board unless a menu is open.
    void keysToBoard();

    BoardWidget* board_;
};
