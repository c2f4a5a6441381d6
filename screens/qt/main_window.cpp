/*
 * Builds the main window and turns what the player does in it into signals: keys with a game code,
 * menu commands, closing and changes of the view. windowZoom_ holds the zoom chosen for the normal
 * window, while the board's own zoom can differ in full screen. After a change of view, fitBoard
 * sizes the board and the status strip, and updateViewActions brings the View menu into line.
 * Outside full screen the layout fixes the window to its contents, so a new zoom resizes the
 * window, and resizeEvent then puts it back about its old centre.
 */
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

#include "screens/qt/board_widget.h"
#include "screens/qt/key_codes.h"
#include "screens/qt/pictures.h"
#include "screens/qt/window_setup.h"

namespace {

struct MenuItem {
    const char* objectName;
    const char* text;
    QKeyCombination shortcut;
    MenuCommand command;
};

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      stage_(new QWidget(this)),
      status_(new StatusStrip)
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
    // Lets eventFilter see the stage change size in full screen.
    stage_->installEventFilter(this);
    setCentralWidget(stage_);

    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(status_, 1);
    // Agrees with statusShown_, which starts false.
    statusBar()->hide();

    addMenus();
    addViewMenu();
    // After a menu closed with Escape, or after a lone Alt, the menu bar keeps
    // the keyboard: the arrow keys would walk the menus and the character
    // would stop with nothing on screen to say why.
    menuBar()->installEventFilter(this);
    // Runs after both menu builders, so that the View menu is found too. Queued, because
    // aboutToHide comes while the menu is still the active popup, and keysToBoard would then do
    // nothing.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToHide, this, &MainWindow::keysToBoard, Qt::QueuedConnection);
    // The window takes the size its contents ask for and cannot be dragged to another.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    centreOnScreen(this);
}

void MainWindow::addMenus()
{
    static const MenuItem fileItems[] = {
        {"mnuOpen", "Open...", Qt::CTRL | Qt::Key_O, MenuCommand::Open},
        {"mnuPass", "Password", Qt::CTRL | Qt::Key_P, MenuCommand::Password},
        {"mnuReset", "Reset", Qt::CTRL | Qt::Key_R, MenuCommand::Reset},
        {"mnuExit", "Exit", Qt::CTRL | Qt::Key_X, MenuCommand::Exit},
    };
    static const MenuItem helpItems[] = {
        {"mnuAbout", "About", Qt::CTRL | Qt::Key_A, MenuCommand::About},
        {"mnuHow", "How to Play", Qt::CTRL | Qt::Key_H, MenuCommand::HowToPlay},
    };
    const auto addMenu = [this](const char* objectName, const char* title, const auto& items) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(title));
        menu->setObjectName(QString::fromLatin1(objectName));
        for (const MenuItem& item : items) {
            QAction* action = menu->addAction(QString::fromLatin1(item.text));
            action->setObjectName(QString::fromLatin1(item.objectName));
            action->setShortcut(QKeySequence(item.shortcut));
            const MenuCommand command = item.command;
            connect(action, &QAction::triggered, this, [this, command] { emit menuChosen(command); });
        }
    };
    addMenu("mnuFile", "File", fileItems);
    addMenu("mnuHelp", "Help", helpItems);
}

// ---- the View menu ----

void MainWindow::addViewMenu()
{
    QMenu* view = menuBar()->addMenu(QStringLiteral("View"));
    view->setObjectName(QStringLiteral("mnuView"));
    const auto add = [this, view](const char* name, const QString& text, const QList<QKeySequence>& keys) {
        QAction* action = view->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        return action;
    };
    // Ctrl+= too: the key that "+" shares on most keyboards.
    zoomIn_ = add("mnuZoomIn", QStringLiteral("Zoom In"), {QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                                            QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut_ = add("mnuZoomOut", QStringLiteral("Zoom Out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    actualSize_ = add("mnuActualSize", QStringLiteral("Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    view->addSeparator();
    fullScreen_ = add("mnuFullScreen", QStringLiteral("Full Screen"), {QKeySequence(Qt::Key_F11)});
    fullScreen_->setCheckable(true);
    statusBar_ = add("mnuStatusBar", QStringLiteral("Status Bar"), {});
    statusBar_->setCheckable(true);

    // The menu handlers emit viewChosen themselves; setZoom and showStatusBar stay silent, so
    // applying a remembered choice does not announce it again.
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
    // triggered, unlike toggled, does not fire on setChecked, so updateViewActions can set the
    // tick without calling back into setFullScreen.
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

// A zoom out of range is clamped. In full screen only windowZoom_ changes, and the board takes it
// up when fitBoard runs on the way back to the normal window.
void MainWindow::setZoom(int zoom)
{
    windowZoom_ = qBound(1, zoom, BoardWidget::kMaxZoom);
    if (!isFullScreen()) fitBoard();
    updateViewActions();
}

bool MainWindow::statusBarShown() const
{
    return statusShown_;
}

void MainWindow::showStatusBar(bool shown)
{
    // Kept apart from the bar's own isVisible, which is false as long as the window itself is not
    // shown, as when the choice is applied at start-up.
    statusShown_ = shown;
    statusBar()->setVisible(shown);
    updateViewActions();
    fitBoard();
}

void MainWindow::applyViewChoice(const ViewChoice& choice)
{
    showStatusBar(choice.statusBar);
    setZoom(choice.zoom);
    // Centred on the screen when it is shown, at the size it now has.
    if (!isVisible()) {
        // The fixed-size constraint makes the minimum size the size of the contents just laid out,
        // and the centring below depends on it.
        resize(minimumSize());
        centreOnScreen(this);
    }
}

void MainWindow::setFullScreen(bool full)
{
    if (full == isFullScreen()) return;
    if (full) {
        // The window grows to the screen; the board takes the largest zoom that fits.
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        // Changing the constraint leaves the limits it last set on the window in place; they would
        // hold the window at its old size.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
    } else {
        showNormal();
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    // On the way in the stage may not have its new size yet; eventFilter fits the board again when
    // the stage is resized.
    fitBoard();
    updateViewActions();
}

void MainWindow::fitBoard()
{
    int zoom = windowZoom_;
    if (isFullScreen()) {
        const QSize room = stage_->size();
        // Whole-number division keeps the zoom whole and the smaller side decides. If kSize were
        // 300 by 200, a room of 1920 by 1080 would give min(6, 5) = 5. A room smaller than the
        // board gives 0, raised to 1.
        zoom = qBound(1, qMin(room.width() / BoardWidget::kSize.width(), room.height() / BoardWidget::kSize.height()),
                      BoardWidget::kMaxZoom);
    }
    board_->setZoom(zoom);
    status_->setZoom(zoom);
    if (isFullScreen()) return;
    // The stage comes first, since the window's size is worked out from it. Both run now rather
    // than in a later event, because applyViewChoice reads the minimum size straight afterwards.
    stage_->layout()->activate();
    layout()->activate();
    // A shown window grows or shrinks about its centre once the window
    // system has given it its new size (resizeEvent), and stays on the screen.
    if (isVisible()) keepCentre_ = frameGeometry().center();
}

// Moves the window only when fitBoard has left a centre to keep, and uses that centre once, so
// other resizes leave the position alone.
void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (!keepCentre_ || isFullScreen()) return;
    QRect placed = frameGeometry();
    placed.moveCenter(*keepCentre_);
    keepCentre_.reset();
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        // With a room from 0 to 1919 and a window 800 wide whose left would be 1300, min(1300,
        // 1119) gives 1119. A window larger than the room gets the room's left or top edge, as
        // qMax is applied last.
        placed.moveLeft(qMax(room.left(), qMin(placed.left(), room.right() - placed.width())));
        placed.moveTop(qMax(room.top(), qMin(placed.top(), room.bottom() - placed.height())));
    }
    // move places the frame, not the inside of the window, which is why frameGeometry is used
    // above.
    move(placed.topLeft());
}

// In full screen the screen decides the zoom, so the three zoom actions are off.
void MainWindow::updateViewActions()
{
    const bool full = isFullScreen();
    zoomIn_->setEnabled(!full && windowZoom_ < BoardWidget::kMaxZoom);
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
    if (watched == stage_ && event->type() == QEvent::Resize && isFullScreen()) fitBoard();
    // Queued, as the menu bar is still in the middle of taking the focus; a menu that opens
    // meanwhile keeps the keys.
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
    const int code = gameKeyCode(event->key());
    // The game's codes go first: Escape leaves full screen only if gameKeyCode has no code for it.
    if (code == 0 && event->key() == Qt::Key_Escape && isFullScreen()) {
        setFullScreen(false);
        return;
    }
    if (code == 0) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    emit keyPressed(code);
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
