// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/qt/attempt_counts.h"

#include <QPainter>

namespace {

// Draws one line of text, the attempt's moves and time at the left and the level's best at the
// right. setInfo and setZoom store what they are given and ask for a repaint; paintEvent then
// builds both texts afresh from info_. Height and drawing share fontAt, so the text fits the line
// at each zoom.
constexpr int kTickMs = 75;  // the world tick's own period

}  // namespace

AttemptCounts::AttemptCounts(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AttemptCounts"));
}

void AttemptCounts::setInfo(const CountsInfo& info)
{
    // An unchanged info asks for no repaint, so this may be called after every event at little
    // cost.
    if (info == info_) return;
    info_ = info;
    update();
}

void AttemptCounts::setZoom(int zoom)
{
    if (zoom == zoom_) return;
    zoom_ = zoom;
    // sizeHint depends on the zoom, so the layout must be told, or the line would keep its old
    // height.
    updateGeometry();
    update();
}

QString AttemptCounts::timeText(std::int64_t ticks)
{
    // Whole numbers throughout, rounded down to a tenth: 871 ticks are 65325 ms, so 653 tenths, 65
    // seconds, shown as 1:05.3.
    const std::int64_t tenths = ticks * kTickMs / 100;
    const std::int64_t seconds = tenths / 10;
    return QStringLiteral("%1:%2.%3")
        .arg(seconds / 60)
        .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths % 10);
}

QString AttemptCounts::attemptText() const
{
    const QString moves = info_.moves == 1 ? tr("1 move") : tr("%1 moves").arg(info_.moves);
    return moves + QLatin1Char(' ') + timeText(info_.ticks);
}

QString AttemptCounts::bestText() const
{
    if (!info_.best && !info_.bestWithHelp) return tr("no best yet");
    QString text;
    if (info_.best) text = tr("best %1 %2").arg(info_.best->first).arg(timeText(info_.best->second));
    if (info_.bestWithHelp) {
        const QString helped =
            tr("%1 %2 with help").arg(info_.bestWithHelp->first).arg(timeText(info_.bestWithHelp->second));
        // Without an unaided best the helped one takes over the word "best"; otherwise it follows
        // after a comma.
        text = text.isEmpty() ? tr("best %1").arg(helped) : text + QStringLiteral(", ") + helped;
    }
    return text;
}

QFont AttemptCounts::fontAt(int zoom) const
{
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * zoom);
    return f;
}

int AttemptCounts::heightAt(int zoom) const
{
    return QFontMetrics(fontAt(zoom)).height() + 2 * zoom;
}

QSize AttemptCounts::sizeHint() const
{
    // As wide as the board lets it be: the board sets the window's width.
    return {1, heightAt(zoom_)};
}

void AttemptCounts::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(fontAt(zoom_));
    const QFontMetrics metrics(painter.font());
    const QString best = bestText();
    const int bestWidth = metrics.horizontalAdvance(best);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, attemptText());
    // The best at the right, elided when the window is too narrow for both.
    const int room = width() - metrics.horizontalAdvance(attemptText()) - metrics.averageCharWidth() * 2;
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter,
                     bestWidth <= room ? best : metrics.elidedText(best, Qt::ElideRight, qMax(0, room)));
}
