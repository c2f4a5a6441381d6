// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Form1, the main window: the board under a menu bar. It turns key presses,
// menu commands and its closing into signals and knows no game rules.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QMainWindow>

#include "game/game_events.h"
#include "screens/qt/key_bindings.h"
#include "screens/qt/status_strip.h"
#include "screens/qt/view_choice.h"

class BoardWidget;
class QAction;
class QMenu;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    BoardWidget* board() const { return board_; }
    StatusStrip* status() const { return status_; }
    // Another line of the status bar, under the level and what the character
    // holds, `heightAt` high at each zoom (the window fits it on the screen).
    void addStatusLine(QWidget* line, std::function<int(int zoom)> heightAt);
    // The menu of that object name, made at the end of the menu bar if it is
    // not there yet; like every menu, it gives the keys back to the board
    // when it closes.
    QMenu* menu(const QString& objectName, const QString& title);

    // ---- the View menu ----
    // The zoom of the window (1 to 6); full screen shows the largest that fits.
    int zoom() const;
    void setZoom(int zoom);
    bool statusBarShown() const;
    void showStatusBar(bool shown);
    void setFullScreen(bool full);
    // The zoom and the status bar together, as remembered between games.
    ViewChoice viewChoice() const { return {windowZoom_, statusShown_}; }
    void applyViewChoice(const ViewChoice& choice);

    // ---- keys ----
    // The player's keys: the game's actions and the menu items' shortcuts
    // (the table of key_actions.h); the defaults until set.
    void setKeyBindings(const KeyBindings& bindings);
    const KeyBindings& keyBindings() const { return keys_; }
    // Carries out the action called `name` as its keys would (a gamepad's
    // button, say). Returns whether it did: not while the window is
    // disabled, nor a menu item that is greyed or not there.
    bool perform(const QString& name);
    // Something that takes the player's next input for itself while it
    // lasts (a pause, a preview: any key ends it and does nothing else):
    // `takes` is asked before an action is performed, and returns whether it
    // took it. Keys reach such a thing by its own event filter.
    void takeInputWith(std::function<bool()> takes);

signals:
    // A game action's key code (play/view.h); a held key's auto-repeat is a
    // press too.
    void keyPressed(int code);
    // An action that is neither the game's key nor a menu item's.
    void actionPressed(const QString& name);
    // An action was performed (perform), after its effect.
    void performed(const QString& name);
    void menuChosen(MenuCommand command);
    void closeRequested();
    // The player changed the zoom or the status bar.
    void viewChosen(const ViewChoice& choice);
    // The player clicked or activated the window while it was disabled
    // (the help is open).
    void disabledTouched();
    // The board is shown at another zoom (the window's, or full screen's).
    void boardZoomed(int zoom);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void addMenus();
    void addViewMenu();
    // The board at the zoom that the window or the full screen wants.
    void fitBoard();
    // What the window adds around the board at `zoom`: menu bar, status bar
    // when shown, and with `framed` the window system's frame.
    QSize chromeAt(int zoom, bool framed) const;
    // The largest window zoom whose whole window fits the screen's room.
    int fittingZoom() const;
    void updateViewActions();
    // The keys go back to the board unless a menu is open.
    void keysToBoard();

    KeyBindings keys_;
    std::vector<std::function<bool()>> takers_;
    BoardWidget* board_;
    QWidget* stage_;  // the lime ground the board stands on, centred
    StatusStrip* status_;
    QWidget* statusLines_;
    std::vector<std::function<int(int)>> lineHeights_;
    int windowZoom_ = 1;
    std::optional<QPoint> keepCentre_;
    // Where the window's inside stood before full screen; once it leaves full
    // screen, where it is to go until it stands there again.
    std::optional<QPoint> normalPlace_;
    std::optional<QPoint> returnTo_;
    // The status bar's height over that of the strip it holds.
    int statusMargins_ = 0;
    // The frame the window system draws around the window, as last seen.
    QSize frameExtra_;
    bool statusShown_ = false;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* actualSize_ = nullptr;
    QAction* fullScreen_ = nullptr;
    QAction* statusBar_ = nullptr;
};
