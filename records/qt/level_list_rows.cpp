// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/qt/level_list_rows.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "play/game_state.h"
#include "records/content_digest.h"
#include "records/qt/attempt_counts.h"
#include "records/qt/board_thumbnails.h"
#include "records/records_book.h"

namespace {

// The translators' context of this file's words.
struct LevelListTexts {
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
    const bool helpedBetter = allowed && (!unaided || allowed->help != 0);
    if (unaided && helpedBetter) return LevelListTexts::tr("%1 (%2 with help)").arg(value(*unaided), value(*allowed));
    if (unaided) return value(*unaided);
    if (allowed) return LevelListTexts::tr("%1 with help").arg(value(*allowed));
    return {};
}

QString detailText(const LevelRecord& r)
{
    QString text = LevelListTexts::tr("Reached %1 · attempts %2 · deaths %3").arg(dayText(r.reached)).arg(r.attempts).arg(r.deaths);
    if (r.solved) text += LevelListTexts::tr(" · solved %1 · wins %2").arg(dayText(r.solved)).arg(r.wins);
    return text;
}

// The run to watch: the best by moves without help, else with help.
QString runOf(const LevelRecord& r, const QString& folder)
{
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
    const BoardThumbnails thumbnails(cellPixels);
    const SetRecord* set = book.currentSet();
    const bool known = set && static_cast<int>(set->levels.size()) == g.numlevels;
    int solved = 0;
    for (int n = 1; n <= g.numlevels; ++n) {
        const StoredLevel& level = g.levelrows[n];
        LevelListRow row;
        row.number = n;
        row.inPlay = n == g.curlevel;
        const LevelRecord* r = book.level(known ? set->levels[static_cast<std::size_t>(n - 1)] : levelDigest(level));
        row.reached = row.inPlay || (r && r->reached);
        row.solved = r && r->solved;
        if (row.solved) ++solved;
        if (row.reached) {
            row.name = QString::fromStdString(level.name);
            row.picture = thumbnails.board(level);
            for (int earlier = 1; earlier < n && !row.sharesNameWith; ++earlier)
                if (g.levelrows[earlier].name == level.name) row.sharesNameWith = earlier;
            if (r) {
                row.moves = bestText(*r, Measure::Moves);
                row.time = bestText(*r, Measure::Time);
                row.detail = detailText(*r);
                row.run = runOf(*r, runsFolder);
            }
        }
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
    const int count = static_cast<int>(data.rows.size());
    int from = 0;
    for (const LevelListRow& row : data.rows)
        if (row.inPlay) from = row.number;
    for (int step = 1; step <= count; ++step) {
        const LevelListRow& row = data.rows[static_cast<std::size_t>((from + step - 1) % count)];
        if (row.reached && !row.solved && !row.sharesNameWith) return row.number;
    }
    return 0;
}
