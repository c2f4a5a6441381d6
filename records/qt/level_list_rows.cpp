// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/qt/level_list_rows.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "play/game_state.h"
#include "records/level_facts.h"
#include "records/qt/attempt_counts.h"
#include "records/qt/board_thumbnails.h"
#include "records/records_book.h"

namespace {

// The translators' context of this file's words.
struct LevelListTexts {
    // Turns the game's level set and the records book into the rows and title that the level list
    // shows. levelListData walks the facts of each level and fills in texts, picture and run for
    // the levels reached; the helpers above it turn one LevelRecord into text or a path. Nothing
    // is written back to the book.
    Q_DECLARE_TR_FUNCTIONS(LevelList)
};

QString dayText(Moment m)
{
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(m).date(), QLocale::ShortFormat);
}

// "38", or "38 (30 with help)" where a win with help did better.
QString bestText(const LevelRecord& r, Measure m)
{
    const auto value = [m](const BestWin& b) {
        return m == Measure::Moves ? QString::number(b.moves) : AttemptCounts::timeText(b.ticks);
    };
    const auto& unaided = r.bestOf(Aid::Unaided, m);
    const auto& allowed = r.bestOf(Aid::Allowed, m);
    // The best with help allowed may itself be a win without help; then help is 0 and it adds
    // nothing. It is mentioned only when help was used, or when there is no unaided win.
    const bool helpedBetter = allowed && (!unaided || allowed->help != 0);
    if (unaided && helpedBetter) return LevelListTexts::tr("%1 (%2 with help)").arg(value(*unaided), value(*allowed));
    if (unaided) return value(*unaided);
    if (allowed) return LevelListTexts::tr("%1 with help").arg(value(*allowed));
    return {};
}

QString detailText(const LevelRecord& r)
{
    QString text = LevelListTexts::tr("Reached %1 · attempts %2 · deaths %3").arg(dayText(r.reached)).arg(r.attempts).arg(r.deaths);
    // The moment of solving doubles as the flag: zero means not solved, and the part about wins is
    // left out.
    if (r.solved) text += LevelListTexts::tr(" · solved %1 · wins %2").arg(dayText(r.solved)).arg(r.wins);
    return text;
}

// The run to watch: the best by moves without help, else with help.
QString runOf(const LevelRecord& r, const QString& folder)
{
    // Tried in order: unaided by moves, unaided by time, then the same two with help allowed. A
    // run whose file is gone is passed over for the next; an empty result leaves Watch Best
    // disabled.
    for (const Aid aid : {Aid::Unaided, Aid::Allowed})
        for (const Measure m : {Measure::Moves, Measure::Time})
            if (const auto& b = r.bestOf(aid, m); b && !b->run.empty()) {
                const QString path = QDir(folder).filePath(QString::fromStdString(b->run));
                if (QFileInfo::exists(path)) return path;
            }
    return {};
}

}  // namespace

LevelListData levelListData(const GameState& g, const RecordsBook& book, int cellPixels, const QString& runsFolder)
{
    LevelListData data;
    // Made once for the whole list, as constructing it scales every tile picture.
    const BoardThumbnails thumbnails(cellPixels);
    int solved = 0;
    for (const LevelFacts& facts : levelFacts(g, book)) {
        const StoredLevel& level = g.levelrows[facts.number];
        LevelListRow row;
        row.number = facts.number;
        row.inPlay = facts.inPlay;
        row.reached = facts.reached;
        row.solved = facts.solved;
        row.sharesNameWith = facts.sharesNameWith;
        if (row.solved) ++solved;
        // A level not reached keeps its name, picture and bests empty, so nothing about it can
        // slip into the list.
        if (row.reached) {
            row.name = QString::fromStdString(level.name);
            row.picture = thumbnails.board(level);
            // A level can be reached and have no record; its detail stays empty and the dialog
            // then says it was not played yet.
            if (const LevelRecord* r = facts.record) {
                row.moves = bestText(*r, Measure::Moves);
                row.time = bestText(*r, Measure::Time);
                row.detail = detailText(*r);
                row.run = runOf(*r, runsFolder);
            }
        }
        // The order of the facts is kept, and the dialog relies on it: row number n must stand at
        // index n - 1.
        data.rows.push_back(std::move(row));
    }
    data.title = LevelListTexts::tr("%1: %2 of %3 solved")
                     .arg(QFileInfo(QString::fromStdString(g.levelfile)).fileName())
                     .arg(solved)
                     .arg(g.numlevels);
    return data;
}

int nextUnsolved(const LevelListData& data)
{
    // Hands over to the overload that works on the rows alone; the dialog takes 0 to mean no such
    // level.
    return nextUnsolved(data.rows);
}
