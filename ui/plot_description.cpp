// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/plot_description.h"

#include <QStringList>

namespace lumidip {
namespace {

QString CurveName(CurveKind kind)
{
    return kind == CurveKind::LimbDarkened ? QStringLiteral("Kurve mit Randverdunkelung (schwarz)")
                                           : QStringLiteral("Kurve ohne Randverdunkelung (grau)");
}

QString Whole(CurveKind kind, const QString& loss)
{
    return QStringLiteral("die %1, Helligkeitsverlust %2").arg(CurveName(kind), loss);
}

QString BrokenNote(CurveKind kind)
{
    return QStringLiteral("Die %1 brach mit einem Fehler ab.").arg(CurveName(kind));
}

}  // namespace

QString DescribePlot(const PlotContents& contents)
{
    if (contents.Empty) {
        QString empty = QStringLiteral("Die Fläche ist leer.");
        if (contents.Broken) {
            empty += u' ' + BrokenNote(*contents.Broken);
        }
        return empty;
    }
    QStringList drawn;
    if (contents.LimbDarkenedLoss) {
        drawn << Whole(CurveKind::LimbDarkened, *contents.LimbDarkenedLoss);
    }
    if (contents.UniformLoss) {
        drawn << Whole(CurveKind::Uniform, *contents.UniformLoss);
    }
    // With no whole curve before it, the pixels drawn are the broken curve's own.
    const bool onlyTheBrokenStart = drawn.isEmpty() && contents.Broken;
    if (onlyTheBrokenStart) {
        drawn << QStringLiteral("der Anfang der %1, bis ein Fehler sie abbrach").arg(CurveName(*contents.Broken));
    }
    QString description = QStringLiteral("Gezeichnet bei y-Zoom %1 und x-Zoom %2: %3.")
                              .arg(contents.YZoom)
                              .arg(contents.XZoom)
                              .arg(drawn.join(QStringLiteral(" und ")));
    if (contents.Broken && !onlyTheBrokenStart) {
        description += u' ' + BrokenNote(*contents.Broken);
    }
    return description;
}

}  // namespace lumidip
