// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/view_choice.h"

#include <QSettings>

#include "screens/qt/board_widget.h"

namespace {

// Loads and stores the View menu's choices in QSettings, checking each value on its own when it is
// read.
const QString kZoom = QStringLiteral("view/zoom");
const QString kStatusBar = QStringLiteral("view/statusBar");

}  // namespace

ViewChoice readViewChoice(QSettings& settings)
{
    ViewChoice choice;
    if (settings.status() != QSettings::NoError) return choice;
    bool ok = false;
    const int zoom = settings.value(kZoom).toString().toInt(&ok);
    // A stored 0, written while no zoom is chosen, fails this range test and so reads back as the
    // default 0.
    if (ok && zoom >= 1 && zoom <= BoardWidget::kMaxZoom) choice.zoom = zoom;
    const QString shown = settings.value(kStatusBar).toString();
    if (shown == QStringLiteral("true")) choice.statusBar = true;
    return choice;
}

void writeViewChoice(QSettings& settings, const ViewChoice& choice)
{
    settings.setValue(kZoom, choice.zoom);
    settings.setValue(kStatusBar, choice.statusBar);
    // Writes the values out now instead of at some later event.
    settings.sync();
}
