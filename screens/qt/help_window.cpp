// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/help_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "language/translated.h"
#include "screens/qt/picture_frame.h"
#include "screens/qt/pictures.h"
#include "screens/qt/window_setup.h"

namespace {

constexpr int kRowPitch = 32;
constexpr int kRowHeight = 33;
constexpr int kButtonTop = 328;

void setArrow(QPushButton* button, const QString& picture)
{
    const QPixmap arrow = loadPicture(picture);
    button->setIcon(arrow);
    button->setIconSize(arrow.size());
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    // A title bar without buttons: only OK closes the help. A tool window
    // stays out of the task bar.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Brimvale Help"));
    setFixedSize(297, 361);
    setColour(this, QPalette::Window, kLime);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    for (int row = 0; row < kHelpRows; ++row) {
        PictureFrame* pict = new PictureFrame(this);
        pict->setObjectName(QStringLiteral("Pict%1").arg(row));
        pict->setFrameStyle(QFrame::Box | QFrame::Plain);
        pict->setGeometry(0, kRowPitch * row, kRowHeight, kRowHeight);
        picts_[row] = pict;

        QLabel* lab = new QLabel(this);
        lab->setObjectName(QStringLiteral("Lab%1").arg(row));
        lab->setFrameStyle(QFrame::Box | QFrame::Plain);
        lab->setGeometry(40, kRowPitch * row, 257, kRowHeight);
        lab->setTextFormat(Qt::PlainText);
        lab->setWordWrap(true);
        lab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setColour(lab, QPalette::Window, kCyan);
        labs_[row] = lab;
    }

    // A language whose captions take more room than the English ones
    // widens the window, rather than write them smaller than the smallest
    // English caption (or cut them).
    const int wider = widthForCaptions();
    setFixedWidth(width() + wider);
    for (QLabel* lab : labs_) lab->resize(lab->width() + wider, lab->height());

    prev_ = addButton("Prev", QRect(0, kButtonTop, 33, 33), HelpButton::Prev);
    setColour(prev_, QPalette::Button, Qt::black);
    setArrow(prev_, QStringLiteral("arrow_left.xpm"));

    ok_ = addButton("OK", QRect(96 + wider / 2, kButtonTop, 97, 33), HelpButton::Ok);
    ok_->setText(tr("OK"));
    ok_->setDefault(true);
    makeFlatButton(ok_, kYellow);
    QFont okFont(QStringLiteral("MS Sans Serif"));
    okFont.setPointSizeF(13.5);
    ok_->setFont(okFont);

    nxt_ = addButton("Nxt", QRect(264 + wider, kButtonTop, 33, 33), HelpButton::Next);
    setColour(nxt_, QPalette::Button, Qt::black);
    setArrow(nxt_, QStringLiteral("arrow_right.xpm"));

    // Pages turn from the keyboard too (the buttons would only move the
    // focus), and Escape closes the help as OK does.
    const auto press = [this](QPushButton* button, const QList<QKeySequence>& keys) {
        for (const QKeySequence& key : keys)
            connect(new QShortcut(key, this), &QShortcut::activated, button, &QPushButton::click);
    };
    press(prev_, {QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_PageUp)});
    press(nxt_, {QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_PageDown)});
    press(ok_, {QKeySequence(Qt::Key_Escape)});

    centreOnScreen(this);
}

int HelpWindow::widthForCaptions() const
{
    constexpr int kStep = 8;
    constexpr int kMost = 300;
    QLabel* lab = labs_[0];
    const int width = lab->width();
    // The smallest size an English caption takes here, and the smallest a
    // caption in the language spoken takes at `wider` more pixels.
    const auto smallest = [&](bool english, int wider) {
        lab->resize(width + wider, lab->height());
        qreal least = font().pointSizeF();
        for (int page = 1; page <= kHelpPages; ++page)
            for (int row = 0; row < kHelpRows; ++row)
                if (const char* caption = helpRow(page, row).caption) {
                    const QString text = english ? QString::fromUtf8(caption) : translated("Tiles", caption);
                    least = qMin(least, fittingPointSize(lab, font(), text));
                }
        return least;
    };
    const qreal english = smallest(true, 0);
    int wider = 0;
    while (wider < kMost && smallest(false, wider) < english) wider += kStep;
    lab->resize(width, lab->height());
    return wider;
}

QPushButton* HelpWindow::addButton(const char* objectName, const QRect& geometry, HelpButton which)
{
    QPushButton* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, which] { emit buttonClicked(which); });
    return button;
}

QPushButton* HelpWindow::button(HelpButton which) const
{
    switch (which) {
    case HelpButton::Prev: return prev_;
    case HelpButton::Next: return nxt_;
    case HelpButton::Ok: break;
    }
    return ok_;
}

void HelpWindow::showPage(int page, bool prevEnabled, bool nextEnabled)
{
    for (int row = 0; row < kHelpRows; ++row) {
        const HelpRow& help = helpRow(page, row);
        const bool shown = help.caption != nullptr;
        picts_[row]->setVisible(shown);
        labs_[row]->setVisible(shown);
        picts_[row]->setPicture(shown ? tilePicture(help.picture) : QPixmap());
        labs_[row]->setText(shown ? translated("Tiles", help.caption) : QString());
        fitLabelText(labs_[row], font());
    }
    prev_->setEnabled(prevEnabled);
    nxt_->setEnabled(nextEnabled);
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) ok_->click();
    else QWidget::keyPressEvent(event);
}

void HelpWindow::closeEvent(QCloseEvent* event)
{
    // The player closes the help with OK only; the game's end closes it too.
    if (event->spontaneous()) event->ignore();
    else event->accept();
}
