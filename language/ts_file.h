// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The messages of a Qt Linguist .ts file, as the translation tools of the
// build read and write them.
#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

struct TsMessage {
    QString context;
    QString source;
    QString comment;  // the disambiguation; a counted text's singular
    bool numerus = false;
    bool finished = false;  // translated, and not marked unfinished
    QStringList translations;  // one, or a counted text's forms
};

struct TsFile {
    QString language;
    QList<TsMessage> messages;
};

// The file at `path`, or nothing with `error` saying why.
std::optional<TsFile> readTsFile(const QString& path, QString* error);
bool writeTsFile(const QString& path, const TsFile& file);
