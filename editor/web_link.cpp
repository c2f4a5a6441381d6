// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/web_link.h"

#include <QByteArray>
#include <QUrl>

QString webLink(const QString& site, const std::string& setBytes, const QString& levelName)
{
    // qCompress writes the length in 4 bytes before the zlib stream.
    const QByteArray stream = qCompress(QByteArray::fromStdString(setBytes), 9).mid(4);
    QString link = site.endsWith(QLatin1Char('/')) ? site : site + QLatin1Char('/');
    if (!levelName.isEmpty()) link += QStringLiteral("?level=") + QString::fromLatin1(QUrl::toPercentEncoding(levelName));
    return link + QStringLiteral("#set=") +
           QString::fromLatin1(stream.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}
