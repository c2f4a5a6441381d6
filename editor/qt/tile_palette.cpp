// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/qt/tile_palette.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/qt/tile_texts.h"
#include "levels/tile_catalogue.h"
#include "screens/qt/pictures.h"
#include "levels/tiles.h"

namespace {

// Makes the palette's buttons once, then shows, hides and rearranges them as the search text
// changes. The constructor builds a heading and a grid for the eraser and for each series, and
// records them in headings_ and series_ in the same order, so that filter() finds a group's
// widgets by its index. Each button carries its code in the "code" property, which filter() and
// showTile() read back. A click runs showTile() and then emits tileChosen, while a direct call to
// showTile() emits nothing.
constexpr int kColumns = 5;
constexpr int kIconZoom = 2;

// "00" has no picture: the eraser shows an empty cell crossed out.
QPixmap eraserPicture()
{
    QPixmap pixmap(kTileSize * kIconZoom, kTileSize * kIconZoom);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::red, 3));
    // The last column is width - 1, so width - 7 leaves the same 6 pixels at the far end as at the
    // near one and the cross sits in the middle.
    painter.drawLine(6, 6, pixmap.width() - 7, pixmap.height() - 7);
    painter.drawLine(pixmap.width() - 7, 6, 6, pixmap.height() - 7);
    painter.setPen(QPen(Qt::gray, 1));
    // A one-pixel outline covers one pixel more than the size given; without the - 1 its right and
    // bottom edges would fall outside the pixmap.
    painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    return pixmap;
}

QPixmap paletteIcon(Code code)
{
    if (code == tile::None) return eraserPicture();
    // The fast transformation does no smoothing, so the enlarged pixels keep their hard edges.
    return tilePicture(code.value()).scaled(kTileSize * kIconZoom, kTileSize * kIconZoom, Qt::IgnoreAspectRatio,
                                            Qt::FastTransformation);
}

QString toolTipFor(Code code)
{
    // The tooltip is rich text. Names and captions are escaped so that a "<" in one is shown and
    // not read as markup.
    QString tip = QStringLiteral("<b>%1</b>").arg(tileLabel(code).toHtmlEscaped());
    if (code == tile::None) tip += QStringLiteral("<br>") + TilePalette::tr("Erases the object of a cell.");
    if (const QString caption = tileCaption(code); !caption.isEmpty()) tip += "<br>" + caption.toHtmlEscaped();
    return tip;
}

// How well a tile answers a search: by its code or name, by its help
// caption alone, or not at all.
enum class Match { None, Caption, Name };

// A code has to start with the text, so "3" matches the code "31" and "1" does not; a name or
// caption may hold the text anywhere, in upper or lower case. Empty text counts as a name match
// for every tile, which is how an empty search shows them all.
Match matchOf(Code code, const QString& text)
{
    if (text.isEmpty()) return Match::Name;
    if (QString::fromStdString(code.text()).startsWith(text) || tileName(code).contains(text, Qt::CaseInsensitive))
        return Match::Name;
    return tileCaption(code).contains(text, Qt::CaseInsensitive) ? Match::Caption : Match::None;
}

}  // namespace

TilePalette::TilePalette(QWidget* parent)
    : QWidget(parent), search_(new QLineEdit(this)), current_(new QLabel(this)), buttons_(new QButtonGroup(this))
{
    search_->setObjectName(QStringLiteral("tileSearch"));
    search_->setPlaceholderText(tr("Search tiles: name, help text or code"));
    search_->setClearButtonEnabled(true);
    // The hint whole in every language: the palette grows for a longer one
    // (inside the field's frame and the two pixels it keeps on each side).
    const int frame = search_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, search_);
    search_->setMinimumWidth(search_->fontMetrics().horizontalAdvance(search_->placeholderText()) + 2 * (frame + 2));
    current_->setObjectName(QStringLiteral("currentTile"));
    current_->setWordWrap(true);

    // Made without a parent because the scroll area takes ownership of it in setWidget() below.
    auto* list = new QWidget;
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(2, 2, 2, 2);
    // Each call adds two entries to headings_ and one to series_, so group g has its label at 2 *
    // g and its grid at 2 * g + 1. filter() relies on this.
    const auto addGroup = [&](const QString& heading, const std::vector<Code>& codes) {
        auto* label = new QLabel(heading);
        label->setStyleSheet(QStringLiteral("font-weight: bold"));
        listLayout->addWidget(label);
        auto* grid = new QWidget;
        auto* gridLayout = new QGridLayout(grid);
        gridLayout->setContentsMargins(0, 0, 0, 4);
        gridLayout->setSpacing(2);
        gridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        listLayout->addWidget(grid);
        QList<QToolButton*> group;
        for (const Code code : codes) {
            // The button is not put in the grid's layout here; the first call of filter(), near
            // the end of the constructor, does that.
            auto* button = new QToolButton(grid);
            button->setObjectName(QStringLiteral("tile") + QString::fromStdString(code.text()));
            button->setCheckable(true);
            button->setAutoRaise(true);
            button->setIcon(paletteIcon(code));
            button->setIconSize(QSize(kTileSize * kIconZoom, kTileSize * kIconZoom));
            button->setToolTip(toolTipFor(code));
            button->setProperty("code", QString::fromStdString(code.text()));
            // A button group is exclusive by default, so checking a tile unchecks the one before
            // it, even in another series.
            buttons_->addButton(button);
            // The code is captured by value since the loop variable is gone by the time of a
            // click. showTile() runs first, so whoever receives tileChosen already gets the new
            // code from tile().
            connect(button, &QToolButton::clicked, this, [this, code] {
                showTile(code);
                emit tileChosen(code);
            });
            group << button;
        }
        headings_ << label << grid;
        series_ << group;
    };
    addGroup(tr("Eraser"), {tile::None});
    for (int s = 0; s < kSeriesCount; ++s) {
        std::vector<Code> codes;
        for (const TileInfo& tile : tileCatalogue())
            if (seriesOf(tile.code) == s) codes.push_back(tile.code);
        addGroup(seriesTitle(s), codes);
    }
    listLayout->addStretch(1);

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(search_);
    layout->addWidget(current_);
    layout->addWidget(scroll, 1);

    connect(search_, &QLineEdit::textChanged, this, &TilePalette::filter);
    // Enter takes the first tile found.
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        if (const QList<QToolButton*> found = visibleTiles(); !found.isEmpty()) {
            // click() takes the same path as the mouse, so tileChosen is emitted before
            // searchTaken. With no tile found, Enter does nothing.
            found.front()->click();
            emit searchTaken();
        }
    });
    filter({});
    // Wide enough for a whole row of tiles beside the scroll bar, once the
    // filter has laid the rows out.
    list->ensurePolished();
    scroll->setMinimumWidth(list->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width() +
                            2 * scroll->frameWidth());
    showTile(tile_);
}

// Works in two passes: the first finds out whether any tile matches by code or name, the second
// shows the tiles whose match is exactly of the wanted kind. When nothing matches at all, `wanted`
// stays Caption and every group is hidden, heading included.
void TilePalette::filter(const QString& rawText)
{
    const QString text = rawText.trimmed();
    // The tiles the search names; only when none is named, those whose help
    // mentions it ("arrow" is the arrows, not every tile walked with the
    // arrow keys).
    Match wanted = Match::Caption;
    for (const auto& group : series_)
        for (QToolButton* button : group)
            if (matchOf(Code::fromText(button->property("code").toString().toStdString()), text) == Match::Name)
                wanted = Match::Name;
    for (qsizetype g = 0; g < series_.size(); ++g) {
        QWidget* grid = headings_[2 * g + 1];
        auto* gridLayout = static_cast<QGridLayout*>(grid->layout());
        int shown = 0;
        for (QToolButton* button : series_[g]) {
            // Every button leaves the layout, and those that match go back in order, so hidden
            // tiles leave no gaps.
            gridLayout->removeWidget(button);
            const bool visible = matchOf(Code::fromText(button->property("code").toString().toStdString()), text) == wanted;
            button->setVisible(visible);
            if (visible) {
                // `shown` counts the visible buttons placed so far: the seventh has shown = 6 and
                // goes to row 1, column 1.
                gridLayout->addWidget(button, shown / kColumns, shown % kColumns);
                ++shown;
            }
        }
        headings_[2 * g]->setVisible(shown > 0);
        grid->setVisible(shown > 0);
    }
}

// Asks isHidden(), the button's own flag, because isVisible() would be false for every button
// while the palette itself is not on screen.
QList<QToolButton*> TilePalette::visibleTiles() const
{
    QList<QToolButton*> visible;
    for (const auto& group : series_)
        for (QToolButton* button : group)
            if (!button->isHidden()) visible << button;
    return visible;
}

void TilePalette::showTile(Code code)
{
    tile_ = code;
    // setChecked() does not emit clicked, so tileChosen is not emitted from here.
    for (QAbstractButton* button : buttons_->buttons())
        if (button->property("code").toString().toStdString() == code.text()) button->setChecked(true);
    const TileInfo* info = findTile(code);
    // None is tested before the catalogue entry, so the eraser counts as an object tile whatever
    // findTile() returns. Any other code without an entry is labelled as floor.
    const QString layer = code == tile::None || (info && info->layer == Layer::Object) ? tr("objects") : tr("floor");
    current_->setText(tr("Painting: <b>%1</b> (%2)").arg(tileLabel(code).toHtmlEscaped(), layer));
}
