// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "hints/qt/hint_overlay.h"

#include <cmath>

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include "screens/qt/board_widget.h"

namespace {

// Yellow inside a black edge: plain on every floor the board has.
const QColor kInside(255, 255, 0);
const QColor kEdge(0, 0, 0);

// Draws `path` with a black edge round it, `width` wide inside.
void strokeEdged(QPainter& p, const QPainterPath& path, double width)
{
    p.strokePath(path, QPen(kEdge, width + 2 * std::max(1.0, width / 2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(path, QPen(kInside, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

}  // namespace

HintOverlay::HintOverlay(BoardWidget* board) : QWidget(board), board_(board)
{
    setObjectName(QStringLiteral("hintOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(board->rect());
    board->installEventFilter(this);
    hide();
}

void HintOverlay::showSteps(const std::vector<HintStep>& steps, std::size_t first, std::size_t count, bool bold)
{
    const std::size_t end = std::min(steps.size(), first + count);
    shown_.assign(steps.begin() + static_cast<std::ptrdiff_t>(std::min(first, end)),
                  steps.begin() + static_cast<std::ptrdiff_t>(end));
    bold_ = bold;
    setGeometry(board_->rect());
    setVisible(!shown_.empty());
    raise();
    update();
}

void HintOverlay::clear()
{
    shown_.clear();
    hide();
}

QPointF HintOverlay::centre(int cell) const
{
    return QRectF(board_->shownRect(cell)).center();
}

bool HintOverlay::eventFilter(QObject* watched, QEvent* event)
{
    // The board grows with the zoom: so does what lies over it.
    if (watched == board_ && event->type() == QEvent::Resize) setGeometry(board_->rect());
    return QWidget::eventFilter(watched, event);
}

void HintOverlay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double unit = board_->zoom();
    const double width = (bold_ ? 3.0 : 1.5) * unit;
    const double head = (bold_ ? 6.0 : 3.5) * unit;
    QPainterPath lines;
    QPainterPath marks;
    for (const HintStep& step : shown_) {
        if (step.from < 0) continue;
        const QPointF a = centre(step.from);
        if (step.to >= 0 && step.to != step.from) {
            // A line to where the move ends (a slide or a pipe takes it
            // further), and a head at its end.
            const QPointF b = centre(step.to);
            lines.moveTo(a);
            lines.lineTo(b);
            const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
            for (const double side : {+2.5, -2.5}) {
                lines.moveTo(b);
                lines.lineTo(b + QPointF(std::cos(angle + side), std::sin(angle + side)) * head);
            }
            continue;
        }
        const double r = (bold_ ? 5.0 : 3.5) * unit;
        switch (step.move) {
        case Move::Space:
            // The gun fires four ways at once.
            for (const QPointF d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
                marks.moveTo(a + d * (r * 0.6));
                marks.lineTo(a + d * (r * 1.6));
            }
            break;
        case Move::Enter:
            // A bomb: a ball with its fuse.
            marks.addEllipse(a, r, r);
            marks.moveTo(a + QPointF(r * 0.7, -r * 0.7));
            marks.lineTo(a + QPointF(r * 1.4, -r * 1.4));
            break;
        default:
            // A wait, or a step that goes nowhere: a clock's face and hands.
            marks.addEllipse(a, r, r);
            marks.moveTo(a);
            marks.lineTo(a + QPointF(0, -r * 0.7));
            marks.moveTo(a);
            marks.lineTo(a + QPointF(r * 0.5, 0));
            break;
        }
    }
    strokeEdged(p, lines, width);
    strokeEdged(p, marks, width * 0.8);
}
