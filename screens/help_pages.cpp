/*
 * Holds the text of the help viewer's pages, ten rows to a page, each pairing a number with its
 * explanation. The numbers are those of the tile codes, so 16 goes with the start square "16" and
 * 9 with the random enemy "09". helpRow is the one way in, and it turns the page number, counted
 * from 1, into an array index. The rows follow a teaching order and not the order of the codes, so
 * a tile's row cannot be worked out from its number.
 */
#include "screens/help_pages.h"

namespace {

// Numbers below ten are written without the leading zero of their codes, since C++ reads a leading
// 0 as octal and 09 would not compile. One row can speak for a whole family: 22 stands for the
// three switches, 93 for the three keys and 71 for the right trucks. The fifth page has only nine
// explanations, so its tenth row is a filler with number 0 and a null text; code that walks all
// the rows must allow for that null before using the text as a string.
constexpr HelpRow kPages[kHelpPages][kHelpRows] = {
    {
        {16, "This is your starting point. Press an arrow key to move off of it."},
        {18, "This is your character. You can move around using the arrow keys; be careful not to get hurt."},
        {17, "This is the exit. The object of every level is to get here."},
        {21, "This is grass. You can walk on it, no matter what."},
        {11, "This is a wall. You can't walk through it or remove it."},
        {30, "This is a message square. Step on it once to view the level message."},
        {31, "This is a crate. You can push it around to open and block passages."},
        {9, "This is a random movement enemy. It will hurt you if you touch it, so try to get it trapped."},
        {22, "This is a switch. It comes in three colors: red, blue, and purple."},
        {32, "This is a switch laser. Step on the similarly colored switch to deactivate it."},
    },
    {
        {25, "This is a hold switch. It comes in five colors and is similar to a switch."},
        {35, "This is a hold switch laser. You need to hold the hold switch down to permanently deactivate this."},
        {1, "This is a cannon. It randomly shoots cannonballs, which are deadly to you."},
        {5, "This is a cannonball. They move at a constant speed, and can destroy many things."},
        {40, "This is a cannon target. It can only be destroyed by cannonballs."},
        {85, "This is a gun. Pick it up, and then later use the Space bar to shoot four cannonballs."},
        {79, "This is a bomb enemy. It behaves exactly like the random movement enemy but will explode if trapped."},
        {19, "This is a block. It acts like a wall but can be destroyed by an explosion."},
        {20, "This is a small rock. It is exactly like a block."},
        {86, "This is a bomb. Pick it up, and then later use the Enter key to create explosions around you."},
    },
    {
        {10, "This is a seeker enemy. It will try to move toward you."},
        {87, "This is a shield. If you have one, you will be immune to one enemy hit."},
        {99, "This is what you look like when you have a shield."},
        {88, "This is a rock. It usually falls downward, but watch out for other directions."},
        {93, "You can hold many keys. They come in blue, red, and purple."},
        {96, "Use a key to unlock a keydoor. You only lose one key when you do this."},
        {57, "This is an arrow. You can only step off this space in the indicated direction."},
        {61, "These North/South and East/West arrows allow two directions of movement."},
        {63, "Other arrows allow you to move only up and left, for example."},
        {67, "These very strange arrows let you move diagonally! Press up, for example, to go up and left."},
    },
    {
        {42, "If you push a crate onto this square, it can't be pushed off."},
        {48, "Step through this pipe and exit out the other side. You can only do this, though, if it is unblocked."},
        {51, "Some pipes can be curved."},
        {46, "You are not allowed to walk on this floor, but enemies can."},
        {47, "But this floor allows you, and not enemies, to move."},
        {12, "The deep hole acts like a standard wall."},
        {13, "Water also acts like a wall."},
        {14, "A brick wall is just like a stone one."},
        {15, "Lava seems dangerous, but is similar to a stone wall."},
        {69, "If anything steps on this mine, it will be destroyed with an explosion."},
    },
    {
        {70, "This acts like a normal mine, but you are safe."},
        {71, "A right truck will follow a wall on the right."},
        {76, "The left truck follows the left wall instead."},
        {80, "An ultra-random movement enemy can move either adjacent or diagonal."},
        {83, "Any crate or animate object will disappear into this hole if it is right next to it."},
        {41, "A falling floor will turn into a hole if anything (including you) steps on it."},
        {43, "The fake floor is dangerous only to you - enemies can walk over it freely."},
        {44, "You can slide on the icy floor until there is normal ground or a solid object."},
        {45, "The Credits Token only appears on the last level. Step on it to view the game's credits!"},
        {0, nullptr},
    },
};

}  // namespace

// Pages count from 1 and rows from 0: helpRow(1, 0) is the starting point and helpRow(5, 8) the
// credits token, while helpRow(5, 9) is the filler row. The reference points into the constant
// table, so it stays valid for the whole run.
const HelpRow& helpRow(int page, int row)
{
    // Neither index is checked. Page 0 would read before the table, so callers must keep the page
    // within 1..kHelpPages and the row within 0..kHelpRows - 1.
    return kPages[page - 1][row];
}
