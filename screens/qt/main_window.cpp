#include "screens/qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "screens/qt/board_widget.h"
#include "screens/qt/key_codes.h"
#include "screens/qt/pictures.h"
#include "screens/qt/window_setup.h"

namespace {

constexpr int kClientWidth = 225;
constexpr int kClientHeight = 226;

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
      board_(new BoardWidget(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Brimvale"));
    setWindowIcon(gameIcon());

    board_->setObjectName(QStringLiteral("Map"));
    board_->setFixedSize(kClientWidth, kClientHeight);
    setColour(board_, QPalette::Window, kLime);
    board_->fill(21);
    setCentralWidget(board_);

    addMenus();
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

void MainWindow::keysToBoard()
{
    if (QApplication::activePopupWidget() || !menuBar()->hasFocus()) return;
    setFocus(Qt::OtherFocusReason);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    const int code = gameKeyCode(event->key());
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
