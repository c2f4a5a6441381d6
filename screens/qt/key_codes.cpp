/*
 * Turns a Qt key into the game's own code. Arrows, Return, Enter and Space need the switch because
 * Qt's numbers for them differ or must be shared; letters and digits pass through.
 */
#include "screens/qt/key_codes.h"

#include <Qt>

#include "play/view.h"

int gameKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Space: return kKeySpace;
    default: break;
    }
    // Qt's letter and digit keys carry their ASCII codes already.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    return 0;
}
