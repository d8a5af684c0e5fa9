// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/intro_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace lumidip {
namespace {

// Flattens the words' JSON into a title and plain lines. Each block adds its lines in the order of
// the array, and each line is its pieces joined without a gap, with raised digits swapped on the
// way.
QChar Superscript(QChar digit)
{
    static const char16_t superscripts[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    // digitValue() is 0 to 9 here, so the index stays inside the table; a raised letter or sign
    // passes unchanged.
    return digit.isDigit() ? QChar(superscripts[digit.digitValue()]) : digit;
}

QString LineText(const QJsonArray& pieces)
{
    QString line;
    for (const QJsonValue& value : pieces) {
        const QJsonObject piece = value.toObject();
        QString text = piece.value(QLatin1String("text")).toString();
        if (piece.value(QLatin1String("script")).toString() == QLatin1String("sup")) {
            for (QChar& c : text) {
                c = Superscript(c);
            }
        }
        line += text;
    }
    return line;
}

void AddLines(const QJsonArray& lines, QStringList& shown)
{
    for (const QJsonValue& line : lines) {
        shown << LineText(line.toArray());
    }
}

}  // namespace

IntroText ReadIntroText(const QByteArray& wordsJson)
{
    // Unreadable JSON gives an empty object, and so an empty title and body.
    const QJsonObject words = QJsonDocument::fromJson(wordsJson).object();
    QStringList lines;
    for (const QJsonValue& value : words.value(QLatin1String("blocks")).toArray()) {
        const QJsonObject block = value.toObject();
        if (block.value(QLatin1String("kind")).toString() == QLatin1String("diagram")) {
            lines << block.value(QLatin1String("description")).toString();
            AddLines(block.value(QLatin1String("labels")).toArray(), lines);
        } else {
            AddLines(block.value(QLatin1String("lines")).toArray(), lines);
        }
    }
    // join() puts breaks only between lines, so the body gets none added at its end.
    return {words.value(QLatin1String("title")).toString(), lines.join(u'\n')};
}

}  // namespace lumidip
