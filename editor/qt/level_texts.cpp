// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/qt/level_texts.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>

#include "editor/text_rules.h"

namespace {

// Refuses text holding a character the level-set file cannot keep, and says
// why through `refused`.
// The text before the change is the level's, as the document holds it: the
// field's own text is already the changed one when it asks.
class TextRules : public QValidator {
public:
    TextRules(QObject* parent, std::function<std::string()> before, std::function<void(const QString&)> refused)
        : QValidator(parent), before_(std::move(before)), refused_(std::move(refused))
    {
    }
    State validate(QString& input, int&) const override
    {
        const std::string why = refusalFor(before_(), input.toStdString());
        if (why.empty()) return Acceptable;
        refused_(QString::fromStdString(why));
        return Invalid;
    }

private:
    std::function<std::string()> before_;
    std::function<void(const QString&)> refused_;
};

}  // namespace

LevelTexts::LevelTexts(LevelSetDocument& document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      name_(new QLineEdit(this)),
      message_(new QLineEdit(this)),
      reason_(new QLabel(this)),
      hideReason_(new QTimer(this))
{
    name_->setObjectName(QStringLiteral("levelName"));
    message_->setObjectName(QStringLiteral("levelMessage"));
    name_->setPlaceholderText(tr("The window caption while the level is played, and its password"));
    message_->setPlaceholderText(tr("Shown once, when the player first steps on a message square"));
    reason_->setObjectName(QStringLiteral("refusal"));
    reason_->setStyleSheet(QStringLiteral("color: #b00000"));
    reason_->setWordWrap(true);
    // A line kept for the reason, so that the board does not jump when one
    // is shown.
    reason_->setMinimumHeight(reason_->fontMetrics().height());
    hideReason_->setSingleShot(true);
    hideReason_->setInterval(6000);
    connect(hideReason_, &QTimer::timeout, reason_, &QLabel::clear);

    for (auto [edit, field] : {std::pair{name_, TextField::Name}, std::pair{message_, TextField::Message}}) {
        const auto before = [this, field = field] { return textOf(document_.level(level_), field); };
        edit->setValidator(new TextRules(edit, before, [this](const QString& why) { refuse(why); }));
    }

    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addRow(tr("&Name:"), name_);
    layout->addRow(tr("&Message:"), message_);
    layout->addRow(reason_);

    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) { typed(TextField::Name, t); });
    connect(message_, &QLineEdit::textEdited, this, [this](const QString& t) { typed(TextField::Message, t); });
    // Leaving a field ends its step: the next typing is a new undo step.
    connect(name_, &QLineEdit::editingFinished, this, [this] { document_.sealTyping(); });
    connect(message_, &QLineEdit::editingFinished, this, [this] { document_.sealTyping(); });
    document_.listen([this](const StoreChange& change) {
        if (change.kind != StoreChange::Kind::Cells) refresh();
    });
    refresh();
}

void LevelTexts::showLevel(int level)
{
    if (level != level_) document_.sealTyping();
    level_ = level;
    refresh();
}

QString LevelTexts::refusal() const
{
    return reason_->text();
}

void LevelTexts::refuse(const QString& why)
{
    reason_->setText(why);
    hideReason_->start();
}

void LevelTexts::typed(TextField field, const QString& text)
{
    const std::string why = document_.setText(level_, field, text.toStdString());
    if (!why.empty()) refuse(QString::fromStdString(why));
}

void LevelTexts::refresh()
{
    if (level_ >= document_.levelCount()) return;
    const StoredLevel& level = document_.level(level_);
    // Only a text that differs is set, so the cursor stays where it is typed.
    for (auto [edit, text] : {std::pair{name_, &level.name}, std::pair{message_, &level.msg}}) {
        const QString value = QString::fromStdString(*text);
        if (edit->text() == value) continue;
        edit->setText(value);
        // A level shown afresh reads from its start.
        if (!edit->hasFocus()) edit->setCursorPosition(0);
    }
}
