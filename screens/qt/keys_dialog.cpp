// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/keys_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "screens/qt/key_actions.h"
#include "screens/qt/window_setup.h"

namespace {

constexpr int kNameRole = Qt::UserRole;
// The rows of the presets box follow this order, and usePreset turns a row number back into a
// preset through this same array.
constexpr MovePreset kPresets[] = {MovePreset::Arrows, MovePreset::Wasd, MovePreset::Hjkl, MovePreset::Keypad};

QString keysText(const QList<QKeySequence>& keys)
{
    QStringList texts;
    for (const QKeySequence& key : keys) texts << key.toString(QKeySequence::NativeText);
    return texts.join(QStringLiteral(", "));
}

// The box that waits for one key.
class KeyCapture : public QDialog {
    // Gives the class its own tr() context without Q_OBJECT, so this class local to the source
    // file needs no moc run.
    Q_DECLARE_TR_FUNCTIONS(KeyCapture)

public:
    KeyCapture(QWidget* parent, const QString& actionText) : QDialog(parent)
    {
        setObjectName(QStringLiteral("KeyCapture"));
        setWindowTitle(tr("New Key"));
        auto* column = new QVBoxLayout(this);
        auto* label = new QLabel(tr("Press the new key for \u201c%1\u201d.\nEscape: no new key.").arg(actionText));
        // The action's text is put into the label, so it is shown as plain text and not examined
        // for markup.
        label->setTextFormat(Qt::PlainText);
        column->addWidget(label);
        setFocusPolicy(Qt::StrongFocus);
        widenForTitle(this);
    }
    // Stays empty unless a key was accepted.
    QKeySequence key;

protected:
    bool event(QEvent* event) override
    {
        // Tab and the arrows are keys too, not a move between controls.
        if (event->type() == QEvent::KeyPress) {
            // Handled here and not passed on to QDialog::event, which would use Tab to move the
            // focus before keyPressEvent saw it.
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
        if (event->type() == QEvent::ShortcutOverride) {
            // Accepting the override makes Qt deliver the press as an ordinary key press instead
            // of using it for a shortcut, so a combination such as Ctrl+O can be caught.
            event->accept();
            return true;
        }
        return QDialog::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Escape: reject(); return;
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr: return;  // waiting for the key that goes with it
        default: break;
        }
        // The combination holds the modifiers down at this press: for Ctrl+K the Ctrl press is
        // passed over above, and the K press then carries Ctrl with it. Whether the key may be
        // used is left to KeyBindings::add.
        key = QKeySequence(event->keyCombination());
        accept();
    }
};

}  // namespace

// Blocks until the box closes. The key is copied out before the box, a local object, is destroyed.
QKeySequence askForKey(QWidget* parent, const QString& actionText)
{
    KeyCapture capture(parent, actionText);
    return capture.exec() == QDialog::Accepted ? capture.key : QKeySequence();
}

// The dialog edits its own copy of the bindings, so the caller's stay as they are; after an
// accepted dialog the caller takes the result from bindings(). The widgets are created without a
// parent and get one when their layouts join the dialog's column.
KeysDialog::KeysDialog(const KeyBindings& bindings, QWidget* parent)
    : QDialog(parent),
      bindings_(bindings),
      actions_(new QTreeWidget),
      keys_(new QListWidget),
      presets_(new QComboBox),
      usePreset_(new QPushButton(tr("&Use"))),
      add_(new QPushButton(tr("&Add Key..."))),
      remove_(new QPushButton(tr("&Remove Key"))),
      reset_(new QPushButton(tr("Reset All to &Defaults"))),
      problem_(new QLabel)
{
    setObjectName(QStringLiteral("KeysDialog"));
    setWindowTitle(tr("Keys"));

    auto* movesRow = new QHBoxLayout;
    auto* movesLabel = new QLabel(tr("&Moves:"));
    movesLabel->setBuddy(presets_);
    for (const MovePreset preset : kPresets) presets_->addItem(presetText(preset));
    // A combo box selects the first entry added to it; -1 undoes that, so the placeholder shows
    // and no layout looks chosen.
    presets_->setCurrentIndex(-1);
    presets_->setPlaceholderText(tr("Choose a layout for the four moves"));
    // Used by its button only: the arrow keys walk a closed list's entries.
    usePreset_->setEnabled(false);
    movesRow->addWidget(movesLabel);
    movesRow->addWidget(presets_, 1);
    movesRow->addWidget(usePreset_);

    actions_->setColumnCount(2);
    actions_->setHeaderLabels({tr("Action"), tr("Keys")});
    actions_->setRootIsDecorated(false);
    actions_->setSelectionMode(QAbstractItemView::SingleSelection);
    QTreeWidgetItem* heading = nullptr;
    ActionGroup group{};
    for (const KeyAction& action : keyActions()) {
        // The test for a null heading is needed for the first row: group starts out as Play, which
        // is that row's group too, so the comparison alone would make no heading.
        if (!heading || action.group != group) {
            group = action.group;
            heading = new QTreeWidgetItem(actions_, {groupText(group)});
            // Without ItemIsSelectable a heading cannot be selected as an action. It carries no
            // name under kNameRole either, which is how the other methods recognise it.
            heading->setFlags(Qt::ItemIsEnabled);
            QFont bold = heading->font(0);
            bold.setBold(true);
            heading->setFont(0, bold);
            heading->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(heading, {action.shownText()});
        item->setData(0, kNameRole, QString::fromLatin1(action.name));
    }
    actions_->expandAll();
    actions_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(tr("Keys of the chosen action:")));
    side->addWidget(keys_, 1);
    side->addWidget(add_);
    side->addWidget(remove_);
    side->addSpacing(12);
    side->addWidget(reset_);

    auto* middle = new QHBoxLayout;
    middle->addWidget(actions_, 3);
    middle->addLayout(side, 1);

    problem_->setObjectName(QStringLiteral("problem"));
    problem_->setTextFormat(Qt::PlainText);
    problem_->setWordWrap(true);
    QPalette warning = problem_->palette();
    warning.setColor(QPalette::WindowText, QColor(160, 0, 0));
    problem_->setPalette(warning);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* column = new QVBoxLayout(this);
    column->addLayout(movesRow);
    column->addLayout(middle, 1);
    column->addWidget(problem_);
    column->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(add_, &QPushButton::clicked, this, &KeysDialog::addKey);
    connect(remove_, &QPushButton::clicked, this, &KeysDialog::removeKey);
    connect(reset_, &QPushButton::clicked, this, &KeysDialog::resetKeys);
    connect(presets_, &QComboBox::currentIndexChanged, this, [this](int index) { usePreset_->setEnabled(index >= 0); });
    connect(usePreset_, &QPushButton::clicked, this, [this] { usePreset(presets_->currentIndex()); });
    // Moving to another action clears the last message, which was about the previous one, and
    // fills the key list anew.
    connect(actions_, &QTreeWidget::currentItemChanged, this, [this] {
        say(QString());
        showKeys();
    });
    connect(keys_, &QListWidget::currentRowChanged, this, [this] { remove_->setEnabled(keys_->currentRow() >= 0); });

    // Fills the keys column, which the width measured below depends on. Choosing "left" then fills
    // the key list through currentItemChanged, so the connections must already be made.
    showKeys();
    chooseAction(QStringLiteral("left"));
    actions_->setFocus();
    // Both columns whole, however long a language's names of the actions
    // and of the keys; the list scrolls on a screen too small for it.
    int names = 0;
    int keys = 0;
    for (QTreeWidgetItemIterator it(actions_); *it; ++it) {
        const QTreeWidgetItem* item = *it;
        const int indent = item->parent() ? actions_->indentation() : 0;
        // Each item is measured in its own font, as headings are bold, and the rows below a
        // heading have the tree's indentation added.
        names = qMax(names, indent + QFontMetrics(item->font(0)).horizontalAdvance(item->text(0)));
        keys = qMax(keys, QFontMetrics(item->font(1)).horizontalAdvance(item->text(1)));
    }
    // Each column's margins, a few pixels of the style's.
    const int margins = 4 * actions_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, actions_) + 8;
    actions_->setMinimumWidth(names + keys + margins + 2 * actions_->frameWidth() +
                              actions_->verticalScrollBar()->sizeHint().width());
    // At least 620 by 560, or more if the layout needs it, then limited to nine tenths of the
    // screen: where 640 by 480 is available, the limit is 576 by 432.
    QSize size = QSize(620, 560).expandedTo(minimumSizeHint());
    if (const QScreen* screen = parent ? parent->screen() : this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
}

QString KeysDialog::chosenAction() const
{
    const QTreeWidgetItem* item = actions_->currentItem();
    return item ? item->data(0, kNameRole).toString() : QString();
}

void KeysDialog::chooseAction(const QString& name)
{
    // A name that no row has leaves the choice as it was.
    for (QTreeWidgetItemIterator it(actions_); *it; ++it)
        if ((*it)->data(0, kNameRole).toString() == name) actions_->setCurrentItem(*it);
}

QString KeysDialog::problem() const
{
    return problem_->text();
}

void KeysDialog::say(const QString& problem)
{
    problem_->setText(problem);
}

void KeysDialog::showKeys()
{
    // Refreshes the whole column and not just the chosen row, because a preset changes four
    // actions and a reset can change all of them. The tree's current item is untouched, so a
    // message set just before by say remains visible.
    for (QTreeWidgetItemIterator it(actions_); *it; ++it) {
        const QString name = (*it)->data(0, kNameRole).toString();
        if (!name.isEmpty()) (*it)->setText(1, keysText(bindings_.keys(name)));
    }
    const QString chosen = chosenAction();
    keys_->clear();
    // For a heading the chosen name is empty, keys() returns an empty list, and the list stays
    // blank.
    for (const QKeySequence& key : bindings_.keys(chosen)) {
        auto* item = new QListWidgetItem(key.toString(QKeySequence::NativeText), keys_);
        // The player sees the native text; the portable one is kept for removeKey, which parses it
        // back into the same key whatever the language.
        item->setData(kNameRole, key.toString(QKeySequence::PortableText));
    }
    add_->setEnabled(!chosen.isEmpty());
    // Set directly as well as by the signal: a list that had no current row before and has none
    // now reports no change, and the button would stay enabled when the dialog opens.
    remove_->setEnabled(keys_->currentRow() >= 0);
}

void KeysDialog::addKey()
{
    const QString chosen = chosenAction();
    if (chosen.isEmpty()) return;
    // The name comes from a row built from the key table, so keyActionNamed finds it and the
    // result needs no null check.
    const QKeySequence key = askForKey(this, keyActionNamed(chosen)->shownText());
    if (key.isEmpty()) return;
    // The reason for a refusal goes straight to the message line; a key that was added returns an
    // empty text, which clears it.
    say(bindings_.add(chosen, key));
    showKeys();
}

void KeysDialog::removeKey()
{
    const QListWidgetItem* item = keys_->currentItem();
    if (!item) return;
    // The key must be read from the item before showKeys, which clears the list and deletes the
    // item.
    bindings_.remove(chosenAction(), QKeySequence::fromString(item->data(kNameRole).toString(),
                                                              QKeySequence::PortableText));
    say(QString());
    showKeys();
}

void KeysDialog::usePreset(int index)
{
    // The index is -1 while no layout has been chosen.
    if (index < 0 || index >= int(std::size(kPresets))) return;
    say(bindings_.usePreset(kPresets[index]));
    showKeys();
}

void KeysDialog::resetKeys()
{
    // Changes the dialog's copy alone, so Cancel still discards the reset.
    bindings_.reset();
    say(QString());
    showKeys();
}
