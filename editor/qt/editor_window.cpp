/*
 * Assembles the main window: the board in the middle, docks for levels, tiles, findings and proofs
 * around it, and the menus and tool bars. User commands go from actions to the document, tools,
 * files or proof control. The document's listeners then bring the title, commands and hover text
 * up to date and restart the timer behind the checker. The canvas holds the number of the shown
 * level, and showLevel carries a switch to the texts, list and proof control. Actions are found by
 * name, so the menus must be built before the parts that look them up.
 */
#include "editor/qt/editor_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "editor/qt/board_canvas.h"
#include "editor/qt/editor_icons.h"
#include "editor/level_set_writer.h"
#include "editor/qt/file_control.h"
#include "editor/qt/findings_panel.h"
#include "editor/qt/level_list.h"
#include "editor/qt/level_texts.h"
#include "editor/qt/proof_panel.h"
#include "editor/qt/prove_control.h"
#include "editor/qt/status_line.h"
#include "editor/qt/test_play.h"
#include "editor/qt/tile_palette.h"
#include "editor/qt/tile_texts.h"
#include "editor/qt/tool_control.h"

namespace {

// One row per drawing tool. The name becomes both the action's object name and its key in
// actions_, and the & in the text marks the menu letter and is stripped for the tip.
struct ToolEntry {
    Tool tool;
    const char* name;
    const char* text;
    Qt::Key key;
    const char* tip;
};

// The order here is the order of the buttons on the tool bar. A tool without a row would get no
// button and no key.
const ToolEntry kTools[] = {
    {Tool::Pencil, "pencil", "&Pencil", Qt::Key_P, "Paints the tile on every cell the mouse drags over."},
    {Tool::Rectangle, "rectangle", "&Rectangle", Qt::Key_R, "Fills the rectangle dragged out with the tile."},
    {Tool::Fill, "fill", "&Fill", Qt::Key_F,
     "Fills the area of the same code, on the tile's layer, that joins the cell clicked."},
    {Tool::Picker, "picker", "P&icker", Qt::Key_I,
     "Takes the tile of the cell clicked, then paints with the pencil. The right button picks with any tool."},
    {Tool::Select, "select", "&Select", Qt::Key_S, "Selects a rectangle to cut, copy or paste over."},
};

}  // namespace

// Members are initialised in the order the class declares them, not the order written here. So
// document_ must be declared before the members built from it, and canvas_ before tools_, which
// dereferences it.
EditorWindow::EditorWindow()
    : canvas_(new BoardCanvas(document_.store())),
      tools_(new ToolControl(document_, *canvas_, this)),
      palette_(new TilePalette),
      levelList_(new LevelList(document_.store())),
      texts_(new LevelTexts(document_)),
      files_(new FileControl(document_, this)),
      testPlay_(new TestPlay(copies_, this)),
      findings_(new FindingsPanel),
      recheck_(new QTimer(this)),
      scroll_(new QScrollArea),
      hover_(new StatusLine),
      zoomLabel_(new QLabel)
{
    setObjectName(QStringLiteral("editorWindow"));
    setWindowIcon(editorIcon());
    // Made in the body, when canvas_ and files_ are sure to point at finished objects, wherever
    // prove_ stands in the class.
    prove_ = new ProveControl(document_, *canvas_, *files_, copies_, this);
    canvas_->setObjectName(QStringLiteral("board"));

    // The middle: name and message over the board.
    scroll_->setWidget(canvas_);
    // Centres the board while it is smaller than the view; a larger one scrolls.
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    auto* middle = new QWidget;
    auto* middleLayout = new QVBoxLayout(middle);
    middleLayout->addWidget(texts_);
    // The stretch of 1 gives the spare height to the board and leaves the texts at their natural
    // height.
    middleLayout->addWidget(scroll_, 1);
    setCentralWidget(middle);

    auto* levels = new QDockWidget(QStringLiteral("Levels"), this);
    // fitToScreen finds this dock and the tiles dock by object name, and proveLevel the proof
    // dock. They use the result without a null test, so a name must change in both places.
    levels->setObjectName(QStringLiteral("levelsDock"));
    auto* levelPanel = new QWidget;
    auto* levelLayout = new QVBoxLayout(levelPanel);
    levelLayout->setContentsMargins(0, 0, 0, 0);
    levelLayout->addWidget(levelList_, 1);
    // The bar is empty for now: its actions do not exist until buildMenus has run, and the
    // constructor adds them further down.
    levelLayout->addWidget(levelBar_ = new QToolBar);
    levels->setWidget(levelPanel);
    levelList_->setMinimumWidth(170);
    // The closable flag is left out here and on the other docks, so they can be moved or floated
    // but have no close button.
    levels->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    addDockWidget(Qt::LeftDockWidgetArea, levels);
    auto* tiles = new QDockWidget(QStringLiteral("Tiles"), this);
    tiles->setObjectName(QStringLiteral("tilesDock"));
    tiles->setWidget(palette_);
    tiles->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    addDockWidget(Qt::RightDockWidgetArea, tiles);

    auto* findings = new QDockWidget(QStringLiteral("Findings"), this);
    findings->setObjectName(QStringLiteral("findingsDock"));
    findings->setWidget(findings_);
    findings->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    addDockWidget(Qt::BottomDockWidgetArea, findings);
    // The checker runs once the edits pause, on the set as it would be saved.
    recheck_->setSingleShot(true);
    // Each store change starts the timer again, so a stroke that changes twenty cells in quick
    // succession is checked once, 150 ms after the last of them.
    recheck_->setInterval(150);
    connect(recheck_, &QTimer::timeout, this, &EditorWindow::checkSet);
    connect(findings_, &FindingsPanel::chosen, this, &EditorWindow::showFinding);

    hover_->setObjectName(QStringLiteral("hoverInfo"));
    // A passing showMessage text covers the hover line for its five seconds, while the zoom label,
    // added as a permanent widget, stays in view.
    statusBar()->addWidget(hover_, 1);
    statusBar()->addPermanentWidget(zoomLabel_);

    // Must come before the tool bar, the proof panel and the level bar, which fetch their actions
    // by name and would get null.
    buildMenus();
    buildToolBar();

    // Prove's panel shares the bottom with the findings.
    proofPanel_ = new ProofPanel(action(QStringLiteral("prove")), action(QStringLiteral("cancelProof")),
                                 action(QStringLiteral("saveProof")));
    proofPanel_->setObjectName(QStringLiteral("proofPanel"));
    auto* proof = new QDockWidget(QStringLiteral("Proof"), this);
    proof->setObjectName(QStringLiteral("proofDock"));
    proof->setWidget(proofPanel_);
    proof->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    tabifyDockWidget(findings, proof);
    // Findings is the tab in front at the start; proveLevel brings the proof tab forward when it
    // is wanted.
    findings->raise();
    prove_->setPanel(proofPanel_);
    // Prove switches levels through the window, so the list, the texts and the commands follow the
    // board.
    prove_->showLevel = [this](int level) { showLevel(level); };
    connect(prove_, &ProveControl::stateChanged, this, &EditorWindow::refreshCommands);
    // Stepping through a route keeps the character in sight at any zoom.
    connect(prove_, &ProveControl::stepCellShown, this, [this](int cell) {
        // The margins are a whole picture measured from the cell's centre. At zoom 3 a picture is
        // 48 pixels wide, so 48 pixels to each side stay in view, 24 of them beyond the picture's
        // edge.
        const QRect at = canvas_->cellRect(cell);
        scroll_->ensureVisible(at.center().x(), at.center().y(), at.width(), at.height());
    });
    connect(prove_, &ProveControl::status, this, [this](const QString& text) { statusBar()->showMessage(text, 5000); });
    levelBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const char* name : {"addLevel", "duplicateLevel", "deleteLevel", "moveUp", "moveDown"})
        levelBar_->addAction(action(QString::fromLatin1(name)));
    // addCommand drops only the word Level from the button text, which would leave Move Up and
    // Move Down; the narrow level bar gets shorter words.
    action(QStringLiteral("moveUp"))->setIconText(QStringLiteral("Up"));
    action(QStringLiteral("moveDown"))->setIconText(QStringLiteral("Down"));

    // The row is -1 when the list has no current item, and the board then stays as it is.
    connect(levelList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) showLevel(row);
    });
    connect(levelList_, &LevelList::moveAsked, this,
            [this](int from, int to) { listLevelEdit(document_.moveLevel(from, to)); });
    // The palette and the tools keep each other in step: a tile chosen in the palette goes to the
    // tools, and one picked from the board is shown in the palette.
    connect(palette_, &TilePalette::tileChosen, tools_, &ToolControl::chooseTile);
    connect(tools_, &ToolControl::tilePicked, palette_, &TilePalette::showTile);
    connect(tools_, &ToolControl::status, this, [this](const QString& text) { statusBar()->showMessage(text, 5000); });
    connect(tools_, &ToolControl::selectionChanged, this, &EditorWindow::refreshCommands);
    connect(tools_, &ToolControl::clipChanged, this, &EditorWindow::refreshCommands);
    connect(canvas_, &BoardCanvas::hovered, this, &EditorWindow::hover);
    connect(canvas_, &BoardCanvas::zoomAsked, this, [this](int steps) { setZoom(canvas_->zoom() + steps); });
    // The selection belongs to the old set and goes first. The list gets its new rows before
    // showLevel sets the current one, and the check runs at once instead of waiting for the timer.
    connect(files_, &FileControl::setReplaced, this, [this] {
        tools_->clearSelection();
        levelList_->rebuild(0);
        showLevel(0);
        checkNow();
    });
    connect(files_, &FileControl::titleChanged, this, &EditorWindow::refreshTitle);
    connect(files_, &FileControl::status, this, [this](const QString& text) { statusBar()->showMessage(text, 5000); });
    // Restarts the check on a change to any level, not just the one shown, because the check
    // covers the whole set.
    document_.listen([this](const StoreChange&) { recheck_->start(); });
    // Adding, removing or moving levels alters which level commands make sense. A change within
    // the shown level may have altered the tile under a resting mouse, so the hover text is read
    // again.
    document_.listen([this](const StoreChange& change) {
        if (change.kind == StoreChange::Kind::Levels) refreshCommands();
        else if (change.level == level()) hover(hoverCell_);
    });
    // A history step can change the modified mark in the title and whether undo and redo are
    // possible.
    document_.listenToSteps([this] {
        refreshTitle();
        refreshCommands();
    });

    // The first fill comes after the connections, so the signals it sends already reach their
    // receivers.
    levelList_->rebuild(0);
    showLevel(0);
    palette_->showTile(tools_->tile());
    refreshTitle();
    refreshCommands();
    checkNow();
    // Comes last because it measures the filled docks, and because setZoom refreshes commands that
    // need the actions and prove_ in place.
    fitToScreen();
}

// The room is 92% of the free screen area. With 1920 by 1080 free that is 1766 by 994, and after
// the 230 set aside for height the board may be at most 764 pixels high.
void EditorWindow::fitToScreen()
{
    // The largest zoom up to 3× at which the whole window fits the screen.
    const QSize room = screen()->availableGeometry().size() * 0.92;
    // Size hints are used because the window has not been shown yet and its docks have no final
    // widths.
    const auto dockWidth = [this](const char* name) {
        return findChild<QDockWidget*>(QString::fromLatin1(name))->sizeHint().width();
    };
    const QSize around(dockWidth("levelsDock") + dockWidth("tilesDock") + 60, 230);
    int zoom = 3;
    // Stops at zoom 1 even if that is still too large; boundedTo below then limits the window and
    // the board scrolls.
    while (zoom > 1 && (canvas_->boardSize(zoom).width() + around.width() > room.width() ||
                        canvas_->boardSize(zoom).height() + around.height() > room.height()))
        --zoom;
    setZoom(zoom);
    resize(QSize(canvas_->boardSize(zoom).width() + around.width(), canvas_->boardSize(zoom).height() + around.height())
               .boundedTo(room));
}

EditorWindow::~EditorWindow()
{
    // A proof still running stops, and its thread ends, before the copy it
    // reads goes.
    prove_->runner().stop();
    // The widgets listen to the document and tell it of their last edits as
    // they go (a field losing focus ends its typing): they go first.
    const QObjectList children = this->children();
    // The loop runs over a copy because each delete takes the child out of the live list. Members
    // are destroyed after this body but before QObject deletes its remaining children, so without
    // the loop the widgets would outlive document_.
    for (QObject* child : children)
        if (child->isWidgetType()) delete child;
}

// Makes a menu action and files it in actions_ under the name, which must be unique because
// action() finds it by that name alone. The button text is the menu text cut down: "Save &As..."
// becomes "Save As" and "De&lete Level" becomes "Delete". The action is returned so that callers
// can add a tip, more keys or a check mark.
QAction* EditorWindow::addCommand(QMenu* menu, const char* name, const QString& text, const QKeySequence& keys,
                                  std::function<void()> run)
{
    auto* action = menu->addAction(text);
    actions_.insert(QString::fromLatin1(name), action);
    // The tool bars show the text without its mnemonic.
    action->setIconText(QString(text).remove(QLatin1Char('&')).remove(QStringLiteral("...")).remove(QStringLiteral(" Level")));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    // The checked flag that triggered sends is dropped, so a checkable command must take its state
    // from elsewhere, as the grid does.
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return action;
}

// The lambdas read the window's state when a command is triggered, not when the menu is built, so
// level() in them is the level shown at that moment.
void EditorWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    addCommand(file, "new", QStringLiteral("&New"), QKeySequence::New, [this] { files_->newSet(); });
    addCommand(file, "open", QStringLiteral("&Open..."), QKeySequence::Open, [this] { files_->open(); });
    recentMenu_ = file->addMenu(QStringLiteral("Open &Recent"));
    recentMenu_->setObjectName(QStringLiteral("recentMenu"));
    // Filled each time it is about to open, so it needs no updating when the list of recent files
    // changes.
    connect(recentMenu_, &QMenu::aboutToShow, this, &EditorWindow::fillRecentMenu);
    file->addSeparator();
    addCommand(file, "save", QStringLiteral("&Save"), QKeySequence::Save, [this] { files_->save(); });
    addCommand(file, "saveAs", QStringLiteral("Save &As..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
               [this] { files_->saveAs(); });
    file->addSeparator();
    addCommand(file, "quit", QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    // Undo and redo go through stepHistory, which ends an open drag first and then shows the level
    // that changed.
    addCommand(edit, "undo", QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { stepHistory(false); });
    addCommand(edit, "redo", QStringLiteral("&Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
               [this] { stepHistory(true); });
    edit->addSeparator();
    addCommand(edit, "cut", QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), [this] { tools_->cut(); });
    addCommand(edit, "copy", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), [this] { tools_->copy(); });
    addCommand(edit, "paste", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), [this] { tools_->paste(); });
    // The Select tool is made current before the selection is set, so the new selection meets the
    // tool meant for it.
    addCommand(edit, "selectAll", QStringLiteral("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] {
        tools_->setTool(Tool::Select);
        tools_->selectAll();
    });
    addCommand(edit, "selectNone", QStringLiteral("Select &None"), QKeySequence(Qt::Key_Escape),
               [this] { tools_->clearSelection(); });

    // This local pointer hides the member function level(), hence this->level() in the lambdas
    // below.
    QMenu* level = menuBar()->addMenu(QStringLiteral("&Level"));
    // The new level is asked for just after the shown one: with index 2 shown, 3 is passed.
    addCommand(level, "addLevel", QStringLiteral("&Add Level"), QKeySequence(Qt::CTRL | Qt::Key_L),
               [this] { listLevelEdit(document_.addLevel(this->level() + 1)); });
    addCommand(level, "duplicateLevel", QStringLiteral("&Duplicate Level"), QKeySequence(Qt::CTRL | Qt::Key_D),
               [this] { listLevelEdit(document_.duplicateLevel(this->level())); });
    addCommand(level, "deleteLevel", QStringLiteral("De&lete Level"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
               [this] { listLevelEdit(document_.removeLevel(this->level())); });
    level->addSeparator();
    // At index 0 this would ask for a move to -1, and Move Down at the last level for one past the
    // end; refreshCommands disables each at its end.
    addCommand(level, "moveUp", QStringLiteral("Move &Up"), QKeySequence(Qt::ALT | Qt::Key_Up),
               [this] { listLevelEdit(document_.moveLevel(this->level(), this->level() - 1)); });
    addCommand(level, "moveDown", QStringLiteral("Move Do&wn"), QKeySequence(Qt::ALT | Qt::Key_Down),
               [this] { listLevelEdit(document_.moveLevel(this->level(), this->level() + 1)); });
    level->addSeparator();
    addCommand(level, "testPlay", QStringLiteral("&Test-Play"), QKeySequence(Qt::Key_F5), [this] { playLevel(); });
    addCommand(level, "prove", QStringLiteral("Pro&ve"), QKeySequence(Qt::Key_F6), [this] { proveLevel(); })
        ->setToolTip(QStringLiteral("Prove (F6): the solver searches for a shortest win of this level"));
    addCommand(level, "cancelProof", QStringLiteral("&Cancel Proof"), QKeySequence(Qt::SHIFT | Qt::Key_F6),
               [this] { prove_->cancel(); });
    addCommand(level, "saveProof", QStringLiteral("Save Pro&of..."), QKeySequence(),
               [this] { prove_->saveProof(); });
    level->addSeparator();
    // Stays enabled at the first level, where max holds the index at 0; Next Level is held at the
    // last in the same way.
    addCommand(level, "previousLevel", QStringLiteral("&Previous Level"), QKeySequence(Qt::Key_PageUp),
               [this] { showLevel(std::max(0, this->level() - 1)); });
    addCommand(level, "nextLevel", QStringLiteral("&Next Level"), QKeySequence(Qt::Key_PageDown),
               [this] { showLevel(std::min(document_.levelCount() - 1, this->level() + 1)); });

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    // setShortcuts replaces the single key given above it. Ctrl and = is accepted too, because on
    // many keyboards the plus sign needs Shift on that key.
    addCommand(view, "zoomIn", QStringLiteral("Zoom &In"), QKeySequence(Qt::CTRL | Qt::Key_Plus),
               [this] { setZoom(canvas_->zoom() + 1); })
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    addCommand(view, "zoomOut", QStringLiteral("Zoom &Out"), QKeySequence(Qt::CTRL | Qt::Key_Minus),
               [this] { setZoom(canvas_->zoom() - 1); });
    addCommand(view, "actualSize", QStringLiteral("&Actual Size"), QKeySequence(Qt::CTRL | Qt::Key_0),
               [this] { setZoom(1); });
    view->addSeparator();
    // Qt flips the check mark on each trigger, while the lambda flips the canvas's own flag. Both
    // start off and so stay in step, provided nothing else calls setGrid.
    QAction* grid = addCommand(view, "grid", QStringLiteral("&Grid"), QKeySequence(Qt::CTRL | Qt::Key_G),
                               [this] { canvas_->setGrid(!canvas_->grid()); });
    grid->setCheckable(true);
    view->addSeparator();
    // An action group is exclusive by default, so checking one view unchecks the others. Both
    // Layers starts checked to match the canvas's initial view.
    auto* layers = new QActionGroup(this);
    const struct {
        const char* name;
        const char* text;
        LayerView view;
    } layerViews[] = {
        {"viewBoth", "&Both Layers", LayerView::Both},
        {"viewFloor", "&Floor Only", LayerView::FloorOnly},
        {"viewObjects", "&Objects over Dimmed Floor", LayerView::ObjectsOverDimmedFloor},
    };
    // Qt's digit key codes are consecutive, so the three views get Ctrl+1, Ctrl+2 and Ctrl+3 in
    // table order.
    int key = Qt::Key_1;
    for (const auto& entry : layerViews) {
        QAction* a = addCommand(view, entry.name, QString::fromLatin1(entry.text),
                                QKeySequence(Qt::CTRL | static_cast<Qt::Key>(key++)),
                                [this, v = entry.view] { canvas_->setLayerView(v); });
        a->setCheckable(true);
        a->setChecked(entry.view == LayerView::Both);
        layers->addAction(a);
    }

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    addCommand(help, "about", QStringLiteral("&About"), QKeySequence(), [this] {
        QMessageBox::about(this, QStringLiteral("About Brimvale Editor"),
                           QStringLiteral("<b>Brimvale Editor %1</b><p>Makes and changes Brimvale level sets: "
                                          "paint the tiles, name the levels, play them and prove them.</p>")
                               .arg(QApplication::applicationVersion()));
    });
}

void EditorWindow::buildToolBar()
{
    QToolBar* bar = addToolBar(QStringLiteral("Tools"));
    bar->setObjectName(QStringLiteral("toolBar"));
    toolGroup_ = new QActionGroup(this);
    for (const ToolEntry& entry : kTools) {
        auto* a = new QAction(toolIcon(entry.tool), QString::fromLatin1(entry.text), this);
        a->setObjectName(QString::fromLatin1(entry.name));
        actions_.insert(a->objectName(), a);
        a->setShortcut(QKeySequence(entry.key));
        // For the first row this gives "Pencil (P): " followed by the tip.
        a->setToolTip(QStringLiteral("%1 (%2): %3")
                          .arg(a->text().remove(QLatin1Char('&')), QKeySequence(entry.key).toString(),
                               QString::fromLatin1(entry.tip)));
        a->setCheckable(true);
        a->setChecked(entry.tool == tools_->tool());
        toolGroup_->addAction(a);
        bar->addAction(a);
        // A shortcut works only while a widget holding its action is visible, so adding the action
        // to the window as well keeps the key alive when the tool bar is hidden.
        addAction(a);
        // Connected to triggered, which setChecked does not send, so the toolChanged handler below
        // can check a button without calling setTool again.
        connect(a, &QAction::triggered, this, [this, tool = entry.tool] { tools_->setTool(tool); });
    }
    // The tool can change without a click on its button, as Select All does, and the button must
    // follow.
    connect(tools_, &ToolControl::toolChanged, this, [this](Tool tool) {
        for (const ToolEntry& entry : kTools)
            if (entry.tool == tool) action(QString::fromLatin1(entry.name))->setChecked(true);
    });
    bar->addSeparator();
    for (const char* name : {"undo", "redo"}) bar->addAction(action(QString::fromLatin1(name)));
    bar->addSeparator();
    for (const char* name : {"zoomOut", "zoomIn", "grid"}) bar->addAction(action(QString::fromLatin1(name)));
}

// Gives null for an unknown name. Callers use the result untested, so their names must match those
// given to addCommand or listed in kTools.
QAction* EditorWindow::action(const QString& name) const
{
    return actions_.value(name);
}

// Counted from 0. The canvas is the one holder of this number, so the window keeps no copy that
// could differ.
int EditorWindow::level() const
{
    return canvas_->level();
}

// Setting the list's row sends currentRowChanged, which calls this method again. Going from level
// 1 to 4, the canvas is at 4 before the row changes, so the inner call finds the same level and
// the same row and goes no deeper. Moving the list ahead of the canvas would break that.
void EditorWindow::showLevel(int level)
{
    // The clamp needs at least one level, or its upper bound would fall below the lower. Delete
    // Level is disabled when one is left.
    level = std::clamp(level, 0, document_.levelCount() - 1);
    const bool other = level != canvas_->level();
    // Ends the drag while the canvas still shows the old level, so the stroke is closed on the
    // level it was drawn on.
    if (other) tools_->finishDrag();
    canvas_->showLevel(level);
    if (other) prove_->levelShown(level);
    texts_->showLevel(level);
    if (levelList_->currentRow() != level) levelList_->setCurrentRow(level);
    // The mouse has not moved, but the cell under it may now hold another tile.
    hover(hoverCell_);
    refreshCommands();
}

// Takes the outcome of adding, copying, deleting or moving a level. A refusal is shown with its
// reason and changes nothing here; a negative show leaves the current level in view.
void EditorWindow::listLevelEdit(const LevelEdit& edit)
{
    if (!edit.done()) {
        QMessageBox::information(this, QStringLiteral("Levels"), QString::fromStdString(edit.refused));
        return;
    }
    if (edit.show >= 0) showLevel(edit.show);
}

// Stopping the timer first keeps a pending check from repeating this one a moment later.
void EditorWindow::checkNow()
{
    recheck_->stop();
    checkSet();
}

void EditorWindow::checkSet()
{
    // A file just opened is checked as it is on disk (what the game would
    // make of it, leftovers and all); once edited, as it would be saved.
    const std::string fileName = files_->fileName().toStdString();
    // With no file bytes at hand, even an unmodified set goes through the writer below.
    if (!document_.isModified() && !files_->readBytes().empty()) {
        findings_->showCheck(checkLevelSet(files_->readBytes(), fileName));
        return;
    }
    // The set is written to bytes in memory for the checker; this writes no file.
    findings_->showCheck(checkLevelSet(writeLevelSet(document_.contents()).bytes, fileName));
}

void EditorWindow::showFinding(const Finding& finding)
{
    // Finding levels count from 1, the document's from 0. Findings can also be older than the last
    // edit by the timer's delay, so one may name a level that has since been deleted.
    if (finding.level < 1 || finding.level > document_.levelCount()) return;
    showLevel(finding.level - 1);
    if (finding.row < 0) return;
    // A negative column means the whole row. Row 2 with column 5 gives 2 * kSide + 5 for both
    // ends, a single cell; with column -1 the ends are 2 * kSide and 3 * kSide - 1.
    const int first = finding.row * kSide + std::max(finding.column, 0);
    const int last = finding.row * kSide + (finding.column >= 0 ? finding.column : kSide - 1);
    tools_->select(CellRect::spanning(first, last));
}

void EditorWindow::playLevel()
{
    // Ends the stroke first, so the level handed to the game includes it.
    tools_->finishDrag();
    // An empty answer means the game was started; otherwise it is the reason to show.
    if (const QString why = testPlay_->play(document_, files_->fileName(), level()); !why.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Test-Play"), why);
        return;
    }
    statusBar()->showMessage(
        QStringLiteral("Level %1 opened in the game, with the edits not yet saved.").arg(level() + 1), 5000);
}

void EditorWindow::proveLevel()
{
    tools_->finishDrag();
    findChild<QDockWidget*>(QStringLiteral("proofDock"))->raise();
    prove_->prove(level());
}

// An open stroke is finished before the history moves, so the step does not run in the middle of a
// drag. A negative result from undo or redo names no level, and the view stays.
void EditorWindow::stepHistory(bool forward)
{
    tools_->finishDrag();
    const int shown = forward ? document_.redo() : document_.undo();
    if (shown >= 0) showLevel(shown);
}

void EditorWindow::setZoom(int zoom)
{
    canvas_->setZoom(zoom);
    // Read back from the canvas, so the label shows the zoom in force and not the one asked for;
    // the wheel can ask for a step past either limit.
    zoomLabel_->setText(QStringLiteral("Zoom %1×").arg(canvas_->zoom()));
    refreshCommands();
}

// The cell is remembered even when it is -1, because showLevel and the document listener call
// again with it while the mouse rests. The test on level() avoids reading past the last level if
// the canvas still holds an old index.
void EditorWindow::hover(int cell)
{
    hoverCell_ = cell;
    if (cell < 0 || level() >= document_.levelCount()) {
        hover_->setText({});
        return;
    }
    // A step of a proved route shows its own board.
    StoredLevel shown = document_.level(level());
    // shown is a copy, so laying the route's position over it leaves the document untouched.
    if (canvas_->position()) shown.layer = *canvas_->position();
    const auto describe = [](Code code) {
        const QString text = QString::fromStdString(code.text());
        return code.isTwoDigit() ? text + QLatin1Char(' ') + tileName(code) : tileName(code);
    };
    // Rows and columns count from 0: cell kSide + 3 is row 1, column 3. The two tile texts go in
    // through one arg call, so a percent sign in the first is not taken for a place marker.
    hover_->setText(QStringLiteral("Row %1, column %2 · floor %3 · object %4")
                        .arg(cell / kSide)
                        .arg(cell % kSide)
                        .arg(describe(codesOf(shown, Layer::Floor)[cell]), describe(codesOf(shown, Layer::Object)[cell])));
}

QString EditorWindow::hoverText() const
{
    return hover_->text();
}

void EditorWindow::refreshTitle()
{
    // Qt puts an asterisk in place of [*] while the window is marked modified, and nothing
    // otherwise.
    setWindowTitle(QStringLiteral("%1[*] — Brimvale Editor").arg(files_->fileName()));
    setWindowModified(document_.isModified());
}

// Reads each state afresh from its owner, so it can be called after any change without knowing
// what changed. It needs the actions and prove_ to exist.
void EditorWindow::refreshCommands()
{
    action(QStringLiteral("undo"))->setEnabled(document_.canUndo());
    action(QStringLiteral("redo"))->setEnabled(document_.canRedo());
    const bool selected = tools_->selection().has_value();
    action(QStringLiteral("cut"))->setEnabled(selected);
    action(QStringLiteral("copy"))->setEnabled(selected);
    action(QStringLiteral("paste"))->setEnabled(tools_->hasClip());
    action(QStringLiteral("zoomIn"))->setEnabled(canvas_->zoom() < BoardCanvas::kMaxZoom);
    action(QStringLiteral("zoomOut"))->setEnabled(canvas_->zoom() > BoardCanvas::kMinZoom);
    action(QStringLiteral("moveUp"))->setEnabled(level() > 0);
    action(QStringLiteral("moveDown"))->setEnabled(level() < document_.levelCount() - 1);
    // Keeps the last level from being deleted, which the clamp in showLevel relies on.
    action(QStringLiteral("deleteLevel"))->setEnabled(document_.levelCount() > 1);
    action(QStringLiteral("cancelProof"))->setEnabled(prove_->running());
    action(QStringLiteral("saveProof"))->setEnabled(prove_->hasRoute());
}

void EditorWindow::fillRecentMenu()
{
    recentMenu_->clear();
    const QStringList files = files_->recentFiles();
    for (const QString& path : files) {
        // The path is captured by value because the local list is gone by the time an entry is
        // clicked. If maybeSave returns false, the current set stays open.
        recentMenu_->addAction(path, this, [this, path] {
            if (files_->maybeSave()) files_->openPath(path);
        });
    }
    // A disabled entry stands in when there are no recent files.
    if (files.isEmpty()) recentMenu_->addAction(QStringLiteral("(none)"))->setEnabled(false);
    recentMenu_->addSeparator();
    recentMenu_->addAction(QStringLiteral("Clear Menu"), this, [this] { files_->clearRecentFiles(); })
        ->setEnabled(!files.isEmpty());
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    // The stroke must be in the document before maybeSave looks for unsaved changes. The Quit
    // command calls close() and so comes through here too.
    tools_->finishDrag();
    if (files_->maybeSave()) event->accept();
    else event->ignore();
}
