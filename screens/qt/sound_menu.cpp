// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/sound_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>
#include <QTimer>

#include "screens/qt/main_window.h"
#include "screens/qt/sound_player.h"

namespace {

const QString kOn = QStringLiteral("sound/on");
const QString kVolume = QStringLiteral("sound/volume");

// The translators' context of this file's words.
struct SoundMenuTexts {
    Q_DECLARE_TR_FUNCTIONS(SoundMenu)
};

// Missing or unreadable values (a corrupt file) leave the defaults.
void readSoundChoice(QSettings& settings, SoundPlayer& player)
{
    if (settings.status() != QSettings::NoError) return;
    if (settings.value(kOn).toString() == QStringLiteral("false")) player.setOn(false);
    bool ok = false;
    const int volume = settings.value(kVolume).toString().toInt(&ok);
    if (ok && volume >= 0 && volume <= 100) player.setVolume(volume);
}

}  // namespace

void addSoundMenus(MainWindow& window, SoundPlayer& player, QSettings& settings)
{
    readSoundChoice(settings, player);

    QMenu* view = window.menu(QStringLiteral("mnuView"), SoundMenuTexts::tr("&View"));
    view->addSeparator();
    QAction* sound = view->addAction(SoundMenuTexts::tr("Sou&nd"));
    sound->setObjectName(QStringLiteral("mnuSound"));
    sound->setCheckable(true);
    sound->setChecked(player.isOn());
    // M at first; Settings -> Keys may give it others.
    sound->setShortcuts(window.keyBindings().keys(QStringLiteral("sound")));
    QObject::connect(sound, &QAction::toggled, &player, [&player, &settings](bool on) {
        player.setOn(on);
        if (on) player.warmUp();
        settings.setValue(kOn, on);
        settings.sync();
    });

    QMenu* volume = window.menu(QStringLiteral("mnuSettings"), SoundMenuTexts::tr("&Settings"))->addMenu(SoundMenuTexts::tr("&Volume"));
    volume->setObjectName(QStringLiteral("mnuVolume"));
    auto* steps = new QActionGroup(volume);
    for (const int percent : kVolumeSteps) {
        QAction* step = volume->addAction(SoundMenuTexts::tr("&%1 %").arg(percent));
        step->setObjectName(QStringLiteral("mnuVolume%1").arg(percent));
        step->setCheckable(true);
        step->setChecked(player.volume() == percent);
        steps->addAction(step);
        QObject::connect(step, &QAction::triggered, &player, [&player, &settings, percent] {
            player.setVolume(percent);
            // A sample at the new loudness.
            player.play(Cue::Key);
            settings.setValue(kVolume, percent);
            settings.sync();
        });
    }
    // The effects are loaded once the window is up, before the first cue.
    if (player.isOn()) QTimer::singleShot(0, &player, &SoundPlayer::warmUp);
}
