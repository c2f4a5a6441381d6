// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The editor's main window driven as a designer would: open, paint, undo,
// save, reopen; the tools, the level list, the fields' refusals, the
// questions before losing work, and what a failed open or save says.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QSettings>
#include <QUrlQuery>
#include <QtEndian>
#include <QDockWidget>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

#include "editor/level_set_file.h"
#include "editor/level_set_writer.h"
#include "editor/new_level.h"
#include "levels/tiles.h"
#include "editor/qt/board_canvas.h"
#include "editor/qt/editor_window.h"
#include "editor/qt/file_control.h"
#include "editor/qt/findings_panel.h"
#include "editor/qt/level_list.h"
#include "editor/qt/level_texts.h"
#include "editor/qt/play_in_place.h"
#include "editor/qt/proof_panel.h"
#include "editor/qt/prove_control.h"
#include "editor/qt/test_play.h"
#include "editor/qt/tile_palette.h"
#include "editor/qt/tile_texts.h"
#include "levels/tile_catalogue.h"
#include "editor/qt/tool_control.h"
#include "screens/qt/pictures.h"
#include "tests/qt/qt_test_support.h"

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const std::string& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// A set of `count` new levels named "A", "B", ..., written as the editor
// writes it.
QString fixtureSet(const QTemporaryDir& dir, const QString& name, int count)
{
    LevelSet set;
    for (int k = 0; k < count; ++k) set.levels.push_back(newLevel(std::string(1, static_cast<char>('A' + k))));
    const QString path = dir.filePath(name);
    writeBytes(path, writeLevelSet(set).bytes);
    return path;
}

Code codeAt(EditorWindow& w, int level, Layer layer, int cell)
{
    return codesOf(w.document().level(level), layer)[cell];
}

QPoint centreOf(EditorWindow& w, int cell)
{
    // The part of a cell no later neighbour draws over.
    const QRect r = w.canvas().cellRect(cell);
    return r.topLeft() + QPoint(r.width() / 3, r.height() / 3);
}

void mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Presses on the first cell, drags through the others, releases on the last.
void drag(EditorWindow& w, const std::vector<int>& cells, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* canvas = &w.canvas();
    mouse(canvas, QEvent::MouseButtonPress, centreOf(w, cells.front()), button, button);
    for (const int cell : cells) mouse(canvas, QEvent::MouseMove, centreOf(w, cell), Qt::NoButton, button);
    mouse(canvas, QEvent::MouseButtonRelease, centreOf(w, cells.back()), button, Qt::NoButton);
}

void choose(EditorWindow& w, const char* code)
{
    auto* button = w.palette().findChild<QToolButton*>(QStringLiteral("tile") + QLatin1String(code));
    QVERIFY(button);
    button->click();
}

void run(EditorWindow& w, const char* action)
{
    QAction* a = w.action(QString::fromLatin1(action));
    QVERIFY2(a, action);
    QVERIFY2(a->isEnabled(), action);
    a->trigger();
}

// Shown and active, so that its shortcuts take keys.
void showActive(EditorWindow& w)
{
    // Room for the whole board at 3x beside the docks: what a test points at
    // is in view.
    w.resize(1600, 1300);
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// An editor shown on a fixture set of `count` levels, and the set's bytes
// as they were written.
struct EditorOnSet {
    QTemporaryDir dir;
    QString path;
    QByteArray original;
    EditorWindow w;

    explicit EditorOnSet(int count, const QString& name = QStringLiteral("set.txt"))
        : path(fixtureSet(dir, name, count)), original(readAll(path))
    {
        showActive(w);
        if (!w.files().openPath(path)) qFatal("the fixture set did not open");
    }
};

// The next message box: its text is noted and the button `answer` pressed.
void answerBox(QString* text, QMessageBox::StandardButton answer = QMessageBox::Ok)
{
    answerNextBox([text, answer](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        QVERIFY(message);
        if (text) *text = message->text();
        if (QAbstractButton* button = message->button(answer)) button->click();
    });
}

// The same, pressing the button that reads `answer`.
void answerBox(QString* text, const QString& answer)
{
    answerNextBox([text, answer](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        QVERIFY(message);
        if (text) *text = message->text();
        for (QAbstractButton* button : message->buttons())
            if (button->text() == answer) button->click();
    });
}

// Level drafts for Prove, each a new level with its start at row 7, column 2:
// "Near" has its exit three steps to the right; "Walled" has its start
// walled in; "Nobody" has no start; the last is named "Near" again, so the
// password box never reaches it.
// The region a widget is asked to repaint, gathered from its paint events.
class PaintedRegion : public QObject
{
public:
    explicit PaintedRegion(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    QRegion take() { return std::exchange(region_, QRegion()); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == widget_ && event->type() == QEvent::Paint) region_ += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QWidget* widget_;
    QRegion region_;
};

QString proveFixture(const QTemporaryDir& dir, const QString& fileName = QStringLiteral("drafts.txt"))
{
    const int start = kNewLevelStart;
    LevelSet set{{newLevel("Near"), newLevel("Walled"), newLevel("Nobody"), newLevel("Near")}, {}};
    for (const int k : {0, 3}) {
        codesOf(set.levels[k], Layer::Object)[kNewLevelExit] = tile::None;
        codesOf(set.levels[k], Layer::Object)[start + 3] = tile::Exit;
    }
    for (const int wall : {start - 1, start + 1, start - kSide, start + kSide})
        codesOf(set.levels[1], Layer::Object)[wall] = Code("11");
    codesOf(set.levels[2], Layer::Object)[start] = tile::None;
    const QString path = dir.filePath(fileName);
    writeBytes(path, writeLevelSet(set).bytes);
    return path;
}

// Proves the level shown and waits for the answer.
QString proveShown(EditorWindow& w)
{
    w.action(QStringLiteral("prove"))->trigger();
    if (!w.prove().running()) return QStringLiteral("(not started)");
    if (!QTest::qWaitFor([&] { return !w.prove().running(); }, 60000)) return QStringLiteral("(still running)");
    return w.proofPanel().answerText();
}

QStringList stepTexts(EditorWindow& w)
{
    QStringList out;
    for (int i = 0; i < w.proofPanel().steps()->count(); ++i) out << w.proofPanel().steps()->item(i)->text();
    return out;
}

// Runs a program to its end; its exit status, or -1 when it did not end.
int runToEnd(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return -1;
    return process.exitCode();
}

}  // namespace

class EditorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Recovery files a run that was stopped left behind are not this run's.
        QDir(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("recovery")))
            .removeRecursively();
    }
    void openPaintUndoSaveReopen();
    void toolsPaintOnTheTilesLayer();
    void pickerTakesTheTileAndPaletteReturnsToThePencil();
    void copyAndPasteBetweenLevels();
    void levelListEditsAndTheirLimits();
    void fieldsRefuseWhatTheFileCannotHold();
    void hoverNamesBothLayersOfTheCell();
    void zoomStaysWithinItsSteps();
    void strokeRepaintsOnlyTheCellsItChanges();
    void aRefusedFileSaysWhyAndOpensNothing();
    void unsavedChangesAskBeforeTheyAreLost();
    void aFailedSaveSaysWhyAndKeepsTheEdits();
    void testPlayOpensTheGameOnACopyWithTheUnsavedEdits();
    void testPlayArgumentsTakeTheRealGameToTheLevel();
    void proveAnswersInPlainWords_data();
    void proveAnswersInPlainWords();
    void proveStepsThroughTheRouteAndSavesAProofThatReplays();
    void proveIsCancelledByTheDesignerOrByAnEdit();
    void boardShowsTheLayersAsAskedAndCrispAtEveryZoom();
    void paletteSearchFindsTilesByNameCaptionOrCode();
    void ctrlWheelZooms();
    void recentFilesListTheLastOpenedFirst();
    void findingsFollowTheEditsAndLeadToTheirCell();
    void aLostQuoteIsFoundWhereItOpened();
    void keysOfTheCommonTileMapEditors();
    void rightDragCapturesAStampThatTurnsAndPaints();
    void selectionsTurnClearAndFillInPlace();
    void keyboardShortcutsListEveryCommandKey();
    void everyMenuItemHasALetterOfItsOwn();
    void theWholeBoardIsInViewAndFitFindsTheZoom();
    void editsLeftByACrashAreOfferedBack();
    void aFileChangedOnDiskIsNoticedAndAskedAgainBeforeSaving();
    void aFileRemovedFromDiskLeavesItsLevelsToSave();
    void copyWebLinkPutsTheSetAndTheLevelOnTheClipboard();
    void playInPlaceAndBackToTheSameEdits();
};

void EditorWindowTest::openPaintUndoSaveReopen()
{
    EditorOnSet on(2);
    EditorWindow& w = on.w;
    const QString& path = on.path;
    QCOMPARE(w.levelList().count(), 2);
    QVERIFY(w.windowTitle().startsWith(QStringLiteral("set.txt")));
    QVERIFY(!w.isWindowModified());

    choose(w, "11");
    drag(w, {0, 1, 2, 17});
    for (int cell : {0, 1, 2, 17}) QCOMPARE(codeAt(w, 0, Layer::Object, cell), Code("11"));
    QVERIFY(w.isWindowModified());

    run(w, "undo");
    for (int cell : {0, 1, 2, 17}) QCOMPARE(codeAt(w, 0, Layer::Object, cell), Code("00"));
    QVERIFY(!w.isWindowModified());
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(codeAt(w, 0, Layer::Object, 17), Code("11"));

    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!w.isWindowModified());
    QVERIFY(readAll(path) != on.original);

    EditorWindow again;
    QVERIFY(again.files().openPath(path));
    QCOMPARE(codeAt(again, 0, Layer::Object, 17), Code("11"));
    QCOMPARE(codeAt(again, 1, Layer::Object, 17), Code("00"));
    // Saved again unchanged, the file keeps every byte.
    const QByteArray saved = readAll(path);
    QVERIFY(again.files().save());
    QCOMPARE(readAll(path), saved);
}

void EditorWindowTest::toolsPaintOnTheTilesLayer()
{
    EditorWindow w;
    showActive(w);
    // A floor tile on the floor, an object on the objects: the cell keeps
    // the other layer.
    choose(w, "44");
    drag(w, {30});
    choose(w, "31");
    drag(w, {30});
    QCOMPARE(codeAt(w, 0, Layer::Floor, 30), Code("44"));
    QCOMPARE(codeAt(w, 0, Layer::Object, 30), Code("31"));
    // A pipe stands in a floor series but is an object.
    choose(w, "48");
    drag(w, {31});
    QCOMPARE(codeAt(w, 0, Layer::Object, 31), Code("48"));
    QCOMPARE(codeAt(w, 0, Layer::Floor, 31), Code("21"));
    // The eraser clears objects only.
    choose(w, "00");
    drag(w, {30});
    QCOMPARE(codeAt(w, 0, Layer::Object, 30), Code("00"));
    QCOMPARE(codeAt(w, 0, Layer::Floor, 30), Code("44"));

    // Shape fill: corner to corner, one step.
    QTest::keyClick(&w, Qt::Key_P);
    QCOMPARE(w.tools().tool(), Tool::ShapeFill);
    choose(w, "69");
    drag(w, {16 + 2 * 15, 16, 18});
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 3; ++col) QCOMPARE(codeAt(w, 0, Layer::Floor, row * 15 + col), Code("69"));
    QCOMPARE(codeAt(w, 0, Layer::Floor, 4 * 15 + 1), Code("21"));

    // Bucket: the grass area around, not the mines nor the ice, one step.
    QTest::keyClick(&w, Qt::Key_F);
    choose(w, "43");
    drag(w, {224});
    QCOMPARE(codeAt(w, 0, Layer::Floor, 0), Code("43"));
    QCOMPARE(codeAt(w, 0, Layer::Floor, 16), Code("69"));
    QCOMPARE(codeAt(w, 0, Layer::Floor, 30), Code("44"));
    run(w, "undo");
    QCOMPARE(codeAt(w, 0, Layer::Floor, 0), Code("21"));
    QCOMPARE(codeAt(w, 0, Layer::Floor, 16), Code("69"));
}

void EditorWindowTest::pickerTakesTheTileAndPaletteReturnsToThePencil()
{
    EditorWindow w;
    showActive(w);
    // The right button picks whatever the tool: the object, or the floor
    // under no object.
    drag(w, {kNewLevelStart}, Qt::RightButton);
    QCOMPARE(w.tools().tile(), Code("16"));
    QVERIFY(w.palette().findChild<QToolButton*>(QStringLiteral("tile16"))->isChecked());
    drag(w, {0}, Qt::RightButton);
    QCOMPARE(w.tools().tile(), Code("21"));
    QCOMPARE(codeAt(w, 0, Layer::Object, 0), Code("00"));  // nothing painted

    // The picker tool picks, then paints with the brush.
    QTest::keyClick(&w, Qt::Key_I);
    drag(w, {kNewLevelExit});
    QCOMPARE(w.tools().tile(), Code("17"));
    QCOMPARE(w.tools().tool(), Tool::Brush);

    // Choosing in the palette while a tool that does not paint is active
    // switches to the brush; the fills keep their tool.
    const std::pair<Qt::Key, Tool> cases[] = {{Qt::Key_I, Tool::Brush}, {Qt::Key_S, Tool::Brush},
                                              {Qt::Key_R, Tool::Brush}, {Qt::Key_E, Tool::Brush},
                                              {Qt::Key_P, Tool::ShapeFill}, {Qt::Key_F, Tool::Bucket}};
    for (const auto& [key, after] : cases) {
        QTest::keyClick(&w, key);
        choose(w, "31");
        QCOMPARE(w.tools().tool(), after);
    }
}

void EditorWindowTest::copyAndPasteBetweenLevels()
{
    EditorOnSet on(2);
    EditorWindow& w = on.w;
    choose(w, "31");
    drag(w, {0, 1});
    choose(w, "44");
    drag(w, {15});
    QTest::keyClick(&w, Qt::Key_R);
    drag(w, {0, 16});
    QTest::keyClick(&w, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(codeAt(w, 0, Layer::Object, 0), Code("00"));
    QCOMPARE(codeAt(w, 0, Layer::Floor, 15), Code("21"));

    // Paste makes the cells the brush's stamp; a click puts them there.
    w.showLevel(1);
    QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.tools().tool(), Tool::Brush);
    QCOMPARE(codeAt(w, 1, Layer::Object, 0), Code("00"));
    drag(w, {100});
    QCOMPARE(codeAt(w, 1, Layer::Object, 100), Code("31"));
    QCOMPARE(codeAt(w, 1, Layer::Object, 101), Code("31"));
    QCOMPARE(codeAt(w, 1, Layer::Floor, 115), Code("44"));
    QCOMPARE(codeAt(w, 1, Layer::Floor, 116), Code("21"));
    // The paste is one step, and undoing it shows its level.
    w.showLevel(0);
    run(w, "undo");
    QCOMPARE(w.level(), 1);
    QCOMPARE(codeAt(w, 1, Layer::Object, 100), Code("00"));
    QCOMPARE(codeAt(w, 1, Layer::Floor, 115), Code("21"));
}

void EditorWindowTest::levelListEditsAndTheirLimits()
{
    EditorWindow w;
    showActive(w);
    const auto names = [&w] {
        QStringList out;
        for (int i = 0; i < w.levelList().count(); ++i) out << w.levelList().item(i)->text();
        return out;
    };
    run(w, "addLevel");
    QCOMPARE(w.level(), 1);
    w.texts().nameEdit()->setFocus();
    QTest::keyClick(w.texts().nameEdit(), Qt::Key_End);
    QTest::keyClicks(w.texts().nameEdit(), QStringLiteral("X"));
    QCOMPARE(names(), (QStringList{"1. Level 1", "2. Level 2X"}));
    QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(names(), (QStringList{"1. Level 1", "2. Level 2X", "3. Level 2X (2)"}));
    QTest::keyClick(&w, Qt::Key_Up, Qt::AltModifier);
    QTest::keyClick(&w, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(names(), (QStringList{"1. Level 2X (2)", "2. Level 1", "3. Level 2X"}));
    QCOMPARE(w.level(), 0);
    QCOMPARE(w.levelList().currentRow(), 0);
    // Dragging a level in the list moves it through the document.
    emit w.levelList().moveAsked(0, 2);
    QCOMPARE(names(), (QStringList{"1. Level 1", "2. Level 2X", "3. Level 2X (2)"}));
    run(w, "undo");
    QCOMPARE(names(), (QStringList{"1. Level 2X (2)", "2. Level 1", "3. Level 2X"}));
    run(w, "deleteLevel");
    QCOMPARE(names(), (QStringList{"1. Level 1", "2. Level 2X"}));

    while (w.document().levelCount() < 100) QVERIFY(w.document().addLevel(0).done());
    QString said;
    answerBox(&said);
    run(w, "addLevel");
    QCOMPARE(said, QString::fromLatin1(LevelSetDocument::kFullMessage));
    QCOMPARE(w.levelList().count(), 100);
}

void EditorWindowTest::fieldsRefuseWhatTheFileCannotHold()
{
    EditorWindow w;
    showActive(w);
    QLineEdit* name = w.texts().nameEdit();
    QLineEdit* message = w.texts().messageEdit();
    for (QLineEdit* field : {name, message}) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("Say \"hi\", then go"));
        QCOMPARE(field->text(), QStringLiteral("Say hi, then go"));
        QVERIFY(w.texts().refusal().contains(QStringLiteral("double quote")));
        // A pasted line end is refused whole.
        field->insert(QStringLiteral("two\nlines"));
        QCOMPARE(field->text(), QStringLiteral("Say hi, then go"));
        QVERIFY(w.texts().refusal().contains(QStringLiteral("one line")));
    }
    QCOMPARE(w.document().level(0).name, "Say hi, then go");
    QCOMPARE(w.document().level(0).msg, "Say hi, then go");
    // Typing into one field is one step.
    run(w, "undo");
    QCOMPARE(w.document().level(0).msg, "");
    QCOMPARE(w.document().level(0).name, "Say hi, then go");
}

void EditorWindowTest::hoverNamesBothLayersOfTheCell()
{
    EditorWindow w;
    showActive(w);
    QTest::mouseMove(&w.canvas(), centreOf(w, kNewLevelStart));
    QCOMPARE(w.hoverText(), QStringLiteral("Row 7, column 2 · floor 21 Grass · object 16 Character Start"));
    // The status follows an edit under the mouse.
    choose(w, "44");
    drag(w, {kNewLevelStart});
    QCOMPARE(w.hoverText(), QStringLiteral("Row 7, column 2 · floor 44 Icy Floor · object 16 Character Start"));

    // A row the file left short: its last columns hold no code.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("short.txt"));
    std::string text = "m,n\r\n2121\r\n";
    for (int r = 1; r < 30; ++r) text += "000000000000000000000000000000\r\n";
    writeBytes(path, text);
    QVERIFY(w.files().openPath(path));
    QTest::mouseMove(&w.canvas(), centreOf(w, 3));
    QCOMPARE(w.hoverText(), QStringLiteral("Row 0, column 3 · floor nothing: the row ends before this column · object 00 no object"));
}

void EditorWindowTest::zoomStaysWithinItsSteps()
{
    EditorWindow w;
    showActive(w);
    for (int k = 0; k < 10; ++k) QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(w.canvas().zoom(), 1);
    QCOMPARE(w.canvas().size(), QSize(225, 226));
    QVERIFY(!w.action(QStringLiteral("zoomOut"))->isEnabled());
    for (int k = 0; k < 10; ++k) QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(w.canvas().zoom(), 8);
    QCOMPARE(w.canvas().size(), QSize(1800, 1808));
    QTest::keyClick(&w, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(w.canvas().zoom(), 1);
}

void EditorWindowTest::strokeRepaintsOnlyTheCellsItChanges()
{
    EditorWindow w;
    showActive(w);
    w.canvas().setZoom(4);
    // The whole board in view: only what shows is painted.
    w.resize(w.canvas().width() + 700, w.canvas().height() + 700);
    QApplication::processEvents();
    QCOMPARE(w.canvas().visibleRegion().boundingRect(), w.canvas().rect());
    w.canvas().repaint();
    w.canvas().takePaintedCells();
    choose(w, "11");
    std::vector<int> row;
    for (int col = 0; col < 15; ++col) row.push_back(5 * 15 + col);
    // Press, then one move and one repaint a cell, as a hand paints.
    QWidget* canvas = &w.canvas();
    mouse(canvas, QEvent::MouseButtonPress, centreOf(w, row.front()), Qt::LeftButton, Qt::LeftButton);
    for (const int cell : row) {
        mouse(canvas, QEvent::MouseMove, centreOf(w, cell), Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
    }
    mouse(canvas, QEvent::MouseButtonRelease, centreOf(w, row.back()), Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    // Each changed cell repaints the pixels that show it, and no neighbour.
    QCOMPARE(w.canvas().takePaintedCells(), 15);

    // And those pixels are all it takes: a board repainted only there shows
    // what a board painted whole shows.
    for (const int cell : {112, 14, 210, 224}) {
        const QImage before = w.canvas().grab().toImage();
        w.document().putCells(0, {{Layer::Object, cell, "31"}, {Layer::Floor, cell, "44"}});
        QImage partial = before;
        const QRect shown = w.canvas().shownRect(cell);
        w.canvas().render(&partial, shown.topLeft(), QRegion(shown));
        QCOMPARE(partial, w.canvas().grab().toImage());
    }
}

void EditorWindowTest::aRefusedFileSaysWhyAndOpensNothing()
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.txt"));
    writeBytes(bad, "\"never closed,\r\n2121\r\n");
    EditorWindow w;
    showActive(w);
    const auto before = w.document().level(0).name;
    QString said;
    answerBox(&said);
    QVERIFY(!w.files().openPath(bad));
    QCOMPARE(said.toStdString(), problemMessage(bad.toStdString(), readLevelSet(bad.toStdString())).english());
    QVERIFY(said.contains(QStringLiteral("line 1")));
    QCOMPARE(w.files().path(), QString());
    QCOMPARE(w.document().level(0).name, before);
    answerBox(&said);
    QVERIFY(!w.files().openPath(dir.filePath(QStringLiteral("missing.txt"))));
    QVERIFY(said.contains(QStringLiteral("could not be found")));
}

void EditorWindowTest::unsavedChangesAskBeforeTheyAreLost()
{
    EditorOnSet on(1);
    EditorWindow& w = on.w;
    const QString& path = on.path;
    choose(w, "11");
    drag(w, {3});

    // Cancel keeps the window and the edit; Discard lets it go unsaved.
    answerBox(nullptr, QMessageBox::Cancel);
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    answerBox(nullptr, QMessageBox::Cancel);
    QVERIFY(!w.files().newSet());
    QCOMPARE(codeAt(w, 0, Layer::Object, 3), Code("11"));
    // Save writes it, then New goes ahead.
    answerBox(nullptr, QMessageBox::Save);
    QVERIFY(w.files().newSet());
    QVERIFY(readAll(path).contains("110000"));
    QCOMPARE(w.files().path(), QString());
    drag(w, {3});
    answerBox(nullptr, QMessageBox::Discard);
    QVERIFY(w.close());
}

void EditorWindowTest::aFailedSaveSaysWhyAndKeepsTheEdits()
{
    EditorOnSet on(1);
    EditorWindow& w = on.w;
    const QString& path = on.path;
    choose(w, "11");
    drag(w, {3});
    // Save As into a folder that is a file: no one, root included, may.
    w.files().askSavePath = [&](const QString&) { return path + QStringLiteral("/inside.txt"); };
    QString said;
    answerBox(&said);
    QVERIFY(!w.files().saveAs());
    QVERIFY(said.contains(QStringLiteral("could not be saved")));
    QVERIFY(said.contains(QStringLiteral("edits are kept")));
    QVERIFY(w.isWindowModified());
    QCOMPARE(w.files().path(), path);
    QCOMPARE(readAll(path), on.original);
    QCOMPARE(codeAt(w, 0, Layer::Object, 3), Code("11"));
}

void EditorWindowTest::testPlayOpensTheGameOnACopyWithTheUnsavedEdits()
{
    EditorOnSet on(3, QStringLiteral("Brimvale.txt"));
    EditorWindow& w = on.w;
    const QString& path = on.path;
    w.showLevel(1);
    choose(w, "11");
    drag(w, {3});
    QString program;
    QStringList arguments;
    w.testPlay().findGame = [] { return QStringLiteral("/bin/cat"); };
    w.testPlay().launch = [&](QProcess& game, const QString& p, const QStringList& a) {
        program = p;
        arguments = a;
        game.start(p, {});  // a stand-in that stays open and reads its input
    };
    QTest::keyClick(&w, Qt::Key_F5, Qt::ShiftModifier);
    QCOMPARE(program, QStringLiteral("/bin/cat"));
    QCOMPARE(arguments.mid(1), (QStringList{"--level", "2", "--zoom", QString::number(w.canvas().zoom()), "--shown-as",
                                            path, "--test-play"}));
    // The copy keeps the set's name, so the game's own set stays itself.
    QCOMPARE(QFileInfo(arguments[0]).fileName(), QStringLiteral("Brimvale.txt"));
    QVERIFY(arguments[0] != path);
    QCOMPARE(readAll(arguments[0]).toStdString(), writeLevelSet(w.document().contents()).bytes);
    QCOMPARE(codesOf(openLevelSet(arguments[0].toStdString()).set.levels[1], Layer::Object)[3], Code("11"));
    // The set's file and its unsaved mark are as they were.
    QCOMPARE(readAll(path), on.original);
    QVERIFY(w.isWindowModified());
    // The next Test-Play goes to the same window.
    arguments.clear();
    QTest::keyClick(&w, Qt::Key_F5, Qt::ShiftModifier);
    QVERIFY(arguments.isEmpty());
    QVERIFY(w.testPlay().running());

    // What the game would refuse, or a level with nobody to move, is said
    // before anything starts; so is a missing game.
    const auto refusal = [&w] {
        QString said;
        answerBox(&said);
        run(w, "testPlay");
        return said;
    };
    choose(w, "00");
    drag(w, {kNewLevelStart});
    QVERIFY(refusal().contains(QStringLiteral("Level 2 has no character")));
    run(w, "undo");
    // A name an earlier level has: the game's Password would lead there.
    const std::string name = w.document().level(1).name;
    QVERIFY(w.document().setText(1, TextField::Name, w.document().level(0).name).empty());
    QVERIFY(refusal().contains(QStringLiteral("Level 2 has the same name as level 1")));
    QVERIFY(w.document().setText(1, TextField::Name, name).empty());
    w.testPlay().findGame = [] { return QString(); };
    const QString noGame = refusal();
    QVERIFY2(noGame.contains(QStringLiteral("neither beside the editor nor on the PATH")), qPrintable(noGame));
}

void EditorWindowTest::testPlayArgumentsTakeTheRealGameToTheLevel()
{
    EditorOnSet on(3);
    EditorWindow& w = on.w;
    w.showLevel(2);
    choose(w, "11");
    drag(w, {3});
    // The real game, started with the editor's arguments and recording what
    // it does; a second Test-Play goes to the same game, and the recording,
    // replayed, must end on the second level asked for.
    const QString recording = on.dir.filePath(QStringLiteral("played.script"));
    int started = 0;
    w.testPlay().findGame = [] { return QStringLiteral(BRIMVALE_GAME); };
    w.testPlay().launch = [&](QProcess& game, const QString& program, const QStringList& arguments) {
        ++started;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        game.setProcessEnvironment(environment);
        game.start(program, arguments + QStringList{QStringLiteral("--record"), recording});
    };
    QTest::keyClick(&w, Qt::Key_F5, Qt::ShiftModifier);
    QVERIFY2(QTest::qWaitFor([&] { return readAll(recording).contains("menu password\n"); }, 30000),
             readAll(recording).constData());
    w.showLevel(1);
    QTest::keyClick(&w, Qt::Key_F5, Qt::ShiftModifier);
    QVERIFY2(QTest::qWaitFor([&] { return readAll(recording).count("menu password\n") == 2; }, 30000),
             readAll(recording).constData());
    QCOMPARE(started, 1);
    QVERIFY(readAll(recording).contains("menu open\n"));
    auto* game = w.testPlay().findChild<QProcess*>();
    QVERIFY(game);
    game->kill();
    game->waitForFinished();
    QFile script(recording);
    QVERIFY(script.open(QIODevice::Append));
    script.write("\nexpect state level=2/3 caption=\"B\"\n");
    script.close();
    QCOMPARE(runToEnd(QStringLiteral(BRIMVALE_SCRIPT_RUNNER), {recording}), 0);
}

void EditorWindowTest::proveAnswersInPlainWords_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("maxStates");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("fileName");
    const QString kDrafts = QStringLiteral("drafts.txt");
    QTest::newRow("solved") << 0 << 0
                            << QStringList{"Level 1, \u201CNear\u201D: solved in 3 moves at 3 ticks a move, every random draw 0 (",
                                           "positions"}
                            << kDrafts;
    // The proof is replayed beside the copy that was searched, under a name
    // of its own whatever the set is called.
    QTest::newRow("set named as a proof") << 0 << 0 << QStringList{"solved in 3 moves at 3 ticks a move"}
                                          << QStringLiteral("proof.script");
    QTest::newRow("no solution") << 1 << 0
                                 << QStringList{"Level 2, \u201CWalled\u201D: no solution at 3 ticks a move, every random "
                                                "draw 0: no way of playing wins it (1 position,"}
                                 << kDrafts;
    QTest::newRow("bound") << 0 << 2
                           << QStringList{"gave up at 3 ticks a move after", "the bound of 2 positions was reached",
                                          "No win takes 2 moves or fewer."} << kDrafts;
    QTest::newRow("no character") << 2 << 0
                                  << QStringList{"Level 3, \u201CNobody\u201D cannot be proved: drafts.txt: level 3 \"Nobody\" has no character"} << kDrafts;
    QTest::newRow("name taken") << 3 << 0
                                << QStringList{"Level 4, \u201CNear\u201D cannot be proved: drafts.txt: level 4 \"Near\" cannot be reached by its name"} << kDrafts;
}

void EditorWindowTest::proveAnswersInPlainWords()
{
    QFETCH(int, level);
    QFETCH(int, maxStates);
    QFETCH(QStringList, words);
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    EditorWindow w;
    showActive(w);
    QVERIFY(w.files().openPath(proveFixture(dir, fileName)));
    if (maxStates > 0) w.prove().runner().options.maxStates = static_cast<std::uint64_t>(maxStates);
    w.showLevel(level);
    const QString said = proveShown(w);
    for (const QString& word : words) QVERIFY2(said.contains(word), qPrintable(said));
    // Only a route found can be stepped through or saved.
    const bool solved = words.front().contains(QStringLiteral("solved in"));
    QCOMPARE(w.proofPanel().steps()->count() > 0, solved);
    QCOMPARE(w.action(QStringLiteral("saveProof"))->isEnabled(), solved);
    QVERIFY(!w.action(QStringLiteral("cancelProof"))->isEnabled());
}

void EditorWindowTest::proveStepsThroughTheRouteAndSavesAProofThatReplays()
{
    QTemporaryDir dir;
    const QString path = proveFixture(dir);
    EditorWindow w;
    showActive(w);
    QVERIFY(w.files().openPath(path));
    proveShown(w);
    const int start = kNewLevelStart;
    QCOMPARE(stepTexts(w), (QStringList{"start", "1 right", "2 right", "3 right: wins"}));
    // Over the level: the character's path; each step shows its board.
    QCOMPARE(w.canvas().route(), (std::vector<int>{start, start + 1, start + 2}));
    QVERIFY(!w.canvas().position());
    w.showLevel(1);
    QVERIFY(w.canvas().route().empty());
    w.proofPanel().steps()->setCurrentRow(2);
    QCOMPARE(w.level(), 0);
    QVERIFY(w.canvas().position());
    QVERIFY(isCharacter((*w.canvas().position())[1][start + 2]));
    QCOMPARE((*w.canvas().position())[1][start], tile::None);
    QCOMPARE(w.canvas().route(), (std::vector<int>{start, start + 1, start + 2}));
    w.proofPanel().steps()->setCurrentRow(0);
    QCOMPARE((*w.canvas().position())[1][start], tile::Start);
    QCOMPARE(w.canvas().route(), (std::vector<int>{start}));

    // At the largest zoom, scrolled away, a step brings its character into sight.
    while (w.action(QStringLiteral("zoomIn"))->isEnabled()) run(w, "zoomIn");
    auto* board = qobject_cast<QScrollArea*>(w.canvas().parentWidget()->parentWidget());
    QVERIFY(board);
    board->horizontalScrollBar()->setValue(board->horizontalScrollBar()->maximum());
    board->verticalScrollBar()->setValue(board->verticalScrollBar()->maximum());
    QVERIFY(!w.canvas().visibleRegion().boundingRect().contains(w.canvas().cellRect(start + 2)));
    w.proofPanel().steps()->setCurrentRow(2);
    QVERIFY(w.canvas().visibleRegion().boundingRect().contains(w.canvas().cellRect(start + 2)));

    // Never over the set itself.
    const QByteArray setBytes = readAll(path);
    w.prove().askProofPath = [&](const QString&) { return path; };
    QString refused;
    answerBox(&refused);
    QVERIFY(!w.prove().saveProof());
    QVERIFY2(refused.contains(QStringLiteral("would write over the level set drafts.txt")), qPrintable(refused));
    QCOMPARE(readAll(path), setBytes);

    // Saved beside the set, the proof names it and wins when the runner
    // plays it.
    const QString proof = dir.filePath(QStringLiteral("near.script"));
    QString suggested;
    w.prove().askProofPath = [&](const QString& s) {
        suggested = s;
        return proof;
    };
    run(w, "saveProof");
    QCOMPARE(suggested, dir.filePath(QStringLiteral("drafts-level-01.script")));
    QVERIFY(readAll(proof).contains("file drafts.txt\n"));
    QCOMPARE(runToEnd(QStringLiteral(BRIMVALE_SCRIPT_RUNNER), {proof}), 0);

    // An edit makes the answer stale: no route, nothing to save.
    choose(w, "11");
    drag(w, {start + kSide});
    QVERIFY(!w.canvas().position());
    QVERIFY(w.canvas().route().empty());
    QVERIFY(w.proofPanel().answerText().contains(QStringLiteral("The set has changed since")));
    QVERIFY(!w.action(QStringLiteral("saveProof"))->isEnabled());

    // Proved again with the edit unsaved, the proof asks for the set to be
    // saved first, since it plays the file on disk.
    QVERIFY(proveShown(w).contains(QStringLiteral("solved in 3 moves at 3 ticks a move")));
    QString asked;
    answerBox(&asked, QMessageBox::Save);
    QVERIFY(w.prove().saveProof());
    QVERIFY(asked.contains(QStringLiteral("Save the set first?")));
    QVERIFY(!w.isWindowModified());
    QCOMPARE(codesOf(openLevelSet(path.toStdString()).set.levels[0], Layer::Object)[start + kSide], Code("11"));
    QCOMPARE(runToEnd(QStringLiteral(BRIMVALE_SCRIPT_RUNNER), {proof}), 0);
}

void EditorWindowTest::proveIsCancelledByTheDesignerOrByAnEdit()
{
    // Level 8 of the game's own set has more positions than a breadth-first
    // search gets through in minutes.
    EditorWindow w;
    showActive(w);
    QVERIFY(w.files().openPath(QStringLiteral(BRIMVALE_LEVELSET)));
    w.prove().runner().options.method = SearchMethod::BreadthFirst;
    w.showLevel(7);
    const auto progressShown = [&] {
        return QTest::qWaitFor([&] { return w.proofPanel().progressText().contains(QStringLiteral("positions")); },
                               30000);
    };
    const auto answered = [&] { return QTest::qWaitFor([&] { return !w.prove().running(); }, 30000); };

    QTest::keyClick(&w, Qt::Key_F6);
    QVERIFY(w.prove().running());
    QVERIFY(progressShown());
    run(w, "cancelProof");
    QVERIFY(answered());
    QString said = w.proofPanel().answerText();
    QVERIFY2(said.contains(QStringLiteral("gave up at 3 ticks a move after")) &&
                 said.contains(QStringLiteral("cancelled: by the designer")),
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral(" or fewer.")), qPrintable(said));

    QTest::keyClick(&w, Qt::Key_F6);
    QVERIFY(progressShown());
    choose(w, "87");
    drag(w, {0});
    QVERIFY(answered());
    said = w.proofPanel().answerText();
    QVERIFY2(said.contains(QStringLiteral("cancelled: the set was edited while it ran")) &&
                 said.contains(QStringLiteral("The set has changed since")),
             qPrintable(said));

    // The window goes while a proof runs: the search stops with it.
    QTest::keyClick(&w, Qt::Key_F6);
    QVERIFY(progressShown());
}

void EditorWindowTest::boardShowsTheLayersAsAskedAndCrispAtEveryZoom()
{
    EditorWindow w;
    showActive(w);
    w.document().putCells(0, {{Layer::Floor, 112, "44"}, {Layer::Object, 112, "31"}});
    // What a cell shows (its picture less the lines its later neighbours
    // cover), in the board's own pixels whatever the screen's density.
    const auto shown = [&w](int cell) {
        const QRect r = w.canvas().shownRect(cell);
        QImage image = w.canvas().grab(r).toImage().convertToFormat(QImage::Format_RGB32).scaled(r.size());
        image.setDevicePixelRatio(1);
        return image;
    };
    // A tile picture with each pixel a square of zoom × zoom, as much of it
    // as a cell shows.
    const auto picture = [](int pic, int zoom) {
        return tilePicture(pic)
            .toImage()
            .convertToFormat(QImage::Format_RGB32)
            .scaled(kTileSize * zoom, kTileSize * zoom)
            .copy(0, 0, 15 * zoom, 15 * zoom);
    };
    for (int zoom = 1; zoom <= 8; ++zoom) {
        w.canvas().setZoom(zoom);
        QCOMPARE(shown(112), picture(31, zoom));
    }
    w.canvas().setZoom(2);
    run(w, "viewFloor");
    QCOMPARE(shown(112), picture(44, 2));
    run(w, "viewObjects");
    // The crate over a dimmed floor; an empty cell shows its floor dimmed.
    QCOMPARE(shown(112), picture(31, 2));
    const QImage grass = picture(21, 2);
    QVERIFY(shown(0) != grass);
    for (const QPoint p : {QPoint(3, 3), QPoint(17, 9), QPoint(25, 28)})
        QVERIFY(qGray(shown(0).pixel(p)) < qGray(grass.pixel(p)) || qGray(grass.pixel(p)) == 0);
    run(w, "viewBoth");
    QCOMPARE(shown(0), grass);
}

void EditorWindowTest::paletteSearchFindsTilesByNameCaptionOrCode()
{
    EditorWindow w;
    showActive(w);
    // A whole row of tiles shows beside the palette's scroll bar.
    const QWidget* viewport = w.palette().findChild<QScrollArea*>()->viewport();
    for (const QToolButton* button : w.palette().visibleTiles())
        QVERIFY2(button->mapTo(viewport, QPoint(button->width(), 0)).x() <= viewport->width(),
                 qPrintable(button->property("code").toString()));
    const auto found = [&w](const QString& text) {
        w.palette().searchBox()->setText(text);
        QStringList codes;
        for (QToolButton* button : w.palette().visibleTiles()) codes << button->property("code").toString();
        return codes;
    };
    QCOMPARE(found(QStringLiteral("pipe")),
             (QStringList{"48", "49", "50", "51", "52", "53", "54", "55", "56"}));
    QCOMPARE(found(QStringLiteral("3")), (QStringList{"30", "31", "32", "33", "34", "35", "36", "37", "38", "39"}));
    QCOMPARE(found(QStringLiteral("immune")), (QStringList{"87"}));  // the shield's help caption
    QCOMPARE(found(QStringLiteral("KEYDOOR")), (QStringList{"95", "96", "97"}));
    QVERIFY(found(QStringLiteral("no such tile")).isEmpty());
    QCOMPARE(found(QString()).size(), 100);  // the 99 tiles and the eraser
    auto* crate = w.palette().findChild<QToolButton*>(QStringLiteral("tile31"));
    QVERIFY(crate->toolTip().contains(QStringLiteral("31 Crate (on grass)")));
    // Names stand without the tile list's notes in brackets.
    QCOMPARE(tileName(Code("42")), QStringLiteral("Sticky Floor"));
    QCOMPARE(tileName(Code("01")), QStringLiteral("Cannon (right)"));
    // A word of a name finds the tiles so named before any whose help
    // mentions it, and Enter takes the first.
    QCOMPARE(found(QStringLiteral("arrow")).first(), QStringLiteral("57"));
    w.palette().searchBox()->setFocus();
    QTest::keyClick(w.palette().searchBox(), Qt::Key_Return);
    QCOMPARE(w.tools().tile(), Code("57"));
    // The board has the keys again: F is the bucket, not a letter searched.
    QCOMPARE(QApplication::focusWidget(), &w.canvas());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F);
    QCOMPARE(w.tools().tool(), Tool::Bucket);
    QCOMPARE(w.palette().searchBox()->text(), QStringLiteral("arrow"));
    QVERIFY(crate->toolTip().contains(QStringLiteral("You can push it around")));

    // The series are headed in words, without the tile list's codes and layers.
    QStringList titles;
    for (int s = 0; s < kSeriesCount; ++s) titles << seriesTitle(s);
    QCOMPARE(titles, (QStringList{"Enemy", "Solid", "Nonsolid", "Movable obstacles", "Floor types",
                                  "Floor types (cont.)", "Floor types (cont.)", "Enemies (cont.)",
                                  "Solid Objects (cont.)", "Miscellaneous"}));
    QStringList headings;
    for (const QLabel* label : w.palette().findChildren<QLabel*>())
        if (titles.contains(label->text())) headings << label->text();
    QCOMPARE(headings.size(), kSeriesCount);
}

void EditorWindowTest::ctrlWheelZooms()
{
    EditorWindow w;
    showActive(w);
    w.canvas().setZoom(3);
    const QPoint at = centreOf(w, 100);
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(at, w.canvas().mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&w.canvas(), &event);
    };
    wheel(120, Qt::ControlModifier);
    QCOMPARE(w.canvas().zoom(), 4);
    wheel(-240, Qt::ControlModifier);
    QCOMPARE(w.canvas().zoom(), 2);
    wheel(120, Qt::NoModifier);  // scrolls, does not zoom
    QCOMPARE(w.canvas().zoom(), 2);
}

void EditorWindowTest::recentFilesListTheLastOpenedFirst()
{
    QTemporaryDir dir;
    EditorWindow w;
    w.files().clearRecentFiles();
    QStringList opened;
    for (int k = 0; k < FileControl::kRecentFiles + 2; ++k) {
        opened.prepend(fixtureSet(dir, QStringLiteral("set%1.txt").arg(k), 1));
        QVERIFY(w.files().openPath(opened.front()));
    }
    QVERIFY(w.files().openPath(opened[3]));  // opened again: first once more
    QStringList want = opened.mid(0, FileControl::kRecentFiles);
    want.move(3, 0);
    QCOMPARE(w.files().recentFiles(), want);
    w.files().clearRecentFiles();
    QVERIFY(w.files().recentFiles().isEmpty());
}

void EditorWindowTest::findingsFollowTheEditsAndLeadToTheirCell()
{
    // Level 2 has no exit and a code that is no tile in its object row 4.
    LevelSet set{{newLevel("A"), newLevel("B")}, {}};
    codesOf(set.levels[1], Layer::Object)[kNewLevelExit] = tile::None;
    codesOf(set.levels[1], Layer::Object)[4 * kSide + 6] = Code::fromText("7x");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("faults.txt"));
    writeBytes(path, writeLevelSet(set).bytes);
    EditorWindow w;
    showActive(w);
    QVERIFY(w.files().openPath(path));
    QTreeWidget* list = w.findings().list();
    const auto texts = [list] {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(3);
        return out;
    };
    QVERIFY2(texts().join('|').contains(QStringLiteral("7x")), qPrintable(texts().join('|')));
    const int before = list->topLevelItemCount();

    // Choosing the finding shows its level and selects its cell.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(3).contains(QStringLiteral("7x"))) list->setCurrentItem(list->topLevelItem(i));
    QCOMPARE(w.level(), 1);
    QVERIFY(w.tools().selection().has_value());
    QCOMPARE(w.tools().selection()->bounds().top, 4);
    QCOMPARE(w.tools().selection()->bounds().left, 6);

    // Mending the cell takes its finding away once the edits pause.
    choose(w, "00");
    drag(w, {4 * kSide + 6});
    QVERIFY(waitUntil([&] { return !texts().join('|').contains(QStringLiteral("7x")); }));
    QCOMPARE(list->topLevelItemCount(), before - 1);
    run(w, "undo");
    QVERIFY(waitUntil([&] { return list->topLevelItemCount() == before; }));
}

void EditorWindowTest::aLostQuoteIsFoundWhereItOpened()
{
    // The first level's message has lost its closing quote.
    std::string bytes = writeLevelSet(LevelSet{{newLevel("A"), newLevel("B")}, {}}).bytes;
    const std::size_t lineEnd = bytes.find_first_of("\r\n");
    QCOMPARE(bytes[lineEnd - 1], '"');
    bytes.erase(lineEnd - 1, 1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lost.txt"));
    writeBytes(path, bytes);
    EditorWindow w;
    showActive(w);
    QVERIFY(w.files().openPath(path));
    // The file has no level of its own to point at: the finding says where
    // in the file the quote opened, as the place to mend it.
    const QTreeWidgetItem* first = w.findings().list()->topLevelItem(0);
    QVERIFY(first);
    QVERIFY2(first->text(3).startsWith(QStringLiteral("this double quote is closed only by")), qPrintable(first->text(3)));
    QCOMPARE(first->text(1), QStringLiteral("the file"));
    QCOMPARE(first->text(2), QStringLiteral("line 1, column 1"));
    // However narrow the panel, the first finding is written out whole.
    QVERIFY2(w.findings().detail().startsWith(QStringLiteral("the file, line 1, column 1: this double quote")),
             qPrintable(w.findings().detail()));
    QVERIFY(w.findings().detail().endsWith(QStringLiteral("follow from it)")));
    // And so is the one chosen.
    w.findings().list()->setCurrentItem(w.findings().list()->topLevelItem(1));
    QVERIFY2(w.findings().detail().contains(QStringLiteral("left over")), qPrintable(w.findings().detail()));
}

void EditorWindowTest::keysOfTheCommonTileMapEditors()
{
    EditorWindow w;
    showActive(w);
    const std::pair<Qt::Key, Tool> keys[] = {{Qt::Key_E, Tool::Eraser},   {Qt::Key_F, Tool::Bucket},
                                             {Qt::Key_P, Tool::ShapeFill}, {Qt::Key_R, Tool::Select},
                                             {Qt::Key_S, Tool::SelectSame}, {Qt::Key_I, Tool::Picker},
                                             {Qt::Key_B, Tool::Brush}};
    for (const auto& [key, tool] : keys) {
        QTest::keyClick(&w, key);
        QCOMPARE(w.tools().tool(), tool);
        // The tool bar's button follows the key.
        const char* names[] = {"brush", "eraser", "bucket", "shapeFill", "select", "selectSame", "picker"};
        QVERIFY(w.action(QString::fromLatin1(names[static_cast<int>(tool)]))->isChecked());
    }

    // Shift+click: a straight line from where the last stroke ended.
    choose(w, "11");
    drag(w, {2 * kSide + 1});
    const QPoint end = centreOf(w, 2 * kSide + 6);
    QTest::mouseClick(&w.canvas(), Qt::LeftButton, Qt::ShiftModifier, end);
    for (int col = 1; col <= 6; ++col) QCOMPARE(codeAt(w, 0, Layer::Object, 2 * kSide + col), Code("11"));
    QCOMPARE(codeAt(w, 0, Layer::Object, 2 * kSide + 7), Code("00"));
    // The eraser takes objects, and the floor back to grass with the floor alone.
    choose(w, "44");
    drag(w, {2 * kSide + 2});
    QTest::keyClick(&w, Qt::Key_E);
    drag(w, {2 * kSide + 1, 2 * kSide + 2});
    QCOMPARE(codeAt(w, 0, Layer::Object, 2 * kSide + 1), Code("00"));
    QCOMPARE(codeAt(w, 0, Layer::Floor, 2 * kSide + 2), Code("44"));
    run(w, "viewFloor");
    drag(w, {2 * kSide + 2});
    QCOMPARE(codeAt(w, 0, Layer::Floor, 2 * kSide + 2), Code("21"));
    run(w, "viewBoth");

    // Ctrl+Y redoes as Ctrl+Shift+Z does.
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(codeAt(w, 0, Layer::Floor, 2 * kSide + 2), Code("44"));
    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(codeAt(w, 0, Layer::Floor, 2 * kSide + 2), Code("21"));

    // Delete empties the selection, one step; Select Same picks by looks.
    QTest::keyClick(&w, Qt::Key_S);
    drag(w, {2 * kSide + 4});
    QCOMPARE(w.tools().selection()->list().size(), std::size_t{4});  // the walls of columns 3..6
    QTest::keyClick(&w, Qt::Key_Delete);
    for (int col = 3; col <= 6; ++col) QCOMPARE(codeAt(w, 0, Layer::Object, 2 * kSide + col), Code("00"));
    run(w, "undo");
    QCOMPARE(codeAt(w, 0, Layer::Object, 2 * kSide + 6), Code("11"));
}

void EditorWindowTest::rightDragCapturesAStampThatTurnsAndPaints()
{
    EditorWindow w;
    showActive(w);
    // A cannon facing right beside a crate, captured by a right-drag.
    choose(w, "01");
    drag(w, {3 * kSide + 3});
    choose(w, "31");
    drag(w, {3 * kSide + 4});
    QTest::keyClick(&w, Qt::Key_R);
    drag(w, {3 * kSide + 3, 3 * kSide + 4}, Qt::RightButton);
    QCOMPARE(w.tools().tool(), Tool::Brush);
    QCOMPARE(w.tools().stamp().width, 2);
    QCOMPARE(w.tools().stamp().height, 1);
    // Shown under the mouse where it would go, and nothing painted yet.
    mouse(&w.canvas(), QEvent::MouseMove, centreOf(w, 10 * kSide + 5), Qt::NoButton, Qt::NoButton);
    const QImage shown = w.canvas().grab().toImage();
    mouse(&w.canvas(), QEvent::MouseMove, centreOf(w, 0), Qt::NoButton, Qt::NoButton);
    QVERIFY(w.canvas().grab().toImage() != shown);
    QCOMPARE(codeAt(w, 0, Layer::Object, 10 * kSide + 5), Code("00"));

    // Each turn shows the block turned where the mouse rests, at once: the
    // board repainted only where it was asked to be shows what a board
    // painted whole shows (no block left as it was, nor a piece of it).
    mouse(&w.canvas(), QEvent::MouseMove, centreOf(w, 10 * kSide + 5), Qt::NoButton, Qt::NoButton);
    QApplication::processEvents();
    PaintedRegion painted(&w.canvas());
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_X), QKeyCombination(Qt::Key_Z), QKeyCombination(Qt::Key_Y),
                                      QKeyCombination(Qt::SHIFT, Qt::Key_Z)}) {
        const QImage before = w.canvas().grab().toImage();
        painted.take();
        QTest::keyClick(&w, key.key(), key.keyboardModifiers());
        QApplication::processEvents();
        const QRegion region = painted.take();
        QImage partial = before;
        // (An empty region would render the whole board.)
        if (!region.isEmpty()) w.canvas().render(&partial, region.boundingRect().topLeft(), region);
        QCOMPARE(partial, w.canvas().grab().toImage());
    }
    // Back as captured: the cannon facing right.
    QCOMPARE(w.tools().stamp().codes[1][0], Code("01"));

    // Z turns it upright, the cannon now facing down; a click stamps it with
    // the mouse on its top cell.
    QTest::keyClick(&w, Qt::Key_Z);
    QCOMPARE(w.tools().stamp().width, 1);
    drag(w, {10 * kSide + 5});
    QCOMPARE(codeAt(w, 0, Layer::Object, 10 * kSide + 5), Code("04"));
    QCOMPARE(codeAt(w, 0, Layer::Object, 11 * kSide + 5), Code("31"));
    // X on a single tile turns the palette's tile too.
    choose(w, "59");
    QTest::keyClick(&w, Qt::Key_X);
    QCOMPARE(w.tools().tile(), Code("58"));
    // A right-click on one cell picks its tile, as before.
    drag(w, {3 * kSide + 4}, Qt::RightButton);
    QCOMPARE(w.tools().tile(), Code("31"));
}

void EditorWindowTest::selectionsTurnClearAndFillInPlace()
{
    EditorWindow w;
    showActive(w);
    // A room: walls round rows 2..6, columns 2..6; the floor under the walls
    // is grass too.
    QTest::keyClick(&w, Qt::Key_P);
    choose(w, "11");
    drag(w, {2 * kSide + 2, 6 * kSide + 6});
    choose(w, "00");
    drag(w, {3 * kSide + 3, 5 * kSide + 5});
    // The bucket fills what looks like the room's grass: inside the walls only.
    QTest::keyClick(&w, Qt::Key_F);
    choose(w, "44");
    drag(w, {4 * kSide + 4});
    QCOMPARE(codeAt(w, 0, Layer::Floor, 4 * kSide + 4), Code("44"));
    QCOMPARE(codeAt(w, 0, Layer::Floor, 2 * kSide + 2), Code("21"));  // under a wall
    QCOMPARE(codeAt(w, 0, Layer::Floor, 0), Code("21"));               // outside
    // ... and inside the selection when there is one.
    run(w, "undo");
    QTest::keyClick(&w, Qt::Key_R);
    drag(w, {3 * kSide + 3, 3 * kSide + 5});
    QTest::keyClick(&w, Qt::Key_F);
    drag(w, {3 * kSide + 4});
    QCOMPARE(codeAt(w, 0, Layer::Floor, 3 * kSide + 5), Code("44"));
    QCOMPARE(codeAt(w, 0, Layer::Floor, 4 * kSide + 4), Code("21"));

    // A selection of a row with a cannon turns upright about its middle, in
    // one step.
    run(w, "selectNone");
    QTest::keyClick(&w, Qt::Key_B);
    choose(w, "01");
    drag(w, {9 * kSide + 4});
    QTest::keyClick(&w, Qt::Key_R);
    drag(w, {9 * kSide + 4, 9 * kSide + 6});
    QTest::keyClick(&w, Qt::Key_Z);
    QCOMPARE(codeAt(w, 0, Layer::Object, 8 * kSide + 5), Code("04"));
    QCOMPARE(codeAt(w, 0, Layer::Object, 9 * kSide + 4), Code("00"));
    QCOMPARE(w.tools().selection()->bounds().top, 8);
    QCOMPARE(w.tools().selection()->bounds().height(), 3);
    run(w, "undo");
    QCOMPARE(codeAt(w, 0, Layer::Object, 9 * kSide + 4), Code("01"));
}

void EditorWindowTest::keyboardShortcutsListEveryCommandKey()
{
    EditorWindow w;
    showActive(w);
    QString text;
    answerNextBox([&text](QWidget* box) {
        auto* list = box->findChild<QTextBrowser*>();
        QVERIFY(list);
        text = list->toHtml();
        QVERIFY(box->geometry().height() <= box->screen()->availableGeometry().height());
        static_cast<QDialog*>(box)->reject();
    });
    run(w, "keyboardShortcuts");
    for (QAction* a : w.findChildren<QAction*>()) {
        if (a->shortcut().isEmpty() || a->objectName().isEmpty()) continue;
        QVERIFY2(text.contains(a->shortcut().toString(QKeySequence::NativeText).toHtmlEscaped()), qPrintable(a->objectName()));
    }
    for (const char* words : {"Stamp Brush", "Right-drag", "Shift+click", "Ctrl+Y"})
        QVERIFY2(text.contains(QLatin1String(words)), words);
}

void EditorWindowTest::everyMenuItemHasALetterOfItsOwn()
{
    // Alt+L, P must play in place at once: a letter two items of a menu
    // share only moves between them.
    EditorWindow w;
    const auto letterOf = [](const QString& text) {
        for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < text.size();
             at = text.indexOf(QLatin1Char('&'), at + 2))
            if (text[at + 1] != QLatin1Char('&')) return text[at + 1].toLower();
        return QChar();
    };
    QSet<QChar> menus;
    for (const QAction* bar : w.menuBar()->actions()) {
        QVERIFY2(!menus.contains(letterOf(bar->text())), qPrintable(bar->text()));
        menus.insert(letterOf(bar->text()));
        QSet<QChar> letters;
        for (const QAction* item : bar->menu()->actions()) {
            if (item->isSeparator()) continue;
            const QChar letter = letterOf(item->text());
            QVERIFY2(!letter.isNull(), qPrintable(item->text()));
            QVERIFY2(!letters.contains(letter), qPrintable(bar->text() + QStringLiteral(" → ") + item->text()));
            letters.insert(letter);
        }
    }
    QCOMPARE(menus.size(), 6);
}

void EditorWindowTest::theWholeBoardIsInViewAndFitFindsTheZoom()
{
    // The window as it first opens: the whole board, at the largest zoom
    // that leaves it whole, with the keys on the board (a tool's letter
    // picks the tool, typing nothing into the name).
    EditorWindow w;
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), &w.canvas());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R);
    QCOMPARE(w.tools().tool(), Tool::Select);
    QVERIFY(!w.isWindowModified());
    QVERIFY(waitUntil([&] { return w.canvas().visibleRegion().boundingRect() == w.canvas().rect(); }));
    const int opened = w.canvas().zoom();
    run(w, "zoomIn");
    QVERIFY(w.canvas().visibleRegion().boundingRect() != w.canvas().rect());
    run(w, "fit");
    QCOMPARE(w.canvas().zoom(), opened);
    // The findings wait in a tab beside the level list, taking no room.
    QVERIFY(w.findChild<QDockWidget*>(QStringLiteral("findingsDock"))->visibleRegion().isEmpty());
}

void EditorWindowTest::editsLeftByACrashAreOfferedBack()
{
    EditorOnSet on(2);
    EditorWindow& w = on.w;
    // Kept every few seconds while unsaved; the window's own file is never
    // offered to it, nor to another editor while it runs.
    choose(w, "11");
    drag(w, {0, 1});
    w.files().keepRecovery();
    QVERIFY(w.files().recovery().holdsEdits());
    {
        EditorWindow other;
        QVERIFY(!other.files().offerRecovery());
    }
    // Saved, there is nothing to recover.
    QVERIFY(w.files().save());
    QVERIFY(!w.files().recovery().holdsEdits());

    // What an editor that crashed leaves: the set as it would have saved it,
    // and the file it was edited from, with no editor holding them.
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("recovery"));
    QVERIFY(QDir().mkpath(folder));
    LevelSet edited = levelSetFromBytes(readAll(on.path).toStdString()).set;
    codesOf(edited.levels[1], Layer::Object)[5] = Code("31");
    writeBytes(QDir(folder).filePath(QStringLiteral("crashed.txt")), writeLevelSet(edited).bytes);
    writeBytes(QDir(folder).filePath(QStringLiteral("crashed.path")), on.path.toStdString());
    const QByteArray onDisk = readAll(on.path);

    EditorWindow next;
    showActive(next);
    QString asked;
    answerBox(&asked, QStringLiteral("&Recover"));
    QVERIFY(next.files().offerRecovery());
    QVERIFY2(asked.contains(on.path), qPrintable(asked));
    QCOMPARE(codeAt(next, 1, Layer::Object, 5), Code("31"));
    QCOMPARE(next.files().path(), on.path);
    QVERIFY(next.isWindowModified());
    QCOMPARE(readAll(on.path), onDisk);
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("crashed.txt"))));
    // Offered once only.
    QVERIFY(!EditorWindow().files().offerRecovery());
}

void EditorWindowTest::aFileChangedOnDiskIsNoticedAndAskedAgainBeforeSaving()
{
    EditorOnSet on(2);
    EditorWindow& w = on.w;
    std::vector<FileControl::DiskQuestion> asked;
    bool answer = false;
    w.files().askAboutDisk = [&](FileControl::DiskQuestion question) {
        asked.push_back(question);
        return answer;
    };
    choose(w, "11");
    drag(w, {0});
    // Another program writes the file: the editor asks at once; kept, the
    // edits stay.
    const std::string theirs = writeLevelSet({{newLevel("Theirs")}, {}}).bytes;
    writeBytes(on.path, theirs);
    QVERIFY(waitUntil([&] { return !asked.empty(); }));
    QCOMPARE(asked.front(), FileControl::DiskQuestion::WhileEditing);
    QCOMPARE(codeAt(w, 0, Layer::Object, 0), Code("11"));
    // Saving asks again; refused, their file stays.
    QVERIFY(!w.files().save());
    QCOMPARE(asked.back(), FileControl::DiskQuestion::BeforeSaving);
    QCOMPARE(readAll(on.path).toStdString(), theirs);
    answer = true;
    QVERIFY(w.files().save());
    QVERIFY(readAll(on.path).toStdString() != theirs);
    // Our own save is no change by another program.
    const std::size_t questions = asked.size();
    QTest::qWait(300);
    QCOMPARE(asked.size(), questions);

    // Reloading takes the file as the other program left it.
    writeBytes(on.path, theirs);
    QVERIFY(waitUntil([&] { return w.document().levelCount() == 1; }));
    QCOMPARE(w.document().level(0).name, std::string("Theirs"));
    QVERIFY(!w.isWindowModified());
}

void EditorWindowTest::aFileRemovedFromDiskLeavesItsLevelsToSave()
{
    // No edits: the levels shown are the file, until another program takes
    // it away.
    EditorOnSet on(2);
    EditorWindow& w = on.w;
    std::vector<FileControl::DiskQuestion> asked;
    w.files().askAboutDisk = [&](FileControl::DiskQuestion question) {
        asked.push_back(question);
        return true;
    };
    QVERIFY(!w.isWindowModified());
    QVERIFY(QFile::rename(on.path, on.path + QStringLiteral(".moved")));
    QVERIFY(waitUntil([&] { return !asked.empty(); }));
    // Said so, not offered as a change to reload; the levels are now all
    // there is of the set, so leaving asks to save them.
    QCOMPARE(asked, (std::vector{FileControl::DiskQuestion::Removed}));
    QCOMPARE(w.document().levelCount(), 2);
    QVERIFY(w.isWindowModified());
    // Saving writes the file again, with no question of writing over theirs.
    QVERIFY(w.files().save());
    QCOMPARE(asked.size(), 1u);
    QCOMPARE(readAll(on.path), on.original);
    QVERIFY(!w.isWindowModified());
}

void EditorWindowTest::copyWebLinkPutsTheSetAndTheLevelOnTheClipboard()
{
    EditorOnSet on(3);
    EditorWindow& w = on.w;
    QSettings().setValue(QStringLiteral("webSite"), QStringLiteral("https://games.example/brimvale/"));
    w.showLevel(1);
    choose(w, "11");
    drag(w, {3});
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QUrl link(QGuiApplication::clipboard()->text());
    QCOMPARE(link.toString(QUrl::RemoveQuery | QUrl::RemoveFragment), QStringLiteral("https://games.example/brimvale/"));
    QCOMPARE(QUrlQuery(link).queryItemValue(QStringLiteral("level")), QStringLiteral("B"));
    // The set as it would be saved, unsaved edits and all.
    const QByteArray stream = QByteArray::fromBase64(link.fragment().mid(4).toLatin1(), QByteArray::Base64UrlEncoding);
    const std::string bytes = writeLevelSet(w.document().contents()).bytes;
    QByteArray sized(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(bytes.size()), sized.data());
    QCOMPARE(qUncompress(sized + stream).toStdString(), bytes);
    QSettings().remove(QStringLiteral("webSite"));
}

void EditorWindowTest::playInPlaceAndBackToTheSameEdits()
{
    QTemporaryDir dir;
    EditorWindow w;
    showActive(w);
    QVERIFY(w.files().openPath(proveFixture(dir)));
    // An edit not yet saved: a wall above the start of "Near".
    choose(w, "11");
    drag(w, {kNewLevelStart - kSide});
    const std::string before = writeLevelSet(w.document().contents()).bytes;
    QTest::keyClick(&w, Qt::Key_F5);
    QVERIFY(w.playInPlace().playing());
    QVERIFY(w.canvas().showsPlay());
    const auto& shown = w.playInPlace().pictures();
    QCOMPARE(shown[kNewLevelStart - kSide], pictureOf(Code("11")));
    // The game's keys move the character; the editor's own keys and the
    // mouse do nothing meanwhile.
    QTest::keyClick(&w, Qt::Key_E);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    drag(w, {0});
    QCOMPARE(w.tools().tool(), Tool::Brush);
    const int atEntry = shown[kNewLevelStart];
    QTest::keyClick(&w.canvas(), Qt::Key_Left);
    QVERIFY(waitUntil([&] { return shown[kNewLevelStart - 1] == pictureOf(tile::Character); }));
    // The move taken back, as in the game's window: the world waits until
    // the next key; redone; rewound while Shift+Backspace is held.
    QSignalSpy held(&w.playInPlace(), &PlayInPlace::worldHeld);
    QTest::keyClick(&w.canvas(), Qt::Key_Backspace);
    QCOMPARE(shown[kNewLevelStart], atEntry);
    QCOMPARE(shown[kNewLevelStart - 1], pictureOf(tile::Grass));
    QVERIFY(!held.isEmpty() && held.last().at(0).toBool());
    QVERIFY(w.playInPlace().canRedo());
    QTest::keyClick(&w.canvas(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(shown[kNewLevelStart - 1], pictureOf(tile::Character));
    QTest::keyPress(&w.canvas(), Qt::Key_Backspace, Qt::ShiftModifier);
    QVERIFY(waitUntil([&] { return shown[kNewLevelStart] == atEntry; }));
    QTest::keyRelease(&w.canvas(), Qt::Key_Backspace, Qt::ShiftModifier);
    QVERIFY(!w.playInPlace().canTakeBack());
    // Escape: back to the level as it was edited, its undo steps and all.
    QTest::keyClick(&w.canvas(), Qt::Key_Escape);
    QVERIFY(waitUntil([&] { return !w.playInPlace().playing(); }));
    QVERIFY(!w.canvas().showsPlay());
    QCOMPARE(writeLevelSet(w.document().contents()).bytes, before);
    QVERIFY(w.document().canUndo());
    QVERIFY(w.palette().isEnabled());

    // Played to the exit three steps right, the won level ends play in place.
    QTest::keyClick(&w, Qt::Key_F5);
    QVERIFY(w.playInPlace().playing());
    QString said;
    answerBox(&said);
    for (int k = 0; k < 3; ++k) QTest::keyClick(&w.canvas(), Qt::Key_Right);
    QVERIFY(waitUntil([&] { return !w.playInPlace().playing(); }));
    QCOMPARE(said, QStringLiteral("You beat the level! Cool!"));
    QCOMPARE(writeLevelSet(w.document().contents()).bytes, before);

    // A level with nobody to move is said so, and not played.
    w.showLevel(2);
    answerBox(&said);
    run(w, "playInPlace");
    QVERIFY(!w.playInPlace().playing());
    QVERIFY2(said.contains(QStringLiteral("no character")), qPrintable(said));
}

QTEST_MAIN(EditorWindowTest)
#include "editor_window_test.moc"
