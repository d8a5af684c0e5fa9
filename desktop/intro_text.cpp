// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/intro_text.h"

#include <QStringList>
#include <QXmlStreamReader>

#include <cmath>

namespace lumidip {
namespace {

// Lines of the picture lie 20 px apart; scripts sit at most 6 px off their baseline.
constexpr double ScriptOffset = 8.0;

// Each superscript in the table is one UTF-16 unit, so a digit's value is also its index. Anything
// that is not a digit, such as a sign, comes back unchanged.
QChar Superscript(QChar digit)
{
    static const char16_t superscripts[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    return digit.isDigit() ? QChar(superscripts[digit.digitValue()]) : digit;
}

class LineCollector {
public:
    // Sorts a piece into one of three cases. With a line at y 100 and size 20, a piece of size 13
    // at y 94 is a raised script and joins it, and a piece of size 20 back at y 100 then joins
    // too. The next piece at y 100 starts a new line, because the flag has gone down again.
    void AddPiece(double y, double size, bool placedByTransform, const QString& text)
    {
        // A transformed piece has its y in its own coordinates, so it cannot be compared with the
        // baseline.
        const bool onBaseline = !lines_.isEmpty() && !placedByTransform;
        const bool script = onBaseline && size < baseSize_ && std::abs(y - baseline_) <= ScriptOffset;
        const bool afterScript = onBaseline && lastWasScript_ && size == baseSize_ && y == baseline_;
        if (script) {
            QString piece = text;
            if (y < baseline_) {
                for (QChar& c : piece) {
                    c = Superscript(c);
                }
            }
            lines_.back() += piece;
        } else if (afterScript) {
            lines_.back() += text;
        } else {
            StartLine(text);
            // Only a new line sets the baseline and size. Scripts leave them alone, so several in
            // a row are measured from the same line.
            baseline_ = y;
            baseSize_ = size;
        }
        lastWasScript_ = script;
    }

    void AddLine(const QString& text)
    {
        StartLine(text);
        // Without this, a full-size piece on the old baseline would be glued to the description.
        lastWasScript_ = false;
    }

    QString Text() const
    {
        QStringList lines;
        for (const QString& line : lines_) {
            if (!line.trimmed().isEmpty()) {
                lines << line.simplified();
            }
        }
        return lines.join(u'\n');
    }

private:
    void StartLine(const QString& text) { lines_ << text; }

    QStringList lines_;
    double baseline_ = 0;
    double baseSize_ = 0;
    bool lastWasScript_ = false;
};

// The characters of the element the reader stands on, its children's included.
QString ElementText(QXmlStreamReader& reader)
{
    return reader.readElementText(QXmlStreamReader::IncludeChildElements);
}

}  // namespace

IntroText ReadIntroText(const QByteArray& svg)
{
    IntroText intro;
    LineCollector lines;
    QXmlStreamReader reader(svg);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // The root element has depth 1 and its children depth 2. ElementText consumes the end
            // tag itself, so each branch that calls it must lower the depth by hand.
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        ++depth;
        const QStringView name = reader.name();
        if (name == u"title" && depth == 2) {
            intro.Title = ElementText(reader).simplified();
            --depth;
        } else if (name == u"desc" && depth > 2) {
            lines.AddLine(ElementText(reader));
            --depth;
        } else if (name == u"text") {
            // The attributes are taken before ElementText moves the reader on. A missing y or
            // font-size reads as 0.
            const QXmlStreamAttributes attributes = reader.attributes();
            const double y = attributes.value(QLatin1String("y")).toDouble();
            const double size = attributes.value(QLatin1String("font-size")).toDouble();
            const bool transformed = attributes.hasAttribute(QLatin1String("transform"));
            lines.AddPiece(y, size, transformed, ElementText(reader));
            --depth;
        }
    }
    intro.Body = lines.Text();
    return intro;
}

}  // namespace lumidip
