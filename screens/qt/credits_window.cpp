// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/credits_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "language/translated.h"
#include "screens/credits_text.h"
#include "screens/qt/picture_frame.h"
#include "screens/qt/pictures.h"
#include "screens/qt/window_setup.h"

namespace {

// The side of the square window, and the most the "THE END" button may grow to.
constexpr int kWidth = 250;
constexpr int kLineWidth = 249;
constexpr int kLineHeight = 25;
// Only the last credit line gets this height, room for its text to wrap over several rows.
constexpr int kThanksHeight = 100;

}  // namespace

// Builds everything the window will show, with the button hidden until finish(). All widgets are
// children of the window, so Qt deletes them with it. The order of the raise() calls sets what
// covers what: lines lowest, then the banner, then the logo.
CreditsWindow::CreditsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      banner_(new QLabel(this)),
      logo_(new PictureFrame(this)),
      end_(new QPushButton(tr("THE END"), this))
{
    setObjectName(QStringLiteral("Credits"));
    // No padding before the name: a title bar elides a padded title in a
    // window this narrow.
    setWindowTitle(tr("Brimvale Credits"));
    setFixedSize(kWidth, kWidth);
    setColour(this, QPalette::Window, kLime);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    const QFont lineFont(QStringLiteral("Times New Roman"), 12, QFont::Bold);
    for (int k = 0; k < kLines; ++k) {
        QLabel* line = new QLabel(translated("Credits", creditLine(k)), this);
        line->setObjectName(QStringLiteral("Credit%1").arg(k));
        line->setTextFormat(Qt::PlainText);
        line->setFont(lineFont);
        line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        line->setWordWrap(true);
        // The same place as setRisen(0) gives, so the roll can start without a jump.
        line->setGeometry(0, creditLineStartTop(k), kLineWidth, k == kLines - 1 ? kThanksHeight : kLineHeight);
        // A language's longer words take a smaller size, not another line.
        fitLabelText(line, lineFont);
        line->raise();
        lines_[k] = line;
    }

    banner_->setObjectName(QStringLiteral("Label1"));
    banner_->setGeometry(0, 0, kLineWidth, 65);
    banner_->setTextFormat(Qt::PlainText);
    banner_->setAlignment(Qt::AlignCenter);
    banner_->setWordWrap(true);
    setColour(banner_, QPalette::Window, kLime);
    // Raised after the lines, so that they pass behind it.
    banner_->raise();

    logo_->setObjectName(QStringLiteral("Image1"));
    logo_->setGeometry(92, 0, 64, 64);
    logo_->setPicture(loadPicture(QStringLiteral("logo.xpm")));
    logo_->raise();

    end_->setObjectName(QStringLiteral("Command1"));
    makeFlatButton(end_, kLime);
    QFont endFont(QStringLiteral("Courier New"));
    endFont.setPointSizeF(15.75);
    endFont.setBold(true);
    end_->setFont(endFont);
    // As wide as its words in the language spoken, about the same middle.
    const int endWidth = qMin(kWidth, qMax(105, end_->sizeHint().width()));
    // Half of the extra width goes to each side. With a width of 145 the left edge is 72 + (105 -
    // 145) / 2 = 52 and the middle stays at 124.5; at the full 250 the left edge is 0.
    end_->setGeometry(72 + (105 - endWidth) / 2, 152, endWidth, 65);
    end_->hide();
    connect(end_, &QPushButton::clicked, this, &CreditsWindow::endClicked);
}

// Takes the whole distance from the start, not a step, so a skipped or repeated call leaves no
// drift.
void CreditsWindow::setRisen(int risen)
{
    for (int k = 0; k < kLines; ++k) lines_[k]->move(0, creditLineStartTop(k) - risen);
}

void CreditsWindow::finish()
{
    logo_->hide();
    banner_->setText(translated("Credits", kCreditsClosing));
    fitLabelText(banner_, font());
    // The credit lines were raised above the button in the constructor, so without this they could
    // cover it.
    end_->raise();
    end_->show();
    end_->setFocus(Qt::OtherFocusReason);
}

void CreditsWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter presses "THE END" once it is there, as in a box.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The button is hidden until finish(), so an earlier Enter is passed on like other keys.
    if (enter && end_->isVisible()) end_->click();
    else QWidget::keyPressEvent(event);
}

void CreditsWindow::closeEvent(QCloseEvent* event)
{
    // Sent before the event is accepted, so a directly connected slot runs while the window is
    // still open.
    emit closeRequested();
    event->accept();
}
