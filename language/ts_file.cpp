// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "language/ts_file.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Reads a .ts file into a TsFile and writes one back. The reader walks down the elements as a
// stream, gives each message the context name read before it, and skips elements it does not know.
// XML errors stay in the stream reader until one check at the end. The writer keeps the list's
// order and puts neighbouring messages of the same context under one element.
TsMessage readMessage(QXmlStreamReader& xml, const QString& context)
{
    TsMessage m;
    m.context = context;
    m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            m.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            // A type of whatever value, not just "unfinished", keeps the message from counting as
            // finished.
            m.finished = type.isEmpty();
            if (m.numerus) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("numerusform")) m.translations << xml.readElementText();
                    else xml.skipCurrentElement();
                }
            } else {
                m.translations << xml.readElementText();
            }
            // QString() equals an empty string, so a single empty form makes the whole counted
            // text unfinished.
            if (m.translations.isEmpty() || m.translations.contains(QString())) m.finished = false;
        } else {
            xml.skipCurrentElement();
        }
    }
    return m;
}

}  // namespace

std::optional<TsFile> readTsFile(const QString& path, QString* error)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return std::nullopt;
    }
    TsFile file;
    QXmlStreamReader xml(&in);
    if (xml.readNextStartElement() && xml.name() == QLatin1String("TS")) {
        file.language = xml.attributes().value(QLatin1String("language")).toString();
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("context")) {
                xml.skipCurrentElement();
                continue;
            }
            QString context;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("name")) context = xml.readElementText();
                else if (xml.name() == QLatin1String("message")) file.messages << readMessage(xml, context);
                else xml.skipCurrentElement();
            }
        }
    } else {
        // Raised as a stream error so that the check below reports it with a line number, like
        // malformed XML.
        xml.raiseError(QStringLiteral("not a .ts file"));
    }
    // Malformed XML only ends the loops above early, so what was read until then is incomplete and
    // is dropped here.
    if (xml.hasError()) {
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    return file;
}

bool writeTsFile(const QString& path, const TsFile& file)
{
    // QSaveFile writes to a temporary file: until commit succeeds, the old file at the path stays
    // as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return false;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), file.language);
    QString open;
    for (const TsMessage& m : file.messages) {
        // A null open means that no context is started yet. It needs its own test because a null
        // string equals an empty context name. Contexts A, A, B give two elements, but A, B, A
        // give three.
        if (open != m.context || open.isNull()) {
            if (!open.isNull()) xml.writeEndElement();
            xml.writeStartElement(QStringLiteral("context"));
            xml.writeTextElement(QStringLiteral("name"), m.context);
            open = m.context;
        }
        xml.writeStartElement(QStringLiteral("message"));
        if (m.numerus) xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
        xml.writeTextElement(QStringLiteral("source"), m.source);
        if (!m.comment.isEmpty()) xml.writeTextElement(QStringLiteral("comment"), m.comment);
        xml.writeStartElement(QStringLiteral("translation"));
        if (!m.finished) xml.writeAttribute(QStringLiteral("type"), QStringLiteral("unfinished"));
        if (m.numerus)
            for (const QString& form : m.translations) xml.writeTextElement(QStringLiteral("numerusform"), form);
        else if (!m.translations.isEmpty())
            xml.writeCharacters(m.translations.first());
        xml.writeEndElement();
        xml.writeEndElement();
    }
    if (!open.isNull()) xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // Write errors along the way also show up here, as a false result.
    return out.commit();
}
