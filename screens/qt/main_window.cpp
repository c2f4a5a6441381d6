// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLayout>
#include <QScreen>
#include <QStatusBar>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "screens/qt/board_widget.h"
#include "screens/qt/key_actions.h"
#include "screens/qt/pictures.h"
#include "screens/qt/window_fit.h"
#include "screens/qt/window_setup.h"

namespace {

struct MenuItem {
    const char* objectName;
    const char* text;
    MenuCommand command;
};

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      stage_(new QWidget(this)),
      status_(new StatusStrip),
      statusLines_(new QWidget)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Brimvale"));
    setWindowIcon(gameIcon());

    board_ = new BoardWidget(stage_);
    board_->setObjectName(QStringLiteral("Map"));
    board_->fill(21);
    setColour(stage_, QPalette::Window, kLime);
    auto* centre = new QGridLayout(stage_);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(board_, 0, 0, Qt::AlignCenter);
    setCentralWidget(stage_);

    statusBar()->setSizeGripEnabled(false);
    auto* lines = new QVBoxLayout(statusLines_);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    lines->addWidget(status_);
    statusBar()->addWidget(statusLines_, 1);
    // Measured while the status bar has just been laid out: a hidden status
    // bar does not follow the strip's size as it grows with the zoom.
    statusMargins_ = statusBar()->sizeHint().height() - status_->sizeHint().height();
    statusBar()->hide();

    addMenus();
    addViewMenu();
    setKeyBindings(KeyBindings());
    // After a menu closed with Escape, or after a lone Alt, the menu bar keeps
    // the keyboard: the arrow keys would walk the menus and the character
    // would stop with nothing on screen to say why.
    menuBar()->installEventFilter(this);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToHide, this, &MainWindow::keysToBoard, Qt::QueuedConnection);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    centreOnScreen(this);
}

void MainWindow::addStatusLine(QWidget* line, std::function<int(int zoom)> heightAt)
{
    statusLines_->layout()->addWidget(line);
    lineHeights_.push_back(std::move(heightAt));
}

void MainWindow::addMenus()
{
    // Alt and the underlined letter opens a menu or runs an item; the
    // shortcuts are the player's keys (setKeyBindings).
    const QList<MenuItem> fileItems = {
        {"mnuOpen", QT_TR_NOOP("&Open..."), MenuCommand::Open},
        {"mnuPass", QT_TR_NOOP("&Password"), MenuCommand::Password},
        {"mnuReset", QT_TR_NOOP("&Reset"), MenuCommand::Reset},
        {"mnuExit", QT_TR_NOOP("E&xit"), MenuCommand::Exit},
    };
    const QList<MenuItem> helpItems = {
        {"mnuAbout", QT_TR_NOOP("&About"), MenuCommand::About},
        {"mnuHow", QT_TR_NOOP("&How to Play"), MenuCommand::HowToPlay},
    };
    const auto addMenu = [this](const char* objectName, const char* title, const QList<MenuItem>& items) {
        QMenu* menu = menuBar()->addMenu(tr(title));
        menu->setObjectName(QString::fromLatin1(objectName));
        for (const MenuItem& item : items) {
            QAction* action = menu->addAction(tr(item.text));
            action->setObjectName(QString::fromLatin1(item.objectName));
            const MenuCommand command = item.command;
            connect(action, &QAction::triggered, this, [this, command] { emit menuChosen(command); });
        }
    };
    addMenu("mnuFile", QT_TR_NOOP("&File"), fileItems);
    addMenu("mnuHelp", QT_TR_NOOP("&Help"), helpItems);
}

void MainWindow::setKeyBindings(const KeyBindings& bindings)
{
    keys_ = bindings;
    for (const KeyAction& action : keyActions())
        if (action.menuItem)
            if (auto* item = findChild<QAction*>(QString::fromLatin1(action.menuItem)))
                item->setShortcuts(keys_.keys(QString::fromLatin1(action.name)));
}

bool MainWindow::perform(const QString& name)
{
    const KeyAction* action = keyActionNamed(name);
    if (!action || !isEnabled()) return false;
    for (const auto& takes : takers_)
        if (takes()) return true;
    if (action->gameKey) {
        emit keyPressed(action->gameKey);
    } else if (action->menuItem) {
        auto* item = findChild<QAction*>(QString::fromLatin1(action->menuItem));
        if (!item || !item->isEnabled()) return false;
        item->trigger();
    } else {
        emit actionPressed(name);
    }
    emit performed(name);
    return true;
}

void MainWindow::takeInputWith(std::function<bool()> takes)
{
    takers_.push_back(std::move(takes));
}

QMenu* MainWindow::menu(const QString& objectName, const QString& title)
{
    if (auto* found = menuBar()->findChild<QMenu*>(objectName, Qt::FindDirectChildrenOnly)) return found;
    QMenu* made = menuBar()->addMenu(title);
    made->setObjectName(objectName);
    connect(made, &QMenu::aboutToHide, this, &MainWindow::keysToBoard, Qt::QueuedConnection);
    return made;
}

// ---- the View menu ----

void MainWindow::addViewMenu()
{
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    const auto add = [this, view](const char* name, const QString& text) {
        QAction* action = view->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    zoomIn_ = add("mnuZoomIn", tr("Zoom &In"));
    zoomOut_ = add("mnuZoomOut", tr("Zoom &Out"));
    actualSize_ = add("mnuActualSize", tr("&Actual Size"));
    view->addSeparator();
    fullScreen_ = add("mnuFullScreen", tr("&Full Screen"));
    fullScreen_->setCheckable(true);
    statusBar_ = add("mnuStatusBar", tr("&Status Bar"));
    statusBar_->setCheckable(true);

    connect(zoomIn_, &QAction::triggered, this, [this] {
        setZoom(windowZoom_ + 1);
        emit viewChosen(viewChoice());
    });
    connect(zoomOut_, &QAction::triggered, this, [this] {
        setZoom(windowZoom_ - 1);
        emit viewChosen(viewChoice());
    });
    connect(actualSize_, &QAction::triggered, this, [this] {
        setZoom(1);
        emit viewChosen(viewChoice());
    });
    connect(fullScreen_, &QAction::triggered, this, &MainWindow::setFullScreen);
    connect(statusBar_, &QAction::triggered, this, [this](bool shown) {
        showStatusBar(shown);
        emit viewChosen(viewChoice());
    });
    updateViewActions();
}

// The zoom the board is drawn at, which in full screen can differ from the one viewChoice reports.
int MainWindow::zoom() const
{
    return board_->zoom();
}

void MainWindow::setZoom(int zoom)
{
    windowZoom_ = qBound(1, zoom, fittingZoom());
    if (!isFullScreen()) fitBoard();
    updateViewActions();
}

bool MainWindow::statusBarShown() const
{
    return statusShown_;
}

void MainWindow::showStatusBar(bool shown)
{
    statusShown_ = shown;
    // The status bar takes height from the board: a zoom that no longer
    // fits steps down, before the window grows past the screen.
    windowZoom_ = qMin(windowZoom_, fittingZoom());
    if (shown) fitBoard();
    statusBar()->setVisible(shown);
    fitBoard();
    updateViewActions();
}

void MainWindow::applyViewChoice(const ViewChoice& choice)
{
    showStatusBar(choice.statusBar);
    if (choice.zoom == 0) {
        const QScreen* screen = this->screen();
        setZoom(screen ? firstStartZoom(screen->availableGeometry().size(), BoardWidget::kSize,
                                        [this](int zoom) { return chromeAt(zoom, true); }, BoardWidget::kMaxZoom)
                       : 1);
    } else {
        setZoom(choice.zoom);
    }
    // Centred on the screen when it is shown, at the size it now has.
    if (!isVisible()) {
        resize(minimumSize());
        centreOnScreen(this);
    }
}

QSize MainWindow::chromeAt(int zoom, bool framed) const
{
    const int width = BoardWidget::kSize.width() * zoom;
    int height = menuBar()->heightForWidth(width);
    if (height < 0) height = menuBar()->sizeHint().height();
    if (statusShown_) height += statusMargins_ + status_->sizeAt(zoom).height();
    if (statusShown_)
        for (const auto& lineHeight : lineHeights_) height += lineHeight(zoom);
    QSize chrome(0, height);
    if (framed) chrome += frameExtra_;
    return chrome;
}

int MainWindow::fittingZoom() const
{
    const QScreen* screen = this->screen();
    if (!screen) return BoardWidget::kMaxZoom;
    return largestZoomThatFits(screen->availableGeometry().size(), BoardWidget::kSize,
                               [this](int zoom) { return chromeAt(zoom, true); }, BoardWidget::kMaxZoom);
}

void MainWindow::setFullScreen(bool full)
{
    if (full == isFullScreen()) return;
    if (full) {
        // The board's corner, not the frame's: the frame is not yet known
        // when the window comes back.
        normalPlace_.reset();
        if (isVisible()) normalPlace_ = geometry().topLeft();
        keepCentre_.reset();
        // The window takes the whole screen; the board the largest zoom that
        // fits it, before the window asks for the screen, so that the
        // window's least size never exceeds it.
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowState(windowState() | Qt::WindowFullScreen);
        fitBoard();
        showFullScreen();
    } else {
        returnTo_ = normalPlace_;
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        windowZoom_ = qMin(windowZoom_, fittingZoom());
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        fitBoard();
        showNormal();
    }
    updateViewActions();
}

void MainWindow::fitBoard()
{
    int zoom = windowZoom_;
    if (isFullScreen()) {
        const QScreen* screen = this->screen();
        const QSize room = screen ? screen->geometry().size() : stage_->size();
        zoom = largestZoomThatFits(room, BoardWidget::kSize, [this](int z) { return chromeAt(z, false); },
                                   BoardWidget::kMaxZoom);
    }
    // A shown window grows or shrinks about its centre once the window
    // system has given it its new size (resizeEvent, which may come at once
    // from the layout), and stays on the screen.
    if (isVisible() && !isFullScreen() && !returnTo_) keepCentre_ = frameGeometry().center();
    board_->setZoom(zoom);
    // The board's new size first, so that the window never asks for the
    // old board beside a new status bar: a window larger than the screen
    // loses its full screen.
    stage_->layout()->activate();
    status_->setZoom(zoom);
    emit boardZoomed(zoom);
    // The status bar takes the strip's new height when it handles a layout
    // request, which would come later and change the window's size again.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(statusBar(), &request);
    layout()->activate();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (isFullScreen()) return;
    if (isVisible() && frameGeometry().size() != size()) frameExtra_ = frameGeometry().size() - size();
    // Back from full screen: where the window stood before.
    if (returnTo_) {
        setGeometry(QRect(*returnTo_, size()));
        returnTo_.reset();
        return;
    }
    // A size that comes a layout later (the status bar's, after the board's
    // new zoom) finds no centre to keep, and is kept on the screen all the
    // same; one on the way back from full screen is not yet the window's.
    if (!keepCentre_ && !(isVisible() && size() == maximumSize())) return;
    QRect placed = frameGeometry();
    if (keepCentre_) placed.moveCenter(*keepCentre_);
    keepCentre_.reset();
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        placed.moveLeft(qMax(room.left(), qMin(placed.left(), room.right() - placed.width())));
        placed.moveTop(qMax(room.top(), qMin(placed.top(), room.bottom() - placed.height())));
    }
    if (placed.topLeft() != frameGeometry().topLeft()) move(placed.topLeft());
}

void MainWindow::updateViewActions()
{
    const bool full = isFullScreen();
    zoomIn_->setEnabled(!full && windowZoom_ < fittingZoom());
    zoomOut_->setEnabled(!full && windowZoom_ > 1);
    actualSize_->setEnabled(!full && windowZoom_ != 1);
    fullScreen_->setChecked(full);
    statusBar_->setChecked(statusShown_);
}

bool MainWindow::event(QEvent* event)
{
    // A disabled window takes no clicks, but they still reach it here.
    if (!isEnabled() && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::WindowActivate))
        emit disabledTouched();
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == menuBar() && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(this, &MainWindow::keysToBoard, Qt::QueuedConnection);
    return QMainWindow::eventFilter(watched, event);
}

// Does nothing if a popup is open or the focus has already left the menu bar, so a late queued
// call cannot take the focus from another widget.
void MainWindow::keysToBoard()
{
    if (QApplication::activePopupWidget() || !menuBar()->hasFocus()) return;
    setFocus(Qt::OtherFocusReason);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    const KeyAction* action = keys_.actionFor(event->keyCombination());
    if (!action && event->key() == Qt::Key_Escape && isFullScreen()) {
        setFullScreen(false);
        return;
    }
    // A menu command's keys are its item's shortcuts, which come first.
    if (!action || action->menuItem) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    if (action->gameKey) emit keyPressed(action->gameKey);
    else emit actionPressed(QString::fromLatin1(action->name));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A disabled window cannot be closed by the player (the help is open).
    if (event->spontaneous() && !isEnabled()) {
        event->ignore();
        return;
    }
    emit closeRequested();
    event->accept();
}
