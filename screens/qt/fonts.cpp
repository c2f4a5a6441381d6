#include "screens/qt/fonts.h"

#include <QFont>
#include <QFontDatabase>

void installFontStandIns()
{
    static const struct {
        const char* family;
        const char* standIn;
    } standIns[] = {
        {"MS Sans Serif", "DejaVu Sans"},
        {"Times New Roman", "DejaVu Serif"},
        {"Courier New", "DejaVu Sans Mono"},
    };
    for (const auto& font : standIns) {
        const QString family = QString::fromLatin1(font.family);
        if (!QFontDatabase::hasFamily(family)) QFont::insertSubstitution(family, QString::fromLatin1(font.standIn));
    }
}
