#include "editor/qt/proof_panel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString number(std::uint64_t n)
{
    return QLocale(QLocale::English).toString(static_cast<qulonglong>(n));
}

QString seconds(double s)
{
    return QStringLiteral("%1 s").arg(s, 0, 'f', s < 10 ? 2 : 0);
}

QString moves(int n)
{
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? QStringLiteral("move") : QStringLiteral("moves"));
}

QString limitWords(const ProofAnswer& answer, const QString& cancelledBecause)
{
    switch (answer.result.limit) {
    case SearchResult::Limit::States:
        return QStringLiteral("the bound of %1 positions was reached").arg(number(answer.maxStates));
    case SearchResult::Limit::Memory:
        return QStringLiteral("the bound of %1 MB of memory was reached").arg(number(answer.maxMemoryBytes >> 20));
    case SearchResult::Limit::Cancelled:
        return cancelledBecause.isEmpty() ? QStringLiteral("cancelled") : QStringLiteral("cancelled: ") + cancelledBecause;
    case SearchResult::Limit::None: break;
    }
    return QStringLiteral("it stopped");
}

// The answer in plain words; `fileName` stands for the copy searched.
QString answerWords(const ProofAnswer& answer, const QString& fileName, const QString& cancelledBecause)
{
    if (!answer.refused.isEmpty()) {
        QString why = answer.refused;
        why.replace(answer.copyPath, fileName);
        return QStringLiteral("This level cannot be proved: %1").arg(why);
    }
    if (!answer.replayFault.isEmpty())
        return QStringLiteral("The route found does not win when it is replayed, so it is not offered (a fault of "
                              "the solver): %1").arg(answer.replayFault);
    const SearchResult& r = answer.result;
    const QString tried = QStringLiteral("%1 %2, %3")
                              .arg(number(r.states), r.states == 1 ? QStringLiteral("position") : QStringLiteral("positions"),
                                   seconds(r.seconds));
    switch (r.outcome) {
    case SearchResult::Outcome::Solved:
        return QStringLiteral("Solved in %1 (%2).")
            .arg(moves(static_cast<int>(r.route.size())), tried);
    case SearchResult::Outcome::NoSolution:
        return QStringLiteral("No solution: every reachable position was tried (%1), and none wins.").arg(tried);
    case SearchResult::Outcome::GaveUp: break;
    }
    QString words = QStringLiteral("Gave up after %1: %2.").arg(tried, limitWords(answer, cancelledBecause));
    if (r.movesTried > 0)
        words += QStringLiteral(" Every route of %1 or fewer was tried, and none wins.").arg(moves(r.movesTried));
    return words;
}

}  // namespace

ProofPanel::ProofPanel(QAction* prove, QAction* cancel, QAction* save, QWidget* parent)
    : QWidget(parent), answer_(new QLabel), progress_(new QLabel), steps_(new QListWidget)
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

    auto* buttons = new QHBoxLayout;
    for (QAction* action : {prove, cancel, save}) {
        auto* button = new QToolButton;
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        buttons->addWidget(button);
    }
    buttons->addWidget(progress_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(buttons);
    layout->addWidget(answer_);
    layout->addWidget(steps_);
    layout->addStretch(1);
    answer_->setText(QStringLiteral("Prove (F6) searches for a shortest win of the level shown."));
    steps_->hide();

    connect(steps_, &QListWidget::currentRowChanged, this, [this](int row) {
        const int last = steps_->count() - 1;
        if (row < 0) progress_->clear();
        else if (row == 0) progress_->setText(QStringLiteral("The board at the start"));
        else if (row < last) progress_->setText(QStringLiteral("The board after move %1 of %2").arg(row).arg(last));
        else progress_->setText(QStringLiteral("Move %1 wins: the board before it").arg(row));
        emit stepChosen(row);
    });
}

void ProofPanel::showStarted(int level, const QString& name)
{
    steps_->clear();
    steps_->hide();
    words_.clear();
    answer_->setText(QStringLiteral("Proving level %1, \"%2\"...").arg(level + 1).arg(name));
    progress_->setText(QStringLiteral("Starting"));
}

void ProofPanel::showProgress(const SearchProgress& p)
{
    progress_->setText(QStringLiteral("%1 positions · depth %2 · %3")
                           .arg(number(p.states))
                           .arg(p.depth)
                           .arg(seconds(p.seconds)));
}

void ProofPanel::showAnswer(const ProofAnswer& answer, const QString& fileName, const QString& cancelledBecause)
{
    words_ = answerWords(answer, fileName, cancelledBecause);
    answer_->setText(words_);
    progress_->clear();
    steps_->clear();
    steps_->hide();
    const auto& route = answer.result.route;
    if (!answer.refused.isEmpty() || !answer.replayFault.isEmpty() ||
        answer.result.outcome != SearchResult::Outcome::Solved)
        return;
    answer_->setText(words_ + QStringLiteral(" Choose a move below to see the board after it."));
    steps_->show();
    steps_->addItem(QStringLiteral("start"));
    for (std::size_t k = 0; k < route.size(); ++k) {
        const QString move = QString::fromUtf8(moveName(route[k]).data(), static_cast<int>(moveName(route[k]).size()));
        steps_->addItem(k + 1 == route.size() ? QStringLiteral("%1 %2: wins").arg(k + 1).arg(move)
                                              : QStringLiteral("%1 %2").arg(k + 1).arg(move));
    }
}

void ProofPanel::showProblem(const QString& text)
{
    steps_->clear();
    steps_->hide();
    progress_->clear();
    words_.clear();
    answer_->setText(text);
}

void ProofPanel::markStale()
{
    steps_->clear();
    steps_->hide();
    if (!words_.isEmpty())
        answer_->setText(words_ + (words_.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) +
                         QStringLiteral(" The set has changed since: prove the level again (F6)."));
}

QString ProofPanel::answerText() const
{
    return answer_->text();
}

QString ProofPanel::progressText() const
{
    return progress_->text();
}
