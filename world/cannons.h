// Cannons and cannonballs: a cannon fires now and then into the cell it
// faces; a ball flies one cell per world tick until it leaves the board or
// hits something.
#pragma once

struct GameState;

// Fires the cannon or moves the cannonball of direction q (1..4) standing in
// row i, column j; any other cell is left alone. Ends at once when the shot
// or the ball has killed the character (dead is then set).
void cannon(GameState& g, int q, int i, int j);
