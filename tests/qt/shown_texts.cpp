// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "tests/qt/shown_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtMath>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

#include "language/ts_file.h"
#include "screens/qt/window_setup.h"

namespace {

// Gathers texts in the order they are visited. Every text goes through add(), which drops the
// blank ones and notes the place; addWidget() picks what to read from one widget, and the tree and
// action walks call themselves for nested levels. Repeats are kept, so a menu reached both through
// its bar and as a child widget is listed twice.
class Collector {
public:
    QList<ShownText> texts;

    void add(const QString& text, const QObject* where)
    {
        // Trimming serves the test only: a text of nothing but spaces is dropped, while " Open "
        // is stored with its spaces. Any "&" stays in as well, so readers of the list must take it
        // out themselves.
        if (text.trimmed().isEmpty()) return;
        texts.push_back({text, QStringLiteral("%1 \"%2\"").arg(where->metaObject()->className(), where->objectName())});
    }
    // A label's or an item's markup, as the words it shows.
    void addShown(const QString& text, const QObject* where, bool rich)
    {
        // Markup has to go before the words are looked at, or tag and attribute names would count
        // as text: "<b>Open</b>" is stored as "Open".
        add(rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text, where);
    }

    void addActions(const QList<QAction*>& actions)
    {
        for (QAction* action : actions) {
            // A hidden action is skipped together with its submenu, since the step down into the
            // menu comes later in this same loop.
            if (action->isSeparator() || !action->isVisible()) continue;
            add(action->text(), action);
            // A tip of its own; Qt's default tip is the text again.
            if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
                addShown(action->toolTip(), action, Qt::mightBeRichText(action->toolTip()));
            add(action->statusTip(), action);
            // A submenu's title is held by the menu and can differ from the text of the action
            // that opens it, so both are taken before its own actions are walked to any depth.
            if (QMenu* menu = action->menu()) {
                add(menu->title(), menu);
                addActions(menu->actions());
            }
        }
    }

    void addTree(const QTreeWidget* tree)
    {
        const QTreeWidgetItem* header = tree->headerItem();
        for (int c = 0; c < header->columnCount(); ++c) add(header->text(c), tree);
        // The walk follows the items and not the painted rows, so the children of a collapsed item
        // are collected too.
        for (int k = 0; k < tree->topLevelItemCount(); ++k) addItem(tree->topLevelItem(k), tree);
    }
    // Takes an item's columns first and then its children, depth first, so a parent's texts stand
    // before those below it.
    void addItem(const QTreeWidgetItem* item, const QTreeWidget* tree)
    {
        for (int c = 0; c < item->columnCount(); ++c) {
            add(item->text(c), tree);
            addShown(item->toolTip(c), tree, Qt::mightBeRichText(item->toolTip(c)));
        }
        for (int k = 0; k < item->childCount(); ++k) addItem(item->child(k), tree);
    }

    // Reads one widget and not its child widgets; shownTexts() calls it for each of those. Tips
    // are read for every kind of widget, then the first matching cast decides the rest. A subclass
    // matches its Qt base class, and a kind with no branch gives its tips only.
    void addWidget(QWidget* w)
    {
        addShown(w->toolTip(), w, Qt::mightBeRichText(w->toolTip()));
        add(w->statusTip(), w);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Under AutoText, Qt guesses from the text itself whether it is markup, so the same
            // guess is made here. labelCuts() repeats this rule, and the two must stay alike.
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            addShown(label->text(), label, rich);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            add(button->text(), button);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // Only the hint is read; what has been typed into the field is left out.
            add(edit->placeholderText(), edit);
        } else if (auto* box = qobject_cast<QComboBox*>(w)) {
            // Every entry counts, not just the current one, because the others show when the box
            // is opened.
            for (int k = 0; k < box->count(); ++k) add(box->itemText(k), box);
            add(box->placeholderText(), box);
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            add(group->title(), group);
        } else if (auto* dock = qobject_cast<QDockWidget*>(w)) {
            add(dock->windowTitle(), dock);
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int k = 0; k < tabs->count(); ++k) {
                add(tabs->tabText(k), tabs);
                add(tabs->tabToolTip(k), tabs);
            }
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            addTree(tree);
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int k = 0; k < list->count(); ++k) add(list->item(k)->text(), list);
        } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
            // A column or cell that was never given an item returns null here, so both loops test
            // the pointer before reading it.
            for (int c = 0; c < table->columnCount(); ++c)
                if (const QTableWidgetItem* h = table->horizontalHeaderItem(c)) add(h->text(), table);
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (const QTableWidgetItem* item = table->item(r, c)) {
                        add(item->text(), table);
                        addShown(item->toolTip(), table, Qt::mightBeRichText(item->toolTip()));
                    }
        } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
            add(text->toPlainText(), text);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            add(plain->placeholderText(), plain);
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            addActions(bar->actions());
        } else if (auto* tools = qobject_cast<QToolBar*>(w)) {
            add(tools->windowTitle(), tools);
            addActions(tools->actions());
        } else if (auto* menu = qobject_cast<QMenu*>(w)) {
            add(menu->title(), menu);
            addActions(menu->actions());
        }
    }
};

}  // namespace

QList<ShownText> shownTexts(QWidget* window)
{
    Collector c;
    c.add(window->windowTitle(), window);
    c.addWidget(window);
    // isVisibleTo() answers as if the window itself were shown, so the window need not be on
    // screen. Menus are hidden until they are opened and would fail that test, hence their
    // exception.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window) || qobject_cast<QMenu*>(w)) c.addWidget(w);
    return c.texts;
}

// Returns each listed word once, in order of first appearance. For "&Open the file maps/one.txt"
// the "&" goes, then the path, and "open", "the" and "file" are returned.
QStringList englishWordsIn(const QString& text)
{
    // Words a German or French text never holds (so not "in", "an", "on",
    // "also", "die", "message", "note", "pause", "level", "laser", "status",
    // "volume", "menu", "name", "team", "design", "gamepad" or "zoom", which
    // they share), first the commonest, then the windows' own.
    static const QSet<QString> english = [] {
        // Entries must be lower case, because each word is lower-cased before the lookup. Each
        // line but the last ends in a space; without it, its last word would fuse with the first
        // of the next line and neither would be found.
        const QStringList words = QStringLiteral(
            "the and of to you your with this that these those are is was were been be from for not has have "
            "had will would can cannot could which when what where who there here its it into than then only "
            "every each any some yes about after before again more most other same such very just over "
            "under out by at if up down left right "
            "open save close quit exit cancel file files edit view help settings key keys move moves undo redo "
            "rewind reset password screen full actual size speed floor floors objects colour color marks sound "
            "button buttons add remove defaults new recent clear none nothing shortcuts keyboard tools "
            "brush eraser fill select copy cut paste delete mirror rotate grid layer layers proof prove solver "
            "findings finding error errors warning warnings severity search tile tiles painting win wins won "
            "solved best time attempts deaths reached watch next unsolved play played game player enemy enemies "
            "wall crate switch hold hole pipe arrow bomb gun shield rock truck cannon cannonball thanks "
            "programming idea special end").split(QLatin1Char(' '));
        return QSet<QString>(words.begin(), words.end());
    }();
    // An apostrophe ending stays with its word, so "isn't" is looked up whole and does not count
    // as "is". Only ASCII letters match, so "für" falls into "f" and "r"; keep such fragments in
    // mind when adding very short words to the list.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+(?:'[a-z]+)?"));
    // A menu's letter splits no word, and a file's name or path is no text.
    static const QRegularExpression path(QStringLiteral("\\S*/\\S*|\\S+\\.(?:txt|script|conf)\\b"));
    QString words = text;
    // This must come before the word search, which would otherwise read "E&xit" as "E" and "xit"
    // and miss "exit".
    words.remove(QLatin1Char('&'));
    words.remove(path);
    QStringList found;
    for (const QRegularExpressionMatch& m : word.globalMatch(words)) {
        const QString w = m.captured().toLower();
        if (english.contains(w) && !found.contains(w)) found << w;
    }
    return found;
}

QStringList sharedMenuLetters(QWidget* window)
{
    QList<QAction*> items;
    if (auto* menu = qobject_cast<QMenu*>(window)) items = menu->actions();
    // A window that is neither a menu nor a main window leaves the list empty, and so the result
    // too. menuBar() creates an empty bar when a main window has none.
    if (auto* main = qobject_cast<QMainWindow*>(window)) items = main->menuBar()->actions();
    QHash<QChar, QString> taken;
    QStringList shared;
    for (const QAction* item : items) {
        const QString text = item->text();
        if (item->isSeparator() || !item->isVisible()) continue;
        // Finds the first "&" that marks a letter. A doubled "&&" is a literal sign, so the search
        // resumes two places on: in "A && &B" it passes the pair at 2 and stops at 5, giving "b".
        // A lone "&" at the end marks nothing.
        for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < text.size();
             at = text.indexOf(QLatin1Char('&'), at + 2)) {
            if (text[at + 1] == QLatin1Char('&')) continue;
            const QChar letter = text[at + 1].toLower();
            // The first item keeps the letter, so a third item with the same one is reported
            // against the first, not the second. Passing both texts in one arg() call keeps a "%2"
            // inside the first from being replaced.
            if (taken.contains(letter)) shared << QStringLiteral("\"%1\" and \"%2\"").arg(taken[letter], text);
            else taken.insert(letter, text);
            break;
        }
    }
    return shared;
}

namespace {

// Whether `label` has less room than its text needs where it draws it.
bool labelCuts(const QLabel* label)
{
    // This rectangle is both the width at which the text wraps and the limit its size is compared
    // with at the end.
    const QRect room = labelTextRoom(label, label->font());
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    QSize needed;
    QString text = label->text();
    const bool selectable =
        label->textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable);
    if (rich || selectable) {
        // Laid out as a text document, as QLabel lays out such a text.
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        // A text document has a margin of its own by default, which would be added to the needed
        // size and report labels that fit.
        doc.setDocumentMargin(0);
        if (rich) doc.setHtml(label->text());
        else doc.setPlainText(label->text());
        // A wrapped text gets the room's width and then grows in height; an unwrapped one is
        // measured by its ideal width. Both sizes are rounded up, so 100.2 pixels count as 101 and
        // do not pass for 100.
        if (label->wordWrap()) doc.setTextWidth(room.width());
        needed = QSize(qCeil(label->wordWrap() ? doc.size().width() : doc.idealWidth()), qCeil(doc.size().height()));
    } else {
        // A label with a buddy shows its menu letter underlined, not its "&".
        if (label->buddy()) text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        needed = label->fontMetrics().boundingRect(room, label->wordWrap() ? Qt::TextWordWrap : 0, text).size();
    }
    // Either direction is enough. In a room of 100 by 16, a single line of 120 by 16 is cut at the
    // side, and a wrapped text of 96 by 32 is cut below.
    return needed.width() > room.width() || needed.height() > room.height();
}

}  // namespace

QList<ShownText> cutTexts(QWidget* window)
{
    // The layouts first take in the texts just set, as the event loop does
    // before the window is painted (a nested layout asks again).
    for (int round = 0; round < 4; ++round) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QList<ShownText> cut;
    const auto say = [&cut](const QWidget* w, const QString& text) {
        cut.push_back({text, QStringLiteral("%1 \"%2\"").arg(w->metaObject()->className(), w->objectName())});
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren() leaves out the window itself, which may be a label or a button too.
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        // A window not yet shown counts as hidden even to itself, so it is let through by name.
        if (!w->isVisibleTo(window) && w != window) continue;
        // A dock behind another's tab is moved out of the window.
        if (!QRect(w->mapTo(window, QPoint(0, 0)), w->size()).intersects(window->rect())) continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty() && label->pixmap().isNull()) {
            if (labelCuts(label)) say(label, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
            // The size hint also covers the icon and the style's margins, so this compares the
            // whole button and not the bare text. Height is not checked.
            if (button->sizeHint().width() > button->width()) say(button, button->text());
        } else if (auto* field = qobject_cast<QLineEdit*>(w);
                   field && field->text().isEmpty() && !field->placeholderText().isEmpty()) {
            // The hint an empty field shows, within its frame and the two
            // pixels QLineEdit keeps on each side.
            const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) : 0;
            const QMargins margins = field->textMargins() + field->contentsMargins();
            // With a width of 120, a frame of 1 and no margins, 120 - 2 * (1 + 2) leaves 114
            // pixels, so a hint 115 wide is reported.
            const int room = field->width() - 2 * (frame + 2) - margins.left() - margins.right();
            if (field->fontMetrics().horizontalAdvance(field->placeholderText()) > room)
                say(field, field->placeholderText());
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            // A menu with no room in the bar is put away behind its ">>".
            for (QAction* action : bar->actions())
                if (action->isVisible() && !bar->rect().contains(bar->actionGeometry(action)))
                    say(bar, action->text());
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w); tree && !tree->isHeaderHidden()) {
            // Columns wider than the list: the last one's texts are out of sight.
            const QScrollBar* sideways = tree->horizontalScrollBar();
            // The range must be above zero as well: a bar that is shown but has nowhere to scroll
            // hides no column.
            if (sideways->isVisibleTo(window) && sideways->maximum() > 0)
                say(tree, tree->headerItem()->text(tree->columnCount() - 1));
            const QHeaderView* header = tree->header();
            // A title that wants 80 pixels in a section of 60 is reported. Hidden sections are
            // skipped, and the last column is left to the scroll bar check above.
            for (int c = 0; c < tree->columnCount(); ++c)
                if (!header->isSectionHidden(c) && header->sectionSizeHint(c) > header->sectionSize(c) &&
                    c < tree->columnCount() - 1)
                    say(tree, tree->headerItem()->text(c));
        }
    }
    return cut;
}

QSet<QString> translatedSources(const QString& tsFile)
{
    QString error;
    QSet<QString> sources;
    // If nothing could be read the set stays empty, just as for a file without translations, and
    // the error text is not passed on. Only finished messages count, and only their first
    // translation is compared with the source.
    if (const std::optional<TsFile> file = readTsFile(tsFile, &error))
        for (const TsMessage& m : file->messages)
            if (m.finished && !m.translations.isEmpty() && m.translations.first() != m.source)
                sources.insert(QString(m.source).remove(QLatin1Char('&')));
    return sources;
}
