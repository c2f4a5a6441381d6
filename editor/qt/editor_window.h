// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The editor's main window: the level list on the left, the name, message
// and board in the middle, the palette on the right, the findings below,
// tools in a tool bar and every command in the menus.
#pragma once

#include <optional>

#include <QHash>
#include <QMainWindow>
#include <QSettings>

#include "checker/level_set_check.h"
#include "editor/qt/editor_command.h"
#include "editor/level_set_document.h"
#include "editor/qt/scratch_copies.h"

class BoardCanvas;
class FileControl;
class FindingsPanel;
class QTimer;
class LevelList;
class PlayInPlace;
class LevelTexts;
class ProofPanel;
class ProveControl;
class QLabel;
class QMenu;
class QScrollArea;
class QToolBar;
class StatusLine;
class TestPlay;
class TilePalette;
class ToolControl;
enum class Tool;

class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    EditorWindow();
    ~EditorWindow() override;

    LevelSetDocument& document() { return document_; }
    FileControl& files() { return *files_; }
    BoardCanvas& canvas() { return *canvas_; }
    ToolControl& tools() { return *tools_; }
    TilePalette& palette() { return *palette_; }
    LevelList& levelList() { return *levelList_; }
    LevelTexts& texts() { return *texts_; }
    TestPlay& testPlay() { return *testPlay_; }
    PlayInPlace& playInPlace() { return *playInPlace_; }
    ProveControl& prove() { return *prove_; }
    ProofPanel& proofPanel() { return *proofPanel_; }
    FindingsPanel& findings() { return *findings_; }
    // Runs the checker now rather than when the edits pause.
    void checkNow();
    // The level shown, 0-based.
    int level() const;
    void showLevel(int level);
    // A command by its object name (e.g. "undo", "zoomIn"), for tests and
    // the tool bar alike.
    QAction* action(const QString& name) const;
    QString hoverText() const;
    // Where the browser version is served (a setting): the start of every
    // web link.
    static QString webSite();
    static constexpr const char* kDefaultWebSite = "http://127.0.0.1:8080/";

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Every command, in menu order (editor_commands.cpp).
    std::vector<EditorCommand> commandTable();
    void buildMenus();
    void buildToolBar();
    void showShortcuts();
    void copyWebLink();
    void askWebSite();
    // The largest zoom at which the whole board fits the room the board has.
    int fittingZoom() const;
    void listLevelEdit(const LevelEdit& edit);
    void stepHistory(bool forward);
    void playLevel();
    // Plays the level shown in the board itself, or back to editing.
    void togglePlayInPlace();
    void playInPlaceEnded(const QString& why);
    void proveLevel();
    void checkSet();
    void showCheck(const LevelSetCheck& check);
    void showFinding(const Finding& finding);
    void setZoom(int zoom);
    void fitToScreen();
    void hover(int cell);
    void refreshTitle();
    void refreshCommands();
    void fillRecentMenu();

    LevelSetDocument document_;
    // The copies with the unsaved edits that Test-Play and Prove read.
    ScratchCopies copies_;
    BoardCanvas* canvas_;
    ToolControl* tools_;
    TilePalette* palette_;
    LevelList* levelList_;
    LevelTexts* texts_;
    FileControl* files_;
    TestPlay* testPlay_;
    PlayInPlace* playInPlace_;
    ProveControl* prove_;
    ProofPanel* proofPanel_ = nullptr;
    FindingsPanel* findings_;
    QTimer* recheck_;
    QToolBar* levelBar_ = nullptr;
    QScrollArea* scroll_;
    StatusLine* hover_;
    QLabel* zoomLabel_;
    std::vector<EditorCommand> commands_;
    // Each command's action, in the table's order, and by its name.
    std::vector<QAction*> commandActions_;
    QHash<QString, QAction*> actions_;
    QMenu* recentMenu_ = nullptr;

    int hoverCell_ = -1;
    // The game's settings file, which keeps the language of the game and
    // of the editor (View → Language).
    QSettings gameSettings_{QStringLiteral("Brimvale"), QStringLiteral("Brimvale")};
    // The size the window was made for, until it is first shown.
    std::optional<QSize> fitOnShow_;
};
