// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The editor's command table: every menu command and tool, its keys (those
// of the common tile-map editors where they have one), when it is enabled
// and what it does.
#include <QApplication>
#include <QMessageBox>

#include "editor/qt/board_canvas.h"
#include "editor/qt/editor_icons.h"
#include "editor/qt/editor_window.h"
#include "editor/qt/file_control.h"
#include "editor/qt/play_in_place.h"
#include "editor/qt/prove_control.h"
#include "editor/qt/tool_control.h"

namespace {

// Describes the editor's commands as data. A row pairs fixed parts (name, menu, text, keys) with
// small functions called later: `run` when the command is used, `enabled` and `checked` when its
// state is asked for. Those functions hold the window's `this` and pass control on to its tools,
// canvas, document, files, prover and play-in-place objects, or to the window's own functions.
// They store no state of the editor, so an answer reflects the moment of the call.
const char* const kFile = QT_TRANSLATE_NOOP("EditorWindow", "&File");
// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the plain literal, so
// the translation has to be looked up where the title is shown. Outside the class the context must
// be spelled out, and it has to match the one that QT_TR_NOOP gives the texts inside the member
// function below.
const char* const kEdit = QT_TRANSLATE_NOOP("EditorWindow", "&Edit");
const char* const kTools = QT_TRANSLATE_NOOP("EditorWindow", "&Tools");
const char* const kLevel = QT_TRANSLATE_NOOP("EditorWindow", "&Level");
const char* const kView = QT_TRANSLATE_NOOP("EditorWindow", "&View");
// The letter after & opens the menu with Alt. The six differ (F, E, T, L, V, H), and a further
// menu needs a free letter, since one used twice no longer picks a single menu.
const char* const kHelp = QT_TRANSLATE_NOOP("EditorWindow", "&Help");

// Takes a bare Qt::Key as well as one joined to a modifier, because a Qt::Key converts to a
// QKeyCombination by itself. Rows that name a standard key, such as QKeySequence::New, do without
// it and get the platform's own binding.
QKeySequence key(QKeyCombination combination)
{
    return QKeySequence(combination);
}

}  // namespace

// Building the table reads none of the window's members: tools_, canvas_, document_ and the others
// appear only inside the functions, which reach them through `this` when called. The table can
// thus be made before those objects exist, but its functions may be called neither before that nor
// after the window is gone.
std::vector<EditorCommand> EditorWindow::commandTable()
{
    // Shared by cut, copy and clearSelected. Each of these rows stores its own copy in a
    // std::function, so the local may end with this call.
    const auto selected = [this] { return tools_->selection().has_value(); };
    // `run` and `checked` use the same `t`, and the seven tool rows each pass a different Tool, so
    // choosing one unchecks the one before without further code. `t` is captured by value because
    // the parameter is gone once the row is returned.
    const auto tool = [this](const char* name, const char* text, Qt::Key k, Tool t, const char* tip) {
        // Designated initialisers must follow the order of EditorCommand's fields, and a field
        // left out takes its default. Here `enabled` is left out, so a tool can be chosen at any
        // time.
        return EditorCommand{.name = name,
                             .menu = kTools,
                             .text = text,
                             .keys = {key(k)},
                             .run = [this, t] { tools_->setTool(t); },
                             .checked = [this, t] { return tools_->tool() == t; },
                             .tip = tip,
                             .icon = toolIcon(t)};
    };
    // Ctrl is added here, so a row passes the digit alone: Qt::Key_2 becomes Ctrl+2. Ctrl+0 and
    // Ctrl+9 already belong to actualSize and fit.
    const auto layers = [this](const char* name, const char* text, Qt::Key k, LayerView v) {
        // The comparison at the end puts one separator above the group, since Both is the view of
        // its first row; if another view is listed first, the test has to name that one.
        return EditorCommand{.name = name,
                             .menu = kView,
                             .text = text,
                             .keys = {key(Qt::CTRL | k)},
                             .run = [this, v] { canvas_->setLayerView(v); },
                             .checked = [this, v] { return canvas_->layerView() == v; },
                             .separatorBefore = v == LayerView::Both};
    };
    // Takes a finished QKeySequence, not a Qt::Key as the two helpers above do, because one of its
    // rows needs a modifier: Z turns clockwise, Shift+Z anticlockwise. Only the first of the four
    // rows passes `first`, which sets the group off with a separator.
    const auto turn = [this](const char* name, const char* text, QKeySequence k, Turn t, bool first = false) {
        return EditorCommand{.name = name, .menu = kEdit, .text = text, .keys = {k}, .run = [this, t] {
                                 tools_->turn(t);
                             }, .separatorBefore = first};
    };
    // A key should stand in one row only: Qt treats a shortcut shared by two enabled actions as
    // ambiguous and triggers neither. `enabled` also guards arguments: moveUp passes level() - 1,
    // which would be -1 at level 0, and deleteLevel needs a second level so that one remains.
    // previousLevel and nextLevel clamp instead: on the last of 5 levels nextLevel asks for min(4,
    // 5) = 4. openRecent has no `run`, and calling an empty std::function throws, so test it
    // before calling.
    return {
        {.name = "new", .menu = kFile, .text = QT_TR_NOOP("&New"), .keys = {QKeySequence::New},
         .run = [this] { files_->newSet(); }},
        {.name = "open", .menu = kFile, .text = QT_TR_NOOP("&Open..."), .keys = {QKeySequence::Open},
         .run = [this] { files_->open(); }},
        {.name = "openRecent", .menu = kFile, .text = QT_TR_NOOP("Open &Recent")},
        {.name = "save", .menu = kFile, .text = QT_TR_NOOP("&Save"), .keys = {QKeySequence::Save},
         .run = [this] { files_->save(); }, .separatorBefore = true},
        {.name = "saveAs", .menu = kFile, .text = QT_TR_NOOP("Save &As..."), .keys = {key(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         .run = [this] { files_->saveAs(); }},
        {.name = "copyWebLink", .menu = kFile, .text = QT_TR_NOOP("Copy &Web Link"),
         .keys = {key(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, .run = [this] { copyWebLink(); },
         .tip = QT_TR_NOOP("Puts a link on the clipboard that opens the set, at the level shown, in the browser "
                           "version of the game"),
         .separatorBefore = true},
        {.name = "webSite", .menu = kFile, .text = QT_TR_NOOP("Web Link A&ddress..."), .run = [this] { askWebSite(); }},
        {.name = "quit", .menu = kFile, .text = QT_TR_NOOP("&Quit"), .keys = {key(Qt::CTRL | Qt::Key_Q)},
         .run = [this] { close(); }, .separatorBefore = true},

        {.name = "undo", .menu = kEdit, .text = QT_TR_NOOP("&Undo"), .keys = {key(Qt::CTRL | Qt::Key_Z)},
         .run = [this] { stepHistory(false); }, .enabled = [this] { return document_.canUndo(); }},
        {.name = "redo", .menu = kEdit, .text = QT_TR_NOOP("&Redo"),
         .keys = {key(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), key(Qt::CTRL | Qt::Key_Y)},
         .run = [this] { stepHistory(true); }, .enabled = [this] { return document_.canRedo(); }},
        {.name = "cut", .menu = kEdit, .text = QT_TR_NOOP("Cu&t"), .keys = {key(Qt::CTRL | Qt::Key_X)},
         .run = [this] { tools_->cut(); }, .enabled = selected, .separatorBefore = true},
        {.name = "copy", .menu = kEdit, .text = QT_TR_NOOP("&Copy"), .keys = {key(Qt::CTRL | Qt::Key_C)},
         .run = [this] { tools_->copy(); }, .enabled = selected},
        {.name = "paste", .menu = kEdit, .text = QT_TR_NOOP("&Paste"), .keys = {key(Qt::CTRL | Qt::Key_V)},
         .run = [this] { tools_->paste(); }, .enabled = [this] { return tools_->hasClip(); },
         .tip = QT_TR_NOOP("The copied cells become the brush's stamp: click where they go.")},
        {.name = "clearSelected", .menu = kEdit, .text = QT_TR_NOOP("&Delete"), .keys = {key(Qt::Key_Delete)},
         .run = [this] { tools_->clearSelected(); }, .enabled = selected},
        {.name = "selectAll", .menu = kEdit, .text = QT_TR_NOOP("Select &All"), .keys = {key(Qt::CTRL | Qt::Key_A)},
         .run = [this] {
             // Leaves the Select tool current, whichever was in use. The switch comes first, so
             // that whatever a change of tool does to a selection, it does to the old one and not
             // to the one made next.
             tools_->setTool(Tool::Select);
             tools_->selectAll();
         }},
        {.name = "selectNone", .menu = kEdit, .text = QT_TR_NOOP("Select &None"), .keys = {key(Qt::Key_Escape)},
         .run = [this] { tools_->clearSelection(); }},
        turn("mirrorLeftRight", QT_TR_NOOP("&Mirror Left to Right"), key(Qt::Key_X), Turn::MirrorLeftRight, true),
        turn("mirrorUpDown", QT_TR_NOOP("Mirror Top to &Bottom"), key(Qt::Key_Y), Turn::MirrorUpDown),
        turn("rotateClockwise", QT_TR_NOOP("R&otate Clockwise"), key(Qt::Key_Z), Turn::Clockwise),
        turn("rotateAnticlockwise", QT_TR_NOOP("Rotate Anticloc&kwise"), key(Qt::SHIFT | Qt::Key_Z), Turn::Anticlockwise),

        tool("brush", QT_TR_NOOP("Stamp &Brush"), Qt::Key_B, Tool::Brush,
             QT_TR_NOOP("Paints the stamp, the tile chosen or a block captured with the right button, on every cell "
                        "the mouse drags over; Shift+click draws a straight line from the last cell painted.")),
        tool("eraser", QT_TR_NOOP("&Eraser"), Qt::Key_E, Tool::Eraser,
             QT_TR_NOOP("Takes the objects away; with the floor shown alone, puts grass back.")),
        tool("bucket", QT_TR_NOOP("B&ucket Fill"), Qt::Key_F, Tool::Bucket,
             QT_TR_NOOP("Fills the cells joined to the one clicked that look the same, inside the selection when "
                        "there is one.")),
        tool("shapeFill", QT_TR_NOOP("Shape &Fill"), Qt::Key_P, Tool::ShapeFill,
             QT_TR_NOOP("Fills the rectangle dragged out with the stamp.")),
        tool("select", QT_TR_NOOP("&Rectangle Select"), Qt::Key_R, Tool::Select,
             QT_TR_NOOP("Selects a rectangle to cut, copy, clear or turn.")),
        tool("selectSame", QT_TR_NOOP("&Select Same Tile"), Qt::Key_S, Tool::SelectSame,
             QT_TR_NOOP("Selects every cell that looks like the one clicked.")),
        tool("picker", QT_TR_NOOP("P&icker"), Qt::Key_I, Tool::Picker,
             QT_TR_NOOP("Takes the tile of the cell clicked, then paints with the brush. The right button picks "
                        "with any tool.")),

        {.name = "addLevel", .menu = kLevel, .text = QT_TR_NOOP("&Add Level"), .keys = {key(Qt::CTRL | Qt::Key_L)},
         .run = [this] { listLevelEdit(document_.addLevel(level() + 1)); }},
        {.name = "duplicateLevel", .menu = kLevel, .text = QT_TR_NOOP("&Duplicate Level"),
         .keys = {key(Qt::CTRL | Qt::Key_D)}, .run = [this] { listLevelEdit(document_.duplicateLevel(level())); }},
        {.name = "deleteLevel", .menu = kLevel, .text = QT_TR_NOOP("De&lete Level"),
         .keys = {key(Qt::CTRL | Qt::Key_Delete)}, .run = [this] { listLevelEdit(document_.removeLevel(level())); },
         .enabled = [this] { return document_.levelCount() > 1; }},
        {.name = "moveUp", .menu = kLevel, .text = QT_TR_NOOP("Move &Up"), .keys = {key(Qt::ALT | Qt::Key_Up)},
         .run = [this] { listLevelEdit(document_.moveLevel(level(), level() - 1)); },
         .enabled = [this] { return level() > 0; }, .separatorBefore = true},
        {.name = "moveDown", .menu = kLevel, .text = QT_TR_NOOP("Move Do&wn"), .keys = {key(Qt::ALT | Qt::Key_Down)},
         .run = [this] { listLevelEdit(document_.moveLevel(level(), level() + 1)); },
         .enabled = [this] { return level() < document_.levelCount() - 1; }},
        {.name = "playInPlace", .menu = kLevel, .text = QT_TR_NOOP("&Play in Place"), .keys = {key(Qt::Key_F5)},
         .run = [this] { togglePlayInPlace(); }, .checked = [this] { return playInPlace_->playing(); },
         .tip = QT_TR_NOOP("The level is played in the board itself, by the game's rules; Escape returns to editing"),
         .separatorBefore = true},
        {.name = "testPlay", .menu = kLevel, .text = QT_TR_NOOP("&Test-Play in the Game Window"),
         .keys = {key(Qt::SHIFT | Qt::Key_F5)}, .run = [this] { playLevel(); },
         .tip = QT_TR_NOOP("The game plays this level, unsaved edits and all, in one window of its own")},
        {.name = "prove", .menu = kLevel, .text = QT_TR_NOOP("Pro&ve"), .keys = {key(Qt::Key_F6)},
         .run = [this] { proveLevel(); }, .tip = QT_TR_NOOP("The solver searches for a shortest win of this level")},
        {.name = "cancelProof", .menu = kLevel, .text = QT_TR_NOOP("&Cancel Proof"), .keys = {key(Qt::SHIFT | Qt::Key_F6)},
         .run = [this] { prove_->cancel(); }, .enabled = [this] { return prove_->running(); }},
        {.name = "saveProof", .menu = kLevel, .text = QT_TR_NOOP("Save Pro&of..."), .run = [this] { prove_->saveProof(); },
         .enabled = [this] { return prove_->hasRoute(); }},
        {.name = "previousLevel", .menu = kLevel, .text = QT_TR_NOOP("P&revious Level"), .keys = {key(Qt::Key_PageUp)},
         .run = [this] { showLevel(std::max(0, level() - 1)); }, .separatorBefore = true},
        {.name = "nextLevel", .menu = kLevel, .text = QT_TR_NOOP("&Next Level"), .keys = {key(Qt::Key_PageDown)},
         .run = [this] { showLevel(std::min(document_.levelCount() - 1, level() + 1)); }},

        {.name = "zoomIn", .menu = kView, .text = QT_TR_NOOP("Zoom &In"),
         .keys = {key(Qt::CTRL | Qt::Key_Plus), key(Qt::CTRL | Qt::Key_Equal)},
         .run = [this] { setZoom(canvas_->zoom() + 1); },
         .enabled = [this] { return canvas_->zoom() < BoardCanvas::kMaxZoom; }},
        {.name = "zoomOut", .menu = kView, .text = QT_TR_NOOP("Zoom &Out"), .keys = {key(Qt::CTRL | Qt::Key_Minus)},
         .run = [this] { setZoom(canvas_->zoom() - 1); },
         .enabled = [this] { return canvas_->zoom() > BoardCanvas::kMinZoom; }},
        {.name = "actualSize", .menu = kView, .text = QT_TR_NOOP("&Actual Size"), .keys = {key(Qt::CTRL | Qt::Key_0)},
         .run = [this] { setZoom(1); }},
        {.name = "fit", .menu = kView, .text = QT_TR_NOOP("&Fit"), .keys = {key(Qt::CTRL | Qt::Key_9)},
         .run = [this] { setZoom(fittingZoom()); },
         .tip = QT_TR_NOOP("The largest zoom at which the whole board is in view")},
        {.name = "grid", .menu = kView, .text = QT_TR_NOOP("&Grid"), .keys = {key(Qt::CTRL | Qt::Key_G)},
         .run = [this] { canvas_->setGrid(!canvas_->grid()); }, .checked = [this] { return canvas_->grid(); },
         .separatorBefore = true},
        layers("viewBoth", QT_TR_NOOP("&Both Layers"), Qt::Key_1, LayerView::Both),
        layers("viewFloor", QT_TR_NOOP("F&loor Only"), Qt::Key_2, LayerView::FloorOnly),
        layers("viewObjects", QT_TR_NOOP("Objects over &Dimmed Floor"), Qt::Key_3, LayerView::ObjectsOverDimmedFloor),

        {.name = "keyboardShortcuts", .menu = kHelp, .text = QT_TR_NOOP("&Keyboard Shortcuts"),
         .keys = {key(Qt::CTRL | Qt::Key_Slash)}, .run = [this] { showShortcuts(); }},
        {.name = "about", .menu = kHelp, .text = QT_TR_NOOP("&About"), .run = [this] {
             // Unlike the marked texts of the rows, these are translated on the spot by tr, as the
             // box is built only when the command runs. The version is filled in after
             // translation, so a translated text must keep its %1.
             QMessageBox::about(this, tr("About Brimvale Editor"),
                                tr("<b>Brimvale Editor %1</b><p>Makes and changes Brimvale level sets: "
                                   "paint the tiles, name the levels, play them and prove them.</p>")
                                    .arg(QApplication::applicationVersion()));
         }},
    };
}
