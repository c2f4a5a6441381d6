// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/qt/editor_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QShowEvent>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "editor/qt/board_canvas.h"
#include "editor/qt/editor_icons.h"
#include "editor/level_set_writer.h"
#include "editor/web_link.h"
#include "editor/qt/file_control.h"
#include "editor/qt/findings_panel.h"
#include "editor/qt/level_list.h"
#include "editor/qt/level_texts.h"
#include "editor/qt/play_in_place.h"
#include "editor/qt/proof_panel.h"
#include "editor/qt/prove_control.h"
#include "editor/qt/status_line.h"
#include "editor/qt/test_play.h"
#include "editor/qt/tile_palette.h"
#include "editor/qt/tile_texts.h"
#include "editor/qt/tool_control.h"
#include "screens/qt/language_menu.h"

// Builds the editor's main window around one shared document and wires its parts to each other
// through signals and listeners. The canvas holds the number of the level on show, and showLevel
// brings the list, texts, proof and commands into line with it. Menu and tool bar actions come
// from one command table, and refreshCommands recomputes their state after commands, steps and
// selection changes. Document changes restart a short timer that ends in a check of the whole set,
// whose findings lead back to a level and its cells. Work that needs the finished document first
// ends any drag in progress.
EditorWindow::EditorWindow()
    : canvas_(new BoardCanvas(document_.store())),
      tools_(new ToolControl(document_, *canvas_, this)),
      palette_(new TilePalette),
      levelList_(new LevelList(document_.store())),
      texts_(new LevelTexts(document_)),
      files_(new FileControl(document_, this)),
      testPlay_(new TestPlay(copies_, this)),
      playInPlace_(new PlayInPlace(*canvas_, copies_, this)),
      findings_(new FindingsPanel),
      recheck_(new QTimer(this)),
      scroll_(new QScrollArea),
      hover_(new StatusLine),
      zoomLabel_(new QLabel)
{
    setObjectName(QStringLiteral("editorWindow"));
    setWindowIcon(editorIcon());
    // Takes the canvas and the file control by reference, so both must exist by now; its panel
    // follows later, through setPanel, because that panel needs the actions buildMenus makes.
    prove_ = new ProveControl(document_, *canvas_, *files_, copies_, this);
    canvas_->setObjectName(QStringLiteral("board"));

    // The middle: name and message over the board.
    scroll_->setWidget(canvas_);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    auto* middle = new QWidget;
    auto* middleLayout = new QVBoxLayout(middle);
    middleLayout->addWidget(texts_);
    middleLayout->addWidget(scroll_, 1);
    setCentralWidget(middle);

    auto* levels = new QDockWidget(tr("Levels"), this);
    levels->setObjectName(QStringLiteral("levelsDock"));
    auto* levelPanel = new QWidget;
    auto* levelLayout = new QVBoxLayout(levelPanel);
    levelLayout->setContentsMargins(0, 0, 0, 0);
    levelLayout->addWidget(levelList_, 1);
    // Created empty here to take its place under the list; its buttons are added further down,
    // once buildMenus has made the actions.
    levelLayout->addWidget(levelBar_ = new QToolBar);
    levels->setWidget(levelPanel);
    levelList_->setMinimumWidth(170);
    // Leaving out DockWidgetClosable gives the dock no close button, so it can be moved or floated
    // but not lost. The other docks are set the same way.
    levels->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    addDockWidget(Qt::LeftDockWidgetArea, levels);
    auto* tiles = new QDockWidget(tr("Tiles"), this);
    tiles->setObjectName(QStringLiteral("tilesDock"));
    tiles->setWidget(palette_);
    tiles->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    addDockWidget(Qt::RightDockWidgetArea, tiles);

    auto* findings = new QDockWidget(tr("Findings"), this);
    findings->setObjectName(QStringLiteral("findingsDock"));
    findings->setWidget(findings_);
    findings->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // The findings and the proof are tabs beside the level list: the board
    // keeps all the height there is.
    addDockWidget(Qt::LeftDockWidgetArea, findings);
    tabifyDockWidget(levels, findings);
    // The checker runs once the edits pause, on the set as it would be saved.
    recheck_->setSingleShot(true);
    // Each document change calls start(), which begins the wait again: edits at 0, 100 and 200 ms
    // give a single check at 350 ms.
    recheck_->setInterval(150);
    connect(recheck_, &QTimer::timeout, this, &EditorWindow::checkSet);
    connect(findings_, &FindingsPanel::chosen, this, &EditorWindow::showFinding);

    hover_->setObjectName(QStringLiteral("hoverInfo"));
    statusBar()->addWidget(hover_, 1);
    statusBar()->addPermanentWidget(zoomLabel_);

    // Fills actions_, which action() reads. The tool bar, the proof panel and the level bar all
    // look their actions up by name, so this has to run before any of them is made.
    buildMenus();
    buildToolBar();

    // Prove's panel shares the bottom with the findings.
    proofPanel_ = new ProofPanel(action(QStringLiteral("prove")), action(QStringLiteral("cancelProof")),
                                 action(QStringLiteral("saveProof")));
    proofPanel_->setObjectName(QStringLiteral("proofPanel"));
    auto* proof = new QDockWidget(tr("Proof"), this);
    proof->setObjectName(QStringLiteral("proofDock"));
    proof->setWidget(proofPanel_);
    proof->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // Joins the tab group that the levels and findings already form in the left area; raise() then
    // puts the levels on top, as they are what one starts with.
    tabifyDockWidget(findings, proof);
    levels->raise();
    prove_->setPanel(proofPanel_);
    prove_->showLevel = [this](int level) { showLevel(level); };
    connect(prove_, &ProveControl::stateChanged, this, &EditorWindow::refreshCommands);
    connect(prove_, &ProveControl::findingsChanged, this, [this] { findings_->showProofFindings(prove_->findings()); });
    // Stepping through a route keeps the character in sight at any zoom.
    connect(prove_, &ProveControl::stepCellShown, this, [this](int cell) {
        // The margins are a full cell measured from the cell's centre, so half a cell beyond each
        // of its edges is scrolled into view as well.
        const QRect at = canvas_->cellRect(cell);
        scroll_->ensureVisible(at.center().x(), at.center().y(), at.width(), at.height());
    });
    connect(prove_, &ProveControl::status, this, [this](const QString& text) { statusBar()->showMessage(text, 5000); });
    levelBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const char* name : {"addLevel", "duplicateLevel", "deleteLevel", "moveUp", "moveDown"})
        levelBar_->addAction(action(QString::fromLatin1(name)));
    // The level bar is narrow: its buttons say what they do to the level.
    action(QStringLiteral("addLevel"))->setIconText(tr("Add"));
    action(QStringLiteral("duplicateLevel"))->setIconText(tr("Duplicate"));
    action(QStringLiteral("deleteLevel"))->setIconText(tr("Delete"));
    action(QStringLiteral("moveUp"))->setIconText(tr("Up"));
    action(QStringLiteral("moveDown"))->setIconText(tr("Down"));

    connect(levelList_, &QListWidget::currentRowChanged, this, [this](int row) {
        // The list reports row -1 when it has no current item, which can happen while its rows are
        // replaced; that must not be taken for a request to show a level.
        if (row >= 0) showLevel(row);
    });
    connect(levelList_, &LevelList::moveAsked, this,
            [this](int from, int to) { listLevelEdit(document_.moveLevel(from, to)); });
    connect(palette_, &TilePalette::tileChosen, tools_, &ToolControl::chooseTile);
    connect(palette_, &TilePalette::searchTaken, canvas_, [this] { canvas_->setFocus(); });
    connect(tools_, &ToolControl::tilePicked, palette_, &TilePalette::showTile);
    connect(tools_, &ToolControl::status, this, [this](const QString& text) { statusBar()->showMessage(text, 5000); });
    connect(tools_, &ToolControl::selectionChanged, this, &EditorWindow::refreshCommands);
    connect(tools_, &ToolControl::clipChanged, this, &EditorWindow::refreshCommands);
    connect(tools_, &ToolControl::toolChanged, this, &EditorWindow::refreshCommands);
    connect(canvas_, &BoardCanvas::hovered, this, &EditorWindow::hover);
    connect(canvas_, &BoardCanvas::zoomAsked, this, [this](int steps) { setZoom(canvas_->zoom() + steps); });
    // The list is rebuilt before showLevel, which sets the list's current row and so needs the new
    // set's rows. The selection goes first, since it was made on the old set's board. The check
    // runs at once instead of waiting for the timer.
    connect(files_, &FileControl::setReplaced, this, [this] {
        tools_->clearSelection();
        levelList_->rebuild(0);
        showLevel(0);
        checkNow();
    });
    connect(files_, &FileControl::titleChanged, this, &EditorWindow::refreshTitle);
    connect(playInPlace_, &PlayInPlace::stopped, this, &EditorWindow::playInPlaceEnded);
    connect(playInPlace_, &PlayInPlace::captionChanged, this, [this](const QString& caption) {
        // The message has no timeout, so the keys stay readable until another message takes its
        // place. The test keeps a caption change that comes outside of play from showing them.
        if (playInPlace_->playing())
            statusBar()->showMessage(tr("Playing \"%1\": Backspace takes a move back, Shift+Backspace rewinds, "
                                        "Escape returns to editing.")
                                         .arg(caption));
    });
    connect(playInPlace_, &PlayInPlace::worldHeld, this, [this](bool held) {
        if (held) statusBar()->showMessage(tr("The world waits: a key goes on from here; Ctrl+Y redoes."));
    });
    connect(files_, &FileControl::status, this, [this](const QString& text) { statusBar()->showMessage(text, 5000); });
    document_.listen([this](const StoreChange&) { recheck_->start(); });
    // A change to the list of levels can alter which commands apply. A change within the level on
    // show may have replaced the tile under a mouse that hasn't moved, so the hover text is worked
    // out again for the same cell.
    document_.listen([this](const StoreChange& change) {
        if (change.kind == StoreChange::Kind::Levels) refreshCommands();
        else if (change.level == level()) hover(hoverCell_);
    });
    // Steps touch both the modified mark in the title and the commands' state, so both are read
    // again.
    document_.listenToSteps([this] {
        refreshTitle();
        refreshCommands();
    });

    // The first fill follows the same path as a replaced set: rows, then level, then check.
    // fitToScreen comes after it because it measures the widgets' size hints and the board.
    levelList_->rebuild(0);
    showLevel(0);
    palette_->showTile(tools_->tile());
    refreshTitle();
    refreshCommands();
    checkNow();
    fitToScreen();
    // The keys go to the board first: a tool's letter picks the tool rather
    // than typing into the level's name.
    canvas_->setFocus();
}

// Tries zooms from the largest down until the whole board fits in both width and height.
// maximumViewportSize leaves scroll bars out of the count, so bars showing now don't lower the
// answer. If nothing fits, the result is kMinZoom and the board scrolls.
int EditorWindow::fittingZoom() const
{
    const QSize room = scroll_->maximumViewportSize();
    int zoom = BoardCanvas::kMaxZoom;
    while (zoom > BoardCanvas::kMinZoom && !QRect(QPoint(), room).contains(QRect(QPoint(), canvas_->boardSize(zoom))))
        --zoom;
    return zoom;
}

void EditorWindow::fitToScreen()
{
    // The room around the board: measured once the window is laid out,
    // guessed from what it holds before.
    QSize around;
    // Once visible, the window's size less the viewport's is exactly what the docks, bars and
    // texts take up.
    if (isVisible()) {
        around = size() - scroll_->maximumViewportSize();
    } else {
        // The docks and the tool bar are found by object name and used without a null test, so
        // these strings must stay equal to the names given in the constructor and in buildToolBar.
        const auto dockWidth = [this](const char* name) {
            return findChild<QDockWidget*>(QString::fromLatin1(name))->sizeHint().width();
        };
        const int frame = 2 * scroll_->frameWidth() + 24;
        around = QSize(dockWidth("levelsDock") + dockWidth("tilesDock") + frame,
                       menuBar()->sizeHint().height() + findChild<QToolBar*>(QStringLiteral("toolBar"))->sizeHint().height() +
                           texts_->sizeHint().height() + statusBar()->sizeHint().height() + frame);
    }
    // Leaves a margin on the screen: an available area of 1920 by 1080 gives a room of 1824 by
    // 1026.
    const QSize room = screen()->availableGeometry().size() * 0.95;
    int zoom = BoardCanvas::kMaxZoom;
    // The same search as in fittingZoom, but for the board together with everything around it,
    // since here the window's size is still open.
    while (zoom > BoardCanvas::kMinZoom && !QRect(QPoint(), room).contains(QRect(QPoint(), canvas_->boardSize(zoom) + around)))
        --zoom;
    // boundedTo matters when even kMinZoom is too large for the room: the window then stops at the
    // room's edge and the board scrolls inside it.
    resize((canvas_->boardSize(zoom) + around).boundedTo(room));
    setZoom(zoom);
    // Remembered so that showEvent can tell this size from one set by somebody else in the
    // meantime.
    fitOnShow_ = size();
}

void EditorWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Shown at the size it was made for: sized again by what it measures
    // around the board, unless it was given a size of its own.
    QTimer::singleShot(0, this, [this] {
        // The zero timer lets the pending layout work go first, so the measurements are real.
        // fitToScreen sets fitOnShow_ again, which is why the reset comes after it: later shows
        // then leave the window's size alone.
        if (fitOnShow_ && size() == *fitOnShow_) fitToScreen();
        fitOnShow_.reset();
    });
}

EditorWindow::~EditorWindow()
{
    // A proof still running stops, and its thread ends, before the copy it
    // reads goes.
    prove_->runner().stop();
    // The widgets listen to the document and tell it of their last edits as
    // they go (a field losing focus ends its typing): they go first.
    const QObjectList children = this->children();
    // Walks a copy of the child list, because deleting a child takes it out of the window's own
    // list. Children that aren't widgets are left for the base class to delete.
    for (QObject* child : children)
        if (child->isWidgetType()) delete child;
}

void EditorWindow::buildMenus()
{
    // Kept as a member because refreshCommands and showShortcuts go through it again. Its order
    // decides the order of the menus and of the items in them.
    commands_ = commandTable();
    QHash<QString, QMenu*> menus;
    for (const EditorCommand& command : commands_) {
        const QString title = QString::fromLatin1(command.menu);
        // A reference into the hash, so the menu made for the first command with this title is
        // found again by the later ones. The key is the untranslated title, the same in any
        // language.
        QMenu*& menu = menus[title];
        if (!menu) menu = menuBar()->addMenu(tr(command.menu));
        if (command.separatorBefore) menu->addSeparator();
        const QString text = tr(command.text);
        if (!command.run) {
            // The one submenu: the recent files, filled as it opens.
            recentMenu_ = menu->addMenu(text);
            recentMenu_->setObjectName(QString::fromLatin1(command.name));
            connect(recentMenu_, &QMenu::aboutToShow, this, &EditorWindow::fillRecentMenu);
            // Every command adds exactly one entry to commandActions_, this submenu included,
            // because refreshCommands pairs the two lists by index. The submenu isn't put in
            // actions_, so action() doesn't find it.
            commandActions_.push_back(recentMenu_->menuAction());
            continue;
        }
        QAction* a = menu->addAction(command.icon, text);
        a->setObjectName(QString::fromLatin1(command.name));
        // The tool bars show the text without its mnemonic.
        a->setIconText(QString(text).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
        a->setShortcuts(command.keys);
        // Only a command that has a checked callback shows a check mark; refreshCommands asks that
        // callback for the state.
        a->setCheckable(static_cast<bool>(command.checked));
        // The tool tip names just the first of the keys. A text "&Undo" whose first key is Ctrl+Z
        // gives "Undo (Ctrl+Z): " followed by the tip; without keys the bracket is left out.
        const QString keys = command.keys.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(command.keys.front().toString(QKeySequence::NativeText));
        if (command.tip) a->setToolTip(QString(text).remove(QLatin1Char('&')) + keys + QStringLiteral(": ") + tr(command.tip));
        actions_.insert(a->objectName(), a);
        commandActions_.push_back(a);
        // The callback is copied into the connection. Qt flips a checkable action before it
        // reports the trigger, so the refresh afterwards also sets the mark back to what the
        // command's own state says.
        connect(a, &QAction::triggered, this, [this, run = command.run] {
            run();
            refreshCommands();
        });
    }
    // The language of both windows programs, after the view's own items.
    QMenu* view = menus.value(QStringLiteral("&View"));
    view->addSeparator();
    QMenu* languages = view->addMenu(tr("La&nguage"));
    languages->setObjectName(QStringLiteral("language"));
    addLanguageItems(languages, gameSettings_, this);
}

void EditorWindow::buildToolBar()
{
    QToolBar* bar = addToolBar(tr("Tools"));
    bar->setObjectName(QStringLiteral("toolBar"));
    // An empty name stands for a separator. The others must match names in the command table,
    // since action() gives a null pointer for a name it doesn't know.
    for (const char* name : {"brush", "eraser", "bucket", "shapeFill", "select", "selectSame", "picker", "", "undo",
                             "redo", "", "zoomOut", "zoomIn", "fit", "grid"}) {
        if (*name) bar->addAction(action(QString::fromLatin1(name)));
        else bar->addSeparator();
    }
}

// The stored address wins; until one has been stored, the built-in default serves.
QString EditorWindow::webSite()
{
    return QSettings().value(QStringLiteral("webSite"), QString::fromLatin1(kDefaultWebSite)).toString();
}

void EditorWindow::askWebSite()
{
    bool ok = false;
    const QString site = QInputDialog::getText(this, tr("Web Link Address"),
                                               tr("The address where the browser version of the game is served:"),
                                               QLineEdit::Normal, webSite(), &ok)
                             .trimmed();
    if (!ok) return;
    // An address without a scheme may still parse as a valid URL, so the scheme is tested too. An
    // empty answer is invalid and gets the warning, so it never replaces the stored address.
    const QUrl url(site, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        QMessageBox::warning(this, tr("Web Link Address"), tr("\"%1\" is not a web address (http:// or https://).").arg(site));
        return;
    }
    QSettings().setValue(QStringLiteral("webSite"), site);
}

void EditorWindow::copyWebLink()
{
    tools_->finishDrag();
    const QString name = QString::fromStdString(document_.level(level()).name);
    // The link is made from the document as it stands, not from the file, so edits not yet saved
    // travel with it.
    const QString link = webLink(webSite(), writeLevelSet(document_.contents()).bytes, name);
    QGuiApplication::clipboard()->setText(link);
    statusBar()->showMessage(tr("A link to level %1 \"%2\", with the whole set in it (%3 characters), is on the clipboard.")
                                 .arg(level() + 1)
                                 .arg(name)
                                 .arg(link.size()),
                             8000);
}

void EditorWindow::showShortcuts()
{
    // Every command with keys, menu by menu, then what the mouse does.
    QString rows;
    const char* menu = nullptr;
    for (const EditorCommand& command : commands_) {
        if (command.keys.isEmpty()) continue;
        // Commands are visited in table order, and a heading row goes in when the menu changes. As
        // commands without keys were skipped above, a menu with no keys at all gets no heading.
        if (command.menu != menu) {
            menu = command.menu;
            rows += QStringLiteral("<tr><th colspan=2 align=left><br>%1</th></tr>").arg(tr(menu).remove(QLatin1Char('&')));
        }
        QStringList keys;
        // Key names and command texts become part of HTML, where a key such as "<" would be read
        // as the start of a tag if it weren't escaped.
        for (const QKeySequence& k : command.keys) keys << k.toString(QKeySequence::NativeText).toHtmlEscaped();
        rows += QStringLiteral("<tr><td nowrap>%1</td><td nowrap>%2</td></tr>")
                    .arg(keys.join(QStringLiteral(", ")), tr(command.text).remove(QLatin1Char('&')).toHtmlEscaped());
    }
    rows += QStringLiteral("<tr><th colspan=2 align=left><br>%1</th></tr>").arg(tr("Mouse"));
    const QString mouse[][2] = {
        {tr("Right-click"), tr("Pick the tile under the mouse")},
        {tr("Right-drag"), tr("Capture the cells as the brush's stamp")},
        {tr("Shift+click"), tr("A straight line from the last cell painted")},
        {tr("Ctrl+wheel"), tr("Zoom")},
    };
    for (const auto& [what, does] : mouse)
        rows += QStringLiteral("<tr><td nowrap>%1</td><td nowrap>%2</td></tr>").arg(what, does);
    // A list to scroll through: taller than a small screen.
    QDialog box(this);
    box.setObjectName(QStringLiteral("shortcutsBox"));
    box.setWindowTitle(tr("Keyboard Shortcuts"));
    auto* text = new QTextBrowser(&box);
    text->setHtml(QStringLiteral("<table cellspacing=4>%1</table>").arg(rows));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &box);
    connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(text, 1);
    layout->addWidget(buttons);
    // Lays the text out at a width that suits it, so that the size read below is that of the whole
    // list.
    text->document()->adjustSize();
    const QSize room = screen()->availableGeometry().size() * 0.8;
    const QSizeF list = text->document()->size();
    // The list's size plus room for the frame and the button, but at most four fifths of the
    // available screen in each direction; beyond that the browser scrolls.
    box.resize(QSize(static_cast<int>(list.width()) + 80, static_cast<int>(list.height()) + 120).boundedTo(room));
    box.exec();
}

// Null for a name that isn't in actions_, so callers must use names from the command table.
QAction* EditorWindow::action(const QString& name) const
{
    return actions_.value(name);
}

// The canvas is the one place that holds the current level; the window keeps no number of its own
// that could drift from it.
int EditorWindow::level() const
{
    return canvas_->level();
}

void EditorWindow::showLevel(int level)
{
    // With five levels, 7 becomes 4 and -1 becomes 0. The document must hold at least one level,
    // as clamp needs an upper bound that isn't below the lower one.
    level = std::clamp(level, 0, document_.levelCount() - 1);
    // Worked out before the canvas moves on, since afterwards the two numbers are equal. A drag
    // has to end while its own level is still on show. The rest runs even for the same number,
    // because the level behind it may be a different one after a move or a newly opened set.
    const bool other = level != canvas_->level();
    if (other) tools_->finishDrag();
    canvas_->showLevel(level);
    if (other) prove_->levelShown(level);
    texts_->showLevel(level);
    // Setting the row makes the list report it, which calls showLevel again. That inner call finds
    // canvas and row already right and ends there, so the two don't chase each other.
    if (levelList_->currentRow() != level) levelList_->setCurrentRow(level);
    hover(hoverCell_);
    refreshCommands();
}

// Common end for edits to the list of levels: a refusal is shown with its reason and changes
// nothing on show, while a negative level in a done edit means there is no level to go to.
void EditorWindow::listLevelEdit(const LevelEdit& edit)
{
    if (!edit.done()) {
        QMessageBox::information(this, tr("Levels"), QString::fromStdString(edit.refused));
        return;
    }
    if (edit.show >= 0) showLevel(edit.show);
}

void EditorWindow::checkNow()
{
    // Drops a check still waiting on the timer, which would only repeat this one.
    recheck_->stop();
    checkSet();
}

void EditorWindow::checkSet()
{
    // A file just opened is checked as it is on disk (what the game would
    // make of it, leftovers and all); once edited, as it would be saved.
    const std::string fileName = files_->fileName().toStdString();
    // Both tests are needed: a set that wasn't read from a file has no bytes to check, even while
    // it counts as unmodified, and goes through the writer instead.
    if (!document_.isModified() && !files_->readBytes().empty()) {
        showCheck(checkLevelSet(files_->readBytes(), fileName));
        return;
    }
    showCheck(checkLevelSet(writeLevelSet(document_.contents()).bytes, fileName));
}

void EditorWindow::showCheck(const LevelSetCheck& check)
{
    findings_->showCheck(check);
    auto* dock = findChild<QDockWidget*>(QStringLiteral("findingsDock"));
    // The title is also the text on the dock's tab, so the count can be seen while another tab is
    // in front.
    dock->setWindowTitle(check.findings.empty() ? tr("Findings") : tr("Findings (%1)").arg(check.findings.size()));
}

void EditorWindow::showFinding(const Finding& finding)
{
    // Findings count levels from 1, the document from 0: level 3 is shown as index 2. A finding
    // outside the range, such as one about the set as a whole, or a stale one about a level since
    // deleted, leads nowhere.
    if (finding.level < 1 || finding.level > document_.levelCount()) return;
    showLevel(finding.level - 1);
    if (finding.row < 0) return;
    // Cells are numbered row by row. Row 2 with column 5 gives 2 * kSide + 5 for both ends, a
    // single cell; row 2 with a negative column runs from 2 * kSide to 3 * kSide - 1, the whole
    // row.
    const int first = finding.row * kSide + std::max(finding.column, 0);
    const int last = finding.row * kSide + (finding.column >= 0 ? finding.column : kSide - 1);
    tools_->select(CellRect::spanning(first, last));
}

void EditorWindow::playLevel()
{
    tools_->finishDrag();
    // play() answers with the reason it failed, or an empty text when the game was started.
    if (const QString why = testPlay_->play(document_, files_->path(), files_->fileName(), level(), canvas_->zoom());
        !why.isEmpty()) {
        QMessageBox::warning(this, tr("Test-Play"), why);
        return;
    }
    statusBar()->showMessage(document_.isModified()
                                 ? tr("Level %1 opened in the game, with the edits not yet saved.").arg(level() + 1)
                                 : tr("Level %1 opened in the game.").arg(level() + 1),
                             5000);
}

void EditorWindow::togglePlayInPlace()
{
    if (playInPlace_->playing()) {
        playInPlace_->stop();
        // Called here with no reason, which gives the plain message; play that ends by itself
        // comes the same way through the stopped signal, with its reason.
        playInPlaceEnded({});
        return;
    }
    tools_->finishDrag();
    const QString why = playInPlace_->start(document_, files_->fileName(), level());
    if (!why.isEmpty()) {
        QMessageBox::warning(this, tr("Play in Place"), why);
        return;
    }
    // Nothing but the board and its keys while the level is played.
    for (QWidget* part : {static_cast<QWidget*>(texts_), static_cast<QWidget*>(palette_), static_cast<QWidget*>(levelList_)})
        part->setEnabled(false);
    // The keys must reach the board, and the widget that had the focus may be one of those just
    // disabled.
    canvas_->setFocus();
    refreshCommands();
}

// Enables the same three parts that togglePlayInPlace disables; a part added to one list must be
// added to the other, or it stays locked after play.
void EditorWindow::playInPlaceEnded(const QString& why)
{
    for (QWidget* part : {static_cast<QWidget*>(texts_), static_cast<QWidget*>(palette_), static_cast<QWidget*>(levelList_)})
        part->setEnabled(true);
    statusBar()->showMessage(why.isEmpty() ? tr("Back to editing.") : tr("%1 Back to editing.").arg(why), 5000);
    refreshCommands();
}

void EditorWindow::proveLevel()
{
    tools_->finishDrag();
    // The proof shares its place with other tabs, so it is brought to the front for its progress
    // to be seen.
    findChild<QDockWidget*>(QStringLiteral("proofDock"))->raise();
    prove_->prove(level());
}

void EditorWindow::stepHistory(bool forward)
{
    tools_->finishDrag();
    // Both give the level that the step touched, or a negative number when there is none to show.
    // Going to that level lets the user see what was changed.
    const int shown = forward ? document_.redo() : document_.undo();
    if (shown >= 0) showLevel(shown);
}

void EditorWindow::setZoom(int zoom)
{
    canvas_->setZoom(zoom);
    // The label reads the zoom back from the canvas, so it tells what is in force rather than what
    // was asked for.
    zoomLabel_->setText(tr("Zoom %1×").arg(canvas_->zoom()));
    refreshCommands();
}

void EditorWindow::hover(int cell)
{
    hoverCell_ = cell;
    // A negative cell means the mouse is off the board. The level is tested as well because the
    // canvas may still hold a number past the end just after levels were removed.
    if (cell < 0 || level() >= document_.levelCount()) {
        hover_->setText({});
        return;
    }
    // A step of a proved route shows its own board.
    StoredLevel shown = document_.level(level());
    // Only the local copy gets the route's position; the document itself stays as it was.
    if (canvas_->position()) shown.layer = *canvas_->position();
    const auto describe = [](Code code) {
        const QString text = QString::fromStdString(code.text());
        return code.isTwoDigit() ? text + QLatin1Char(' ') + tileName(code) : tileName(code);
    };
    // Rows and columns count from 0 here, as findings do: cell 2 * kSide + 5 reads "Row 2, column
    // 5".
    hover_->setText(tr("Row %1, column %2 · floor %3 · object %4")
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
    // Qt shows the "[*]" as a star while the window is marked modified and leaves it out
    // otherwise.
    setWindowTitle(tr("%1[*] — Brimvale Editor").arg(files_->fileName()));
    setWindowModified(document_.isModified());
}

void EditorWindow::refreshCommands()
{
    // While a level is played in place, only the way back.
    const bool playing = playInPlace_->playing();
    // Index k means the same command in both lists, which holds because buildMenus fills
    // commandActions_ in table order without gaps.
    for (std::size_t k = 0; k < commands_.size(); ++k) {
        const EditorCommand& command = commands_[k];
        QAction* a = commandActions_[k];
        const bool free = !playing || qstrcmp(command.name, "playInPlace") == 0;
        // A command without an enabled callback is available whenever no level is being played.
        // During play the others are off, their shortcuts included.
        a->setEnabled(free && (!command.enabled || command.enabled()));
        // setChecked doesn't raise triggered, so bringing the mark up to date can't run the
        // command.
        if (command.checked) a->setChecked(command.checked());
    }
}

void EditorWindow::fillRecentMenu()
{
    recentMenu_->clear();
    const QStringList files = files_->recentFiles();
    for (const QString& path : files) {
        recentMenu_->addAction(path, this, [this, path] {
            // A recent file replaces the set on show, so maybeSave is asked first; if it says no,
            // the current set stays open.
            if (files_->maybeSave()) files_->openPath(path);
        });
    }
    if (files.isEmpty()) recentMenu_->addAction(tr("(none)"))->setEnabled(false);
    recentMenu_->addSeparator();
    recentMenu_->addAction(tr("Clear Menu"), this, [this] { files_->clearRecentFiles(); })
        ->setEnabled(!files.isEmpty());
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    // The drag ends before maybeSave looks at the document, so that its change counts among the
    // edits to be saved. If maybeSave says no, the event is ignored and the window stays open.
    tools_->finishDrag();
    if (files_->maybeSave()) event->accept();
    else event->ignore();
}
