// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/qt/proof_panel.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Digits are grouped the English way whatever language is spoken: 1234567 reads "1,234,567".
QString number(std::uint64_t n)
{
    return QLocale(QLocale::English).toString(static_cast<qulonglong>(n));
}

// Two decimals below ten seconds, none from there on: 3.25 reads "3.25 s" and 12.7 reads "13 s".
QString seconds(double s)
{
    return ProofPanel::tr("%1 s").arg(s, 0, 'f', s < 10 ? 2 : 0);
}

// One move has its own text, since "%1 moves" would read wrongly for it.
QString moves(int n)
{
    return n == 1 ? ProofPanel::tr("1 move") : ProofPanel::tr("%1 moves").arg(n);
}

// A move in words: the key it presses, or none.
QString moveWords(Move m)
{
    switch (m) {
    case Move::Left: return ProofPanel::tr("left");
    case Move::Right: return ProofPanel::tr("right");
    case Move::Up: return ProofPanel::tr("up");
    case Move::Down: return ProofPanel::tr("down");
    case Move::Space: return ProofPanel::tr("space");
    case Move::Enter: return ProofPanel::tr("enter");
    // Wait leaves the switch and shares the return below, which also gives any other value a word.
    case Move::Wait: break;
    }
    return ProofPanel::tr("wait");
}

QString pace(int ticks)
{
    return ticks == 1 ? ProofPanel::tr("at 1 tick a move") : ProofPanel::tr("at %1 ticks a move").arg(ticks);
}

QString positions(std::uint64_t n)
{
    return n == 1 ? ProofPanel::tr("1 position") : ProofPanel::tr("%1 positions").arg(number(n));
}

// Says why a search gave up, as the end of a sentence that answerWords builds. `cancelledBecause`
// matters for a cancelled search alone and may be empty.
QString limitWords(const ProofAnswer& answer, const QString& cancelledBecause)
{
    switch (answer.result().limit) {
    case SearchResult::Limit::States:
        return ProofPanel::tr("the bound of %1 was reached").arg(positions(answer.maxStates));
    case SearchResult::Limit::Memory:
        // Shifting by 20 turns bytes into whole MB: 536870912 bytes read as 512.
        return ProofPanel::tr("the bound of %1 MB of memory was reached").arg(number(answer.maxMemoryBytes >> 20));
    case SearchResult::Limit::Time: return ProofPanel::tr("its time ran out");
    case SearchResult::Limit::Cancelled:
        return cancelledBecause.isEmpty() ? ProofPanel::tr("cancelled") : ProofPanel::tr("cancelled: %1").arg(cancelledBecause);
    case SearchResult::Limit::None: break;
    }
    return ProofPanel::tr("it stopped");
}

// The search's answer alone, with its pace: "solved in 40 moves at 3 ticks a move".
QString outcomeWords(const SearchResult& r)
{
    const int length = static_cast<int>(r.route.size());
    switch (r.outcome) {
    case SearchResult::Outcome::Solved:
        // A route not marked shortest is still a win, so the words claim no more than that.
        return r.shortest ? ProofPanel::tr("solved in %1 %2").arg(moves(length), pace(r.ticksPerMove))
                          : ProofPanel::tr("a win in %1 %2, not proven shortest").arg(moves(length), pace(r.ticksPerMove));
    case SearchResult::Outcome::NoSolution: return ProofPanel::tr("no solution %1").arg(pace(r.ticksPerMove));
    case SearchResult::Outcome::GaveUp: break;
    }
    return ProofPanel::tr("gave up %1").arg(pace(r.ticksPerMove));
}

// How the route fared under random draws, or empty when it draws nothing.
QString seedTrialWords(const SeedTrials& t)
{
    // Without draws or without trials there is nothing to count, and "0 of 0" would read like a
    // failure.
    if (!t.draws || t.seeds == 0) return {};
    return ProofPanel::tr("wins under %1 of %2 random seeds").arg(t.wins).arg(t.seeds);
}

// The saved proof beside the shortest win, when it is much the longer.
QString longProofWords(const ProofAnswer& answer, const QString& fileName)
{
    const int excess = savedProofExcess(answer.proof);
    // The saved proof is dereferenced below with no test of its own, so this return must also
    // cover an answer that has none.
    if (excess < kLongProofPercent) return {};
    return ProofPanel::tr("Finding: the proof saved as %1 takes %2, %3 % more than this shortest win, so the level "
                          "can be won without the way it was made for.")
        .arg(QDir::toNativeSeparators(answer.savedPath).replace(answer.copyPath, fileName),
             moves(answer.proof.saved->moves))
        .arg(excess);
}

// The answer in plain words, naming its level; `fileName` stands for the copy searched.
QString answerWords(const ProofAnswer& answer, const QString& fileName, const QString& cancelledBecause)
{
    const QString level = ProofPanel::tr("Level %1, \u201C%2\u201D").arg(answer.number).arg(answer.name);
    // A refusal comes first: such a level has no search outcome to put into words.
    if (!answer.refused.isEmpty()) {
        QString why = answer.refused;
        why.replace(answer.copyPath, fileName);
        return ProofPanel::tr("%1 cannot be proved: %2").arg(level, why);
    }
    const SearchResult& r = answer.result();
    // This must stay ahead of the switch on the outcome, or a route that failed its replay would
    // be announced as a win.
    if (!answer.proof.replayFault.empty())
        return ProofPanel::tr("%1: the route found does not win when it is replayed, so it is not offered (a fault "
                              "of the solver): %2")
            .arg(level, QString::fromStdString(answer.proof.replayFault));
    // The cost of the search, shared by the sentences below, such as "1,204 positions, 0.35 s".
    const QString tried = ProofPanel::tr("%1, %2").arg(positions(r.states), seconds(r.seconds));
    switch (r.outcome) {
    case SearchResult::Outcome::Solved: {
        QString words = ProofPanel::tr("%1: %2, every random draw 0 (%3).").arg(level, outcomeWords(r), tried);
        if (const QString seeds = seedTrialWords(answer.proof.seeds); !seeds.isEmpty())
            words += QLatin1Char(' ') + ProofPanel::tr("Random enemies and cannons: under random draws the route %1.").arg(seeds);
        if (const QString finding = longProofWords(answer, fileName); !finding.isEmpty())
            words += QLatin1Char(' ') + finding;
        return words;
    }
    case SearchResult::Outcome::NoSolution:
        return ProofPanel::tr("%1: %2, every random draw 0: no way of playing wins it (%3).")
            .arg(level, outcomeWords(r), tried);
    case SearchResult::Outcome::GaveUp: break;
    }
    // Reached when the search gave up, so the sentence also needs the limit that ended it.
    QString words = ProofPanel::tr("%1: %2 after %3: %4.").arg(level, outcomeWords(r), tried, limitWords(answer, cancelledBecause));
    // Even an unfinished search rules out short wins: with 12 moves tried, no win takes 12 moves
    // or fewer. At 0 nothing was ruled out, so nothing is said.
    if (r.movesTried > 0) words += QLatin1Char(' ') + ProofPanel::tr("No win takes %1 or fewer.").arg(moves(r.movesTried));
    return words;
}

// The paces offered, in world ticks a move. The default below must be one of them, since
// setTicksPerMove ignores a value the box does not hold.
constexpr int kPaces[] = {1, 2, 3, 4, 6};
constexpr int kHumanPace = 3;

// The table's columns from left to right, with kColumns as their count. The header labels and the
// cells in showLevelProved are listed in this same order, so a new column has to be added in all
// three places.
enum Column { kLevel, kLength, kPositions, kSeconds, kSeeds, kSaved, kColumns };

}  // namespace

// Builds the panel around three actions handed in by its owner and reports back through signals:
// proveAllAsked for the button, stepChosen for a row of the route. It starts no search itself; the
// show methods are called with what a search found. Widgets made without a parent get one when
// their layout is put into the panel's own.
ProofPanel::ProofPanel(QAction* prove, QAction* cancel, QAction* save, QWidget* parent)
    : QWidget(parent),
      answer_(new QLabel),
      progress_(new QLabel),
      steps_(new QListWidget),
      pace_(new QComboBox),
      proveAll_(new QToolButton),
      table_(new QTableWidget(0, kColumns))
{
    answer_->setObjectName(QStringLiteral("proofAnswer"));
    answer_->setWordWrap(true);
    answer_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    progress_->setObjectName(QStringLiteral("proofProgress"));
    steps_->setObjectName(QStringLiteral("proofSteps"));
    steps_->setFlow(QListView::LeftToRight);
    steps_->setWrapping(true);
    steps_->setResizeMode(QListView::Adjust);
    steps_->setSpacing(2);
    // A few rows of moves, scrolled: the board keeps its room.
    steps_->setMaximumHeight(steps_->fontMetrics().lineSpacing() * 5);

    pace_->setObjectName(QStringLiteral("proofPace"));
    // The ticks travel as the entry's data, so ticksPerMove never has to read them out of
    // translated text.
    for (const int ticks : kPaces) pace_->addItem(pace(ticks), ticks);
    setTicksPerMove(kHumanPace);
    pace_->setToolTip(tr("The world ticks and hold ticks after each key of a proof: 3, about four keys a second, is a "
                         "person's pace; 1 is frame-exact"));

    proveAll_->setObjectName(QStringLiteral("proveAll"));
    proveAll_->setText(tr("Prove &All"));
    proveAll_->setToolTip(tr("Prove every level of the set in turn, and list the answers"));
    connect(proveAll_, &QToolButton::clicked, this, &ProofPanel::proveAllAsked);

    table_->setObjectName(QStringLiteral("proofTable"));
    table_->setHorizontalHeaderLabels(
        {tr("Level"), tr("Moves"), tr("Positions"), tr("Seconds"), tr("Wins under seeds"), tr("Saved proof")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Hidden until Prove All runs; a single proof hides it again.
    table_->hide();

    auto* buttons = new QHBoxLayout;
    for (QAction* action : {prove, cancel, save}) {
        auto* button = new QToolButton;
        // The button takes its text, enabled state and click from the action, so the panel need
        // not keep them in step.
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    // Prove All and the pace under the window's buttons, so that the panel
    // stays narrow beside the board.
    auto* more = new QHBoxLayout;
    more->addWidget(proveAll_);
    more->addWidget(pace_);
    more->addWidget(progress_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(buttons);
    layout->addLayout(more);
    layout->addWidget(answer_);
    layout->addWidget(steps_);
    layout->addWidget(table_, 1);
    // Takes up the free height while the table is hidden, which keeps the other rows at the top.
    layout->addStretch(1);
    answer_->setText(tr("Prove (F6) searches for a shortest win of the level shown, at the pace chosen beside it."));
    steps_->hide();

    // Row 0 is the start and row k is move k, so a route of 3 moves has 4 rows and `last` is 3.
    // Row 3 then shows the board before the winning move, not after it. When the current row goes
    // away, -1 empties the progress text and is still passed on through stepChosen, so a receiver
    // must accept it.
    connect(steps_, &QListWidget::currentRowChanged, this, [this](int row) {
        const int last = steps_->count() - 1;
        if (row < 0) progress_->clear();
        else if (row == 0) progress_->setText(tr("The board at the start"));
        else if (row < last) progress_->setText(tr("The board after move %1 of %2").arg(row).arg(last));
        else progress_->setText(tr("Move %1 wins: the board before it").arg(row));
        emit stepChosen(row);
    });
}

int ProofPanel::ticksPerMove() const
{
    return pace_->currentData().toInt();
}

// A pace the box does not offer, such as 5, leaves the present choice as it is.
void ProofPanel::setTicksPerMove(int ticks)
{
    const int index = pace_->findData(ticks);
    if (index >= 0) pace_->setCurrentIndex(index);
}

// `level` counts from 0 here, while ProofAnswer::number counts from 1. The steps are cleared
// before the progress text is set, because losing the current row empties that text.
void ProofPanel::showStarted(int level, const QString& name)
{
    steps_->clear();
    steps_->hide();
    table_->hide();
    // With no answer kept, markStale leaves the text of a running proof alone.
    words_.clear();
    answer_->setText(tr("Proving level %1, \u201C%2\u201D %3...").arg(level + 1).arg(name, pace(ticksPerMove())));
    progress_->setText(tr("Starting"));
}

// The bound reads as what is already ruled out: 12 gives "no win in under 12 moves".
void ProofPanel::showProgress(const SearchProgress& p)
{
    progress_->setText(tr("%1 · no win in under %2 · %3").arg(positions(p.states), moves(p.bound), seconds(p.seconds)));
}

void ProofPanel::showAnswer(const ProofAnswer& answer, const QString& fileName, const QString& cancelledBecause)
{
    // Kept without the hint added below, so that markStale can build on the bare answer.
    words_ = answerWords(answer, fileName, cancelledBecause);
    answer_->setText(words_);
    progress_->clear();
    steps_->clear();
    steps_->hide();
    const auto& route = answer.result().route;
    // Steps are listed just for a win that also held up in its replay; for other answers the
    // sentence stands alone.
    if (!answer.refused.isEmpty() || !answer.proof.replayFault.empty() ||
        answer.result().outcome != SearchResult::Outcome::Solved)
        return;
    answer_->setText(words_ + QLatin1Char(' ') + tr("Choose a move below to see the board after it."));
    steps_->show();
    // This extra first row makes a row's index equal to the number of its move.
    steps_->addItem(tr("start"));
    for (std::size_t k = 0; k < route.size(); ++k) {
        const QString move = moveWords(route[k]);
        // The last move is marked, so a route of left, up gives "start", "1 left" and "2 up:
        // wins".
        steps_->addItem(k + 1 == route.size() ? tr("%1 %2: wins").arg(k + 1).arg(move) : tr("%1 %2").arg(k + 1).arg(move));
    }
}

// Shows a message that is no answer about a level. Clearing words_ keeps markStale from adding its
// note to it.
void ProofPanel::showProblem(const QString& text)
{
    steps_->clear();
    steps_->hide();
    progress_->clear();
    words_.clear();
    answer_->setText(text);
}

// The listed moves belong to the level as it was, so they go, while the answer stays with a note.
// The text is built from words_ and not from the label, so repeated changes do not pile up notes.
// The table of a Prove All run is left as it is.
void ProofPanel::markStale()
{
    steps_->clear();
    steps_->hide();
    if (!words_.isEmpty())
        answer_->setText(words_ + (words_.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) +
                         QLatin1Char(' ') + tr("The set has changed since: prove the level again (F6)."));
}

// Prepares one empty row a level, which showLevelProved then fills by level number.
// showAllFinished reads the same rows back for its totals, so they must stay untouched until then.
void ProofPanel::showAllStarted(int levels)
{
    steps_->clear();
    steps_->hide();
    words_.clear();
    proved_ = 0;
    // Changing the row count alone would keep old cells in the rows that remain, and they would be
    // counted as solved.
    table_->clearContents();
    table_->setRowCount(levels);
    table_->show();
    answer_->setText(tr("Proving all %1 levels %2...").arg(levels).arg(pace(ticksPerMove())));
    progress_->setText(tr("Starting"));
}

void ProofPanel::showLevelProved(const ProofAnswer& answer, const QString& fileName)
{
    // Level numbers count from 1 and rows from 0, so level 3 fills row 2. A number outside the
    // table is dropped before it is counted.
    const int row = answer.number - 1;
    if (row < 0 || row >= table_->rowCount()) return;
    // Counts answers and not wins: a refused level or one given up adds one too.
    ++proved_;
    const SearchResult& r = answer.result();
    // Without a search and a sound replay the cells for positions, seconds and seeds stay empty,
    // and the moves cell keeps "refused".
    const bool searched = answer.refused.isEmpty() && answer.proof.replayFault.empty();
    QString saved;
    if (answer.proof.saved) {
        const int excess = savedProofExcess(answer.proof);
        // A saved proof well past the shortest win is pointed out with its excess; otherwise its
        // move count stands alone.
        saved = excess >= kLongProofPercent ? tr("%1, %2 % longer: a finding").arg(answer.proof.saved->moves).arg(excess)
                                            : QString::number(answer.proof.saved->moves);
    }
    // Short cells, so that the table reads in a narrow panel; the whole
    // answer is the row's tip.
    QString moveCell = tr("refused");
    if (searched) {
        switch (r.outcome) {
        case SearchResult::Outcome::Solved:
            // Both forms of a win begin with the move count. showAllFinished knows a solved level
            // by that leading digit, so the other outcomes must not start with one.
            moveCell = r.shortest ? QString::number(r.route.size()) : tr("%1, not proven shortest").arg(r.route.size());
            break;
        case SearchResult::Outcome::NoSolution: moveCell = tr("no solution"); break;
        case SearchResult::Outcome::GaveUp: moveCell = tr("gave up"); break;
        }
    }
    const SeedTrials& seeds = answer.proof.seeds;
    const QString cells[kColumns] = {
        tr("%1. %2").arg(answer.number).arg(answer.name),
        moveCell,
        searched ? number(r.states) : QString(),
        searched ? seconds(r.seconds) : QString(),
        searched && seeds.draws && seeds.seeds > 0 ? tr("%1 of %2").arg(seeds.wins).arg(seeds.seeds) : QString(),
        saved,
    };
    for (int column = 0; column < kColumns; ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setToolTip(answerWords(answer, fileName, {}));
        // The table takes ownership of the item and deletes the one it replaces.
        table_->setItem(row, column, item);
    }
    table_->resizeColumnsToContents();
    progress_->setText(tr("%1 of %2 levels proved").arg(proved_).arg(table_->rowCount()));
}

// Closes a Prove All run with totals taken from the table and from proved_. After a cancel, levels
// not reached have no item in the moves column, hence the null test, and they count as not solved.
void ProofPanel::showAllFinished(bool cancelled)
{
    int solved = 0;
    for (int row = 0; row < table_->rowCount(); ++row)
        if (const auto* item = table_->item(row, kLength); item && !item->text().isEmpty() && item->text()[0].isDigit())
            ++solved;
    answer_->setText(cancelled ? tr("Prove All was cancelled after %1 of %2 levels; %3 solved %4.")
                                     .arg(proved_)
                                     .arg(table_->rowCount())
                                     .arg(solved)
                                     .arg(pace(ticksPerMove()))
                               : tr("Every level proved %1: %2 of %3 solved.")
                                     .arg(pace(ticksPerMove()))
                                     .arg(solved)
                                     .arg(table_->rowCount()));
    progress_->clear();
}

void ProofPanel::setProveAllEnabled(bool enabled)
{
    proveAll_->setEnabled(enabled);
}

// The label's text as shown, including the hint or the stale note that words_ leaves out.
QString ProofPanel::answerText() const
{
    return answer_->text();
}

QString ProofPanel::progressText() const
{
    return progress_->text();
}
