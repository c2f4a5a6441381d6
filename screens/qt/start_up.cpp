// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/start_up.h"

#include <cstdio>

#include <QCoreApplication>
#include <QMessageBox>

#include "game/game_input.h"
#include "language/translated.h"
#include "play/level_flow.h"
#include "play/game_state.h"
#include "screens/qt/main_window.h"
#include "screens/qt/qt_view.h"

namespace {

// Searches from level 1 upwards, so the lowest level wins where names repeat. The match is exact,
// case included, and 0 can mean "none" because levels count from 1.
int firstNamed(const GameState& g, const std::string& name)
{
    for (int level = 1; level <= g.numlevels; ++level)
        if (g.levelrows[level].name == name) return level;
    return 0;
}

// Said on the terminal and in a box over the main window, which a game
// started from another program's menu shows.
void tell(QtView& view, const QString& text)
{
    std::fprintf(stderr, "brimvale: %s\n", qPrintable(text));
    // The box is modal: the caller goes on only once the player has closed it.
    QMessageBox::information(&view.mainWindow(), translated(kGameTitle), text);
}

// The translators' context of this file's words.
struct StartUpTexts {
    Q_DECLARE_TR_FUNCTIONS(StartUp)
};

}  // namespace

int levelNamed(const GameState& g, const std::string& wanted)
{
    // Three digits at most keep std::stoi from overflowing, and the digits-only test keeps it from
    // throwing. Signs and spaces make the text a name.
    const bool number =
        !wanted.empty() && wanted.size() <= 3 && wanted.find_first_not_of("0123456789") == std::string::npos;
    if (number) {
        const int n = std::stoi(wanted);
        // A number out of range falls through to the names: with 50 levels, "007" gives level 7,
        // while "60" finds only a level called "60".
        if (n >= 1 && n <= g.numlevels) return n;
    }
    return firstNamed(g, wanted);
}

namespace {

void goToLevel(QtView& view, GameInput& game, const StartRequest& request)
{
    if (!request.level) return;

    const GameState& g = game.state();
    const std::string wanted = request.level->toStdString();
    const int level = levelNamed(g, wanted);
    if (level == 0) {
        tell(view, StartUpTexts::tr("This level set has no level \"%1\": it has %2 levels, numbered from 1. "
                        "Play starts at level 1.")
                       .arg(*request.level)
                       .arg(g.numlevels));
        return;
    }
    const std::string& name = g.levelrows[level].name;
    // Password goes by name, so a repeated name cannot reach the later level. If levels 4 and 9
    // share one, asking for 9 gives first = 4; the player is told, and the name typed below leads
    // to 4.
    if (const int first = firstNamed(g, name); first != level)
        tell(view, StartUpTexts::tr("Level %1 has the same name as level %2, so Password leads to level %2.")
                       .arg(level)
                       .arg(first));
    // As Password: the answer is typed for the player.
    view.answerInputBox(QString::fromStdString(name));
    // The answer is handed over before this command, which is what asks for it.
    game.menu(MenuCommand::Password);
}

}  // namespace

bool startGame(QtView& view, GameInput& game, const StartRequest& request)
{
    if (!request.file.isEmpty()) view.answerFileDialog(request.file);
    // When the start is cancelled, the level asked for is dropped too.
    if (!view.start(game)) return false;
    // Only now, since the level is looked up in the set that start has loaded.
    goToLevel(view, game, request);
    return true;
}

void openInGame(QtView& view, GameInput& game, const StartRequest& request)
{
    view.answerFileDialog(request.file);
    game.menu(MenuCommand::Open);
    // Looks the level up in whatever set the game holds after Open.
    goToLevel(view, game, request);
}
