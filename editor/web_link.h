// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The link that opens a level set in the browser version of the game:
// SITE/?level=NAME#set=DATA, where DATA is the set's file, compressed as a
// zlib stream (what a browser's DecompressionStream("deflate") reads) and
// written in base64url without padding, and NAME, when given, the level to
// start on, URL-encoded. The set travels in the link's fragment, so the site
// never receives it.
#pragma once

#include <string>

#include <QString>

QString webLink(const QString& site, const std::string& setBytes, const QString& levelName = {});
