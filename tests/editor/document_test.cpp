// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The editing model: every kind of step done, undone and redone, the
// unsaved mark, the level limits, and what a name or a message may hold.
#include <gtest/gtest.h>

#include <functional>

#include "editor/level_set_document.h"
#include "editor/new_level.h"

namespace {

// Drives LevelSetDocument through its public calls, with no window involved. The tests build their
// own documents, usually with threeLevels, so no state passes from one test to another. They make
// edits, then read the result back through names, Snapshot or the store's levels, and walk the
// history with undo and redo. Much of what they check is where one step ends and the next begins:
// a stroke or a putCells call makes one step, while typing into a field keeps extending its step
// until sealTyping or a different edit closes it.
std::vector<std::string> names(const LevelSetDocument& doc)
{
    std::vector<std::string> out;
    for (const StoredLevel& level : doc.store().levels()) out.push_back(level.name);
    return out;
}

// Everything a step can change, to compare before and after.
struct Snapshot {
    std::vector<std::string> texts;
    std::vector<std::string> codes;
    explicit Snapshot(const LevelSetDocument& doc)
    {
        for (const StoredLevel& level : doc.store().levels()) {
            texts.push_back(level.msg + "|" + level.name);
            // Each code is followed by a comma, even an empty one, so codes that shift between
            // columns cannot give equal strings: "2" and "1" read "2,1,", while "21" and an empty
            // code read "21,,".
            std::string all;
            for (const auto& layer : level.layer)
                for (Code c : layer) all += c.text() + ",";
            codes.push_back(all);
        }
    }
    // Compares both vectors in order, so a level added, removed or moved shows as well as a
    // changed code.
    bool operator==(const Snapshot&) const = default;
};

// The tests rely on load leaving no step to undo and no unsaved mark: after one edit, a single
// undo must bring both canUndo and isModified back to false.
LevelSetDocument threeLevels()
{
    LevelSetDocument doc;
    doc.load({{newLevel("One"), newLevel("Two"), newLevel("Three")}, {}});
    return doc;
}

}  // namespace

TEST(Document, EveryKindOfStepUndoesAndRedoes)
{
    struct Step {
        const char* what;
        std::function<void(LevelSetDocument&)> run;
        int shows;  // the level the step, its undo and its redo show
    };
    // Each entry must amount to exactly one step, however many calls it makes, because the loop
    // below undoes once and then expects nothing more to undo.
    const Step steps[] = {
        {"a stroke", [](LevelSetDocument& d) {
             d.beginStroke(1);
             for (int cell = 0; cell < 15; ++cell) d.strokePut({Layer::Object, cell, "11"});
             d.strokePut({Layer::Floor, 20, "44"});
             d.endStroke();
         }, 1},
        {"a rectangle", [](LevelSetDocument& d) {
             std::vector<CellPut> puts;
             // With 15 cells to a row, cell 16 is row 1, column 1 and cell 64 is row 4, column 4,
             // so this puts 16 cells.
             for (int cell : rectangleCells(CellRect::spanning(16, 64))) puts.push_back({Layer::Floor, cell, "44"});
             EXPECT_TRUE(d.putCells(2, puts));
         }, 2},
        {"a flood fill", [](LevelSetDocument& d) {
             // The cells are gathered first and put in one call, so the search reads the level
             // before it changes and the fill is one step.
             std::vector<CellPut> puts;
             for (int cell : floodByLooks(d.level(0), LayerView::FloorOnly, 0)) puts.push_back({Layer::Floor, cell, "69"});
             EXPECT_TRUE(d.putCells(0, puts));
         }, 0},
        {"a paste from another level", [](LevelSetDocument& d) {
             StoredLevel from = newLevel("x");
             codesOf(from, Layer::Object)[0] = "31";
             // The block from cell 0 to cell 32 is three rows by three columns. Its top left
             // corner goes to row 100 / 15 = 6, column 100 % 15 = 10, so the "31" set above lands
             // on cell 100.
             EXPECT_TRUE(d.putCells(2, stampPuts(copyCells(from, CellRect::spanning(0, 32)), 100 / kSide, 100 % kSide)));
         }, 2},
        {"a cut", [](LevelSetDocument& d) { EXPECT_TRUE(d.putCells(1, clearPuts(rectangleCells(CellRect::spanning(90, 137))))); }, 1},
        {"a level added", [](LevelSetDocument& d) { EXPECT_TRUE(d.addLevel(1).done()); }, 1},
        {"a level duplicated", [](LevelSetDocument& d) { EXPECT_TRUE(d.duplicateLevel(2).done()); }, 3},
        {"a level deleted", [](LevelSetDocument& d) { EXPECT_TRUE(d.removeLevel(0).done()); }, 0},
        {"a level moved down", [](LevelSetDocument& d) { EXPECT_TRUE(d.moveLevel(0, 2).done()); }, 2},
        {"a name typed", [](LevelSetDocument& d) {
             // The two calls merge, so one undo must lead from "Two Ways" straight back to "Two"
             // and not stop at "Tw".
             EXPECT_EQ(d.setText(1, TextField::Name, "Tw"), "");
             EXPECT_EQ(d.setText(1, TextField::Name, "Two Ways"), "");
         }, 1},
        {"a message typed", [](LevelSetDocument& d) { EXPECT_EQ(d.setText(2, TextField::Message, "Go, go"), ""); }, 2},
    };
    for (const Step& step : steps) {
        // A fresh document for each entry keeps earlier history out of the canUndo and canRedo
        // checks.
        LevelSetDocument doc = threeLevels();
        const Snapshot before(doc);
        step.run(doc);
        const Snapshot after(doc);
        // Without this check, a step that did nothing would pass the undo and redo comparisons.
        EXPECT_FALSE(after == before) << step.what << " changed nothing";
        EXPECT_TRUE(doc.isModified()) << step.what;

        const int undoShows = doc.undo();
        EXPECT_TRUE(Snapshot(doc) == before) << step.what << " undone";
        EXPECT_FALSE(doc.canUndo()) << step.what << " is more than one step";
        EXPECT_FALSE(doc.isModified()) << step.what;
        const int redoShows = doc.redo();
        EXPECT_TRUE(Snapshot(doc) == after) << step.what << " redone";
        EXPECT_FALSE(doc.canRedo()) << step.what;
        // Deleting shows the level that took the deleted one's place, and
        // its undo the level restored.
        EXPECT_EQ(redoShows, step.shows) << step.what;
        EXPECT_GE(undoShows, 0) << step.what;
        // The count is read after the redo, when a deletion has already taken a level away. With
        // three levels, the undo may show index 2 while only two levels remain now, hence the one
        // added.
        EXPECT_LT(undoShows, doc.levelCount() + 1) << step.what;
    }
}

TEST(Document, TypingIsOneStepUntilTheFieldIsLeft)
{
    LevelSetDocument doc = threeLevels();
    for (const char* typed : {"T", "Tr", "Tre", "Tree"}) doc.setText(0, TextField::Name, typed);
    // Sealing closes the step that led from "One" to "Tree", so "Trees" starts another although
    // the field is the same. With the message that makes three steps, undone one by one below.
    doc.sealTyping();
    doc.setText(0, TextField::Name, "Trees");
    doc.setText(0, TextField::Message, "Hello");  // another field: another step
    EXPECT_EQ(doc.level(0).name, "Trees");
    doc.undo();
    EXPECT_EQ(doc.level(0).msg, "");
    doc.undo();
    EXPECT_EQ(doc.level(0).name, "Tree");
    doc.undo();
    EXPECT_EQ(doc.level(0).name, "One");
    EXPECT_FALSE(doc.canUndo());
}

TEST(Document, UnsavedMarkFollowsTheSavedPoint)
{
    LevelSetDocument doc = threeLevels();
    doc.setText(0, TextField::Name, "A");
    // Sealed before saving, so that "B" becomes a step of its own and undoing it lands exactly on
    // the saved point.
    doc.sealTyping();
    doc.markSaved();
    EXPECT_FALSE(doc.isModified());
    doc.setText(0, TextField::Name, "B");
    EXPECT_TRUE(doc.isModified());
    doc.undo();
    EXPECT_FALSE(doc.isModified());
    // Going back beyond the saved point also counts as modified, since the file holds "A" and the
    // document holds "One" again.
    doc.undo();
    EXPECT_TRUE(doc.isModified());
    doc.redo();
    EXPECT_FALSE(doc.isModified());

    // Typing that merges into the saved step leaves no step matching the file.
    doc.setText(0, TextField::Name, "AB");
    doc.undo();
    doc.undo();
    doc.redo();
    doc.setText(0, TextField::Name, "AC");  // merges into the step "A"
    EXPECT_TRUE(doc.isModified());

    // A new step after undoing past the saved point makes it unreachable.
    LevelSetDocument other = threeLevels();
    other.addLevel(0);
    other.markSaved();
    other.undo();
    // This discards the undone step that led to the saved state. Neither the document now nor the
    // one its undo returns to matches the file.
    other.addLevel(3);
    EXPECT_TRUE(other.isModified());
    other.undo();
    EXPECT_TRUE(other.isModified());
}

TEST(Document, AStrokeThatChangesNothingIsNoStep)
{
    LevelSetDocument doc = threeLevels();
    doc.beginStroke(0);
    // A new level's floor already holds "21", so this put changes nothing, and the two object puts
    // cancel out by the end of the stroke.
    doc.strokePut({Layer::Floor, 3, "21"});
    doc.strokePut({Layer::Object, 3, "11"});
    doc.strokePut({Layer::Object, 3, "00"});  // back as it was
    doc.endStroke();
    EXPECT_FALSE(doc.canUndo());
    EXPECT_FALSE(doc.putCells(0, {{Layer::Floor, 5, "21"}}));
    EXPECT_FALSE(doc.canUndo());
}

TEST(Document, PaintingPastAShortRowFillsTheGapSoTheCodeKeepsItsColumn)
{
    StoredLevel level = newLevel("short");
    // As the reader leaves the row "2121": two codes, then empty texts.
    for (int col = 2; col < kSide; ++col) codesOf(level, Layer::Floor)[3 * kSide + col] = Code();
    codesOf(level, Layer::Floor)[3 * kSide + 2] = Code::fromText("7");  // "21217"
    LevelSetDocument doc;
    doc.load({{level}, {}});
    doc.beginStroke(0);
    // Codes stand side by side in a written row, so one painted after empty texts would slide
    // left. Unfilled, this row would be written "2121744" and read back as 21, 21, 74 and a lone
    // 4.
    doc.strokePut({Layer::Floor, 3 * kSide + 5, "44"});
    doc.endStroke();
    const auto& row = codesOf(doc.level(0), Layer::Floor);
    const char* want[] = {"21", "21", "00", "00", "00", "44"};
    for (int col = 0; col < 6; ++col) EXPECT_EQ(row[3 * kSide + col].text(), want[col]) << col;
    // The filling stops at the painted column; the rest of the row stays short.
    EXPECT_EQ(row[3 * kSide + 6].text(), "");
    // The undo must take back the filler along with the painted code, down to the half code "7".
    doc.undo();
    EXPECT_EQ(codesOf(doc.level(0), Layer::Floor)[3 * kSide + 2].text(), "7");
    EXPECT_EQ(codesOf(doc.level(0), Layer::Floor)[3 * kSide + 5].text(), "");
}

TEST(Document, AHundredLevelsAtMostAndOneAtLeast)
{
    LevelSetDocument doc;
    // A new document already holds one level, so 99 additions, each at the end, make 100.
    for (int n = 1; n < kMaxLevels; ++n) ASSERT_TRUE(doc.addLevel(n).done()) << n;
    EXPECT_EQ(doc.levelCount(), 100);
    for (const LevelEdit& refused : {doc.addLevel(5), doc.duplicateLevel(0)}) {
        EXPECT_FALSE(refused.done());
        EXPECT_EQ(refused.refused, LevelSetDocument::kFullMessage);
    }
    EXPECT_EQ(doc.levelCount(), 100);
    // The names that Add gives are all different.
    std::vector<std::string> all = names(doc);
    // Sorting brings equal names together, which is what adjacent_find needs to see them.
    std::sort(all.begin(), all.end());
    EXPECT_TRUE(std::adjacent_find(all.begin(), all.end()) == all.end());

    LevelSetDocument one;
    const LevelEdit last = one.removeLevel(0);
    EXPECT_EQ(last.refused, LevelSetDocument::kLastLevelMessage);
    EXPECT_EQ(one.levelCount(), 1);
}

TEST(Document, ListEditsKeepOrderAndNames)
{
    LevelSetDocument doc = threeLevels();
    doc.duplicateLevel(0);
    EXPECT_EQ(names(doc), (std::vector<std::string>{"One", "One (2)", "Two", "Three"}));
    doc.moveLevel(3, 0);
    EXPECT_EQ(names(doc), (std::vector<std::string>{"Three", "One", "One (2)", "Two"}));
    doc.removeLevel(3);
    EXPECT_EQ(names(doc), (std::vector<std::string>{"Three", "One", "One (2)"}));
    // The two undos take back the removal and then the move; the duplicate made first stays.
    doc.undo();
    doc.undo();
    EXPECT_EQ(names(doc), (std::vector<std::string>{"One", "One (2)", "Two", "Three"}));
    // The comma operator adds the level before it is read, and the result is copied, so later
    // edits to the document cannot affect it.
    const StoredLevel added = (doc.addLevel(4), doc.level(4));
    EXPECT_EQ(added.name, "Level 5");
    EXPECT_TRUE(codesOf(added, Layer::Object)[kNewLevelStart] == "16");
    EXPECT_TRUE(codesOf(added, Layer::Object)[kNewLevelExit] == "17");
}

TEST(Document, NamesAndMessagesRefuseQuotesAndLineEnds)
{
    struct Case {
        const char* text;
        bool refused;
    };
    // Text outside ASCII is accepted as such, yet the line separator takes three bytes too, so
    // looking for low control bytes alone would not catch every refused case.
    const Case cases[] = {
        {"Plain, with commas; and 'single' quotes", false},
        {"Caf\xC3\xA9 \xE2\x82\xAC", false},
        {"Say \"hi\"", true},
        {"two\nlines", true},
        {"two\r\nlines", true},
        {"carriage\rreturn", true},
        {"line\xE2\x80\xA8separator", true},
        {"bell\x07", true},
    };
    for (const Case& c : cases) {
        for (TextField field : {TextField::Name, TextField::Message}) {
            LevelSetDocument doc = threeLevels();
            // setText returns the reason for a refusal, or an empty string when the text was
            // taken. A refused text must leave both the old text and the history as they were.
            const std::string why = doc.setText(0, field, c.text);
            EXPECT_EQ(!why.empty(), c.refused) << c.text;
            EXPECT_EQ(textOf(doc.level(0), field), c.refused ? textOf(threeLevels().level(0), field) : c.text)
                << c.text;
            EXPECT_EQ(doc.canUndo(), !c.refused) << c.text;
        }
    }
}

TEST(Document, ALineEndTheFileHadStaysButNoOtherComes)
{
    StoredLevel level = newLevel("n");
    level.msg = "two\r\nlines";  // a quoted item may run over two lines
    LevelSetDocument doc;
    doc.load({{level}, {}});
    EXPECT_EQ(doc.setText(0, TextField::Message, "two\r\nlines, edited"), "");
    // The file had one line end, so a text with two is refused, as is the double quote on the next
    // line, which the file did not have.
    EXPECT_NE(doc.setText(0, TextField::Message, "two\r\nlines\r\nthree"), "");
    EXPECT_NE(doc.setText(0, TextField::Message, "two\r\n\"lines\""), "");
    EXPECT_EQ(doc.setText(0, TextField::Message, "one line now"), "");
    EXPECT_EQ(doc.level(0).msg, "one line now");
}

TEST(Document, ADoubleQuoteTheFileHadStaysWritable)
{
    StoredLevel level = newLevel("Say \"hi\"");  // as a bare item gives it
    LevelSetDocument doc;
    doc.load({{level}, {}});
    EXPECT_EQ(doc.setText(0, TextField::Name, "Say \"hi\" now"), "");
    // A text with a double quote has to be written as a bare item. Such an item cannot hold a
    // comma, begin or end with a space, or be enclosed in quotes, or it would not read back the
    // same.
    for (const char* unwritable : {"Say \"hi\", now", " Say \"hi\"", "Say \"hi\" ", "\"hi\""})
        EXPECT_NE(doc.setText(0, TextField::Name, unwritable), "") << unwritable;
    // With the quotes gone, the comma is allowed again.
    EXPECT_EQ(doc.setText(0, TextField::Name, "Say hi, now"), "");
}

TEST(Document, ListenersHearEveryChangeWithItsCells)
{
    LevelSetDocument doc = threeLevels();
    std::vector<StoreChange> heard;
    doc.listen([&](const StoreChange& c) { heard.push_back(c); });
    // Two cells on different layers in one call make one notice that lists both cells.
    doc.putCells(1, {{Layer::Floor, 3, "44"}, {Layer::Object, 4, "11"}});
    doc.setText(2, TextField::Name, "Z");
    doc.undo();
    doc.addLevel(0);
    // This one is an ASSERT because the lines below index into the list and must not run if it is
    // shorter.
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0].kind, StoreChange::Kind::Cells);
    EXPECT_EQ(heard[0].level, 1);
    EXPECT_EQ(heard[0].cells, (std::vector<int>{3, 4}));
    EXPECT_EQ(heard[1].kind, StoreChange::Kind::Text);
    // The undo of a text edit is reported as a text change too, so a listener needs no separate
    // handling for undo.
    EXPECT_EQ(heard[2].kind, StoreChange::Kind::Text);
    EXPECT_EQ(heard[3].kind, StoreChange::Kind::Levels);
}
