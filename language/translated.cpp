// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "language/translated.h"

#include <QLocale>

#include "language/language.h"
#include "language/translators.h"

namespace {

// Words messages and bare texts in the spoken language, and falls back to the English words where
// the lookup gives a null text. A message passes through say with a SpokenWording built for that
// one call, so its number format follows the language spoken at that moment.
class SpokenWording : public Wording {
public:
    SpokenWording() : numbers_(spokenLanguage()) { numbers_.setNumberOptions(QLocale::OmitGroupSeparator); }

    std::string pattern(const Message& m) const override
    {
        // A negative count becomes -1, and a huge one is cut to INT_MAX, as a plain narrowing to
        // int could turn it negative.
        const int n = m.count() < 0 ? -1 : static_cast<int>(qMin<long long>(m.count(), INT_MAX));
        const QString found = lookUp(m.context(), m.pattern(), m.singular(), n);
        if (found.isNull()) return english_.pattern(m);
        return found.toStdString();
    }
    std::string decimal(double value, int places) const override
    {
        if (spokenLanguage() == QLatin1String("en")) return english_.decimal(value, places);
        return numbers_.toString(value, 'f', places).toStdString();
    }

private:
    QLocale numbers_;
    EnglishWording english_;
};

}  // namespace

QString translated(const Message& message)
{
    return QString::fromStdString(say(message, SpokenWording()));
}

QString translated(const char* context, const char* text)
{
    const QString found = lookUp(context, text);
    return found.isNull() ? QString::fromUtf8(text) : found;
}
