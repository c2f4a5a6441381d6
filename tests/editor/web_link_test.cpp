// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The web link read back as the browser reads it: the fragment's base64url
// decoded, the zlib stream inflated by zlib itself, the level's name
// URL-decoded.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QUrl>
#include <QUrlQuery>

#include "editor/level_set_writer.h"
#include "editor/new_level.h"
#include "editor/web_link.h"

namespace {

std::string inflated(const QByteArray& stream)
{
    z_stream z{};
    EXPECT_EQ(inflateInit(&z), Z_OK);  // a zlib stream, header and checksum
    std::string out;
    char buffer[4096];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    z.avail_in = static_cast<uInt>(stream.size());
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        status = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - z.avail_out);
    }
    EXPECT_EQ(status, Z_STREAM_END);
    inflateEnd(&z);
    return out;
}

}  // namespace

TEST(WebLink, CarriesTheWholeSetAndTheLevelToStartOn)
{
    LevelSet set{{newLevel("First"), newLevel("Crate & Lane #2 / Ünïcode")}, {}};
    const std::string bytes = writeLevelSet(set).bytes;
    struct Case {
        const char* site;
        QString level;
        const char* starts;
    };
    const Case cases[] = {
        {"https://play.example/brimvale", QString::fromStdString(set.levels[1].name), "https://play.example/brimvale/?level="},
        {"https://play.example/", {}, "https://play.example/#set="},
    };
    for (const Case& c : cases) {
        const QString link = webLink(QString::fromLatin1(c.site), bytes, c.level);
        EXPECT_TRUE(link.startsWith(QLatin1String(c.starts))) << link.toStdString();
        const QUrl url(link);
        ASSERT_TRUE(url.isValid()) << link.toStdString();
        EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("level"), QUrl::FullyDecoded), c.level);
        const QString fragment = url.fragment(QUrl::FullyEncoded);
        ASSERT_TRUE(fragment.startsWith(QStringLiteral("set="))) << fragment.toStdString();
        const QByteArray data = fragment.mid(4).toLatin1();
        // base64url: no '+', '/' or padding to be mangled in a link.
        EXPECT_EQ(data.indexOf('+'), -1);
        EXPECT_EQ(data.indexOf('/'), -1);
        EXPECT_EQ(data.indexOf('='), -1);
        const auto decoded = QByteArray::fromBase64Encoding(data, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(inflated(*decoded), bytes);
    }
}
