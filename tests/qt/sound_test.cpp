// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The desktop game's sound: every effect built into the program as the
// synthesizer makes it, the mix the audio output reads, the cues of play
// reaching the player, View -> Sound and M, the volume, both remembered, the
// credits music, and a machine without audio left silent.
#include <QAction>
#include <QAudio>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "screens/qt/main_window.h"
#include "screens/qt/sound_menu.h"
#include "screens/qt/sound_mixer.h"
#include "screens/qt/sound_player.h"
#include "sound/sound_effects.h"
#include "tests/qt/qt_test_support.h"

namespace {

QAction* action(MainWindow& main, const QString& name)
{
    return main.findChild<QAction*>(name);
}

// Cell of row r, column c.
constexpr int at(int r, int c) { return 15 * r + c; }

// The next `count` samples of the mix, asked for in one read.
synth::Samples readMix(SoundMixer& mixer, qint64 count)
{
    const QByteArray bytes = mixer.read(count * 2);
    synth::Samples out(static_cast<std::size_t>(bytes.size() / 2));
    std::memcpy(out.data(), bytes.constData(), out.size() * 2);
    return out;
}

synth::Samples ramp(int count, int from, int step)
{
    synth::Samples s;
    for (int k = 0; k < count; ++k) s.push_back(static_cast<std::int16_t>(from + k * step));
    return s;
}

}  // namespace

class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void everySoundIsBuiltInAsTheSynthesizerMakesIt();
    void theMixAddsThePlayingSoundsInShortPieces();
    void cuesOfPlayReachThePlayerUnlessSoundIsOff();
    void soundAndVolumeAreRememberedAndABadFileMeansTheDefaults();
    void theMusicPlaysWhileTheCreditsRoll();
    void withoutAnAudioOutputNothingIsSaid();
};

void SoundTest::everySoundIsBuiltInAsTheSynthesizerMakesIt()
{
    SoundPlayer player;
    for (int k = 0; k < kCueCount; ++k) {
        const Cue cue = static_cast<Cue>(k);
        QVERIFY2(player.sound(cue) == cueSound(cue), cueName(cue).data());
    }
    QVERIFY(!player.music().empty());
    QVERIFY(player.music() == creditsMusic());
}

void SoundTest::theMixAddsThePlayingSoundsInShortPieces()
{
    const synth::Samples a = ramp(3000, 0, 1);
    const synth::Samples b = ramp(100, 1000, 0);
    const synth::Samples loud = ramp(10, 30000, 0);
    SoundMixer mixer;
    QVERIFY(mixer.isOpen());
    QCOMPARE(readMix(mixer, 10), synth::Samples(10, 0));  // silence when nothing plays

    mixer.start(1, &a);
    mixer.start(2, &b);
    // A read never hands out more than a piece, however much is asked for.
    synth::Samples piece = readMix(mixer, 5000);
    QCOMPARE(piece.size(), std::size_t(SoundMixer::kPieceSamples));
    QCOMPARE(piece[0], std::int16_t(1000));    // a[0] + b[0]
    QCOMPARE(piece[99], std::int16_t(1099));   // b's last sample
    QCOMPARE(piece[100], std::int16_t(100));   // b has ended
    QCOMPARE(piece[1023], std::int16_t(1023));
    // The same sound again starts over, in place of the one playing.
    mixer.start(1, &a);
    QCOMPARE(readMix(mixer, 3), (synth::Samples{0, 1, 2}));
    // A loop comes round again; clipped at full scale, scaled by the gain.
    mixer.stop(1);
    mixer.start(3, &loud, true);
    mixer.start(4, &loud);
    QCOMPARE(readMix(mixer, 12), (synth::Samples{32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767,
                                                 32767, 30000, 30000}));
    mixer.setGain(0.5);
    QCOMPARE(readMix(mixer, 2), (synth::Samples{15000, 15000}));
    QVERIFY(mixer.busy());
    mixer.stopAll();
    QVERIFY(!mixer.busy());
    QCOMPARE(readMix(mixer, 4), synth::Samples(4, 0));
}

void SoundTest::cuesOfPlayReachThePlayerUnlessSoundIsOff()
{
    GameInWindows w;
    QSettings settings(w.dir.filePath(QStringLiteral("Brimvale.conf")), QSettings::IniFormat);
    addSoundMenus(w.view.mainWindow(), w.view.sounds(), settings);
    // The character with a gun, a bomb and a key to its right.
    w.startWith(w.levelSet(QStringLiteral("set.txt"),
                           {{"", "Level", {{at(7, 1), "16"}, {at(7, 2), "85"}, {at(7, 3), "86"}, {at(7, 4), "92"}}, {}}}));
    MainWindow& main = w.view.mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QSignalSpy heard(&w.view.sounds(), &SoundPlayer::heard);

    QTest::keyClick(&main, Qt::Key_Right);
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard.takeFirst().at(0).value<Cue>(), Cue::Gun);

    // M turns the sound off: the bomb is picked up unheard, and M is no key of
    // the game's.
    QTest::keyClick(&main, Qt::Key_M);
    QVERIFY(!action(main, QStringLiteral("mnuSound"))->isChecked());
    QVERIFY(!w.view.sounds().isOn());
    QTest::keyClick(&main, Qt::Key_Right);
    QCOMPARE(w.state().bombs, 1);
    QCOMPARE(heard.size(), 0);

    // And on again, from the menu this time.
    action(main, QStringLiteral("mnuSound"))->trigger();
    QVERIFY(w.view.sounds().isOn());
    QTest::keyClick(&main, Qt::Key_Right);
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard.takeFirst().at(0).value<Cue>(), Cue::Key);
    QCOMPARE(w.state().keys[0], 1);
}

void SoundTest::soundAndVolumeAreRememberedAndABadFileMeansTheDefaults()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Brimvale.conf"));
    const auto menusWith = [&path](const QByteArray* text, auto check) {
        if (text) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(*text);
        }
        QSettings settings(path, QSettings::IniFormat);
        MainWindow main;
        SoundPlayer player;
        addSoundMenus(main, player, settings);
        check(main, player);
    };
    const auto expectChoice = [](MainWindow& main, SoundPlayer& player, bool on, int volume) {
        QCOMPARE(player.isOn(), on);
        QCOMPARE(player.volume(), volume);
        QCOMPARE(action(main, QStringLiteral("mnuSound"))->isChecked(), on);
        for (const int step : kVolumeSteps)
            QCOMPARE(action(main, QStringLiteral("mnuVolume%1").arg(step))->isChecked(), step == volume);
    };
    const struct {
        QByteArray text;
        bool on;
        int volume;
    } cases[] = {
        {"", true, 100},
        {"[sound]\non=false\nvolume=25\n", false, 25},
        {"[sound]\non=banana\nvolume=loud\n", true, 100},
        {"[sound]\nvolume=101\n", true, 100},
        {"[sound]\nvolume=-5\n", true, 100},
        {"\xff\xfe[sound\non=\x01\x02=3\n", true, 100},
    };
    for (const auto& c : cases)
        menusWith(&c.text, [&](MainWindow& main, SoundPlayer& player) { expectChoice(main, player, c.on, c.volume); });

    // The player's choice is written at once, read back the next time, and
    // the mix plays at it, as loud as the ear hears half.
    QFile::remove(path);
    menusWith(nullptr, [](MainWindow& main, SoundPlayer&) {
        action(main, QStringLiteral("mnuVolume50"))->trigger();
        action(main, QStringLiteral("mnuSound"))->trigger();
    });
    menusWith(nullptr, [&](MainWindow& main, SoundPlayer& player) {
        expectChoice(main, player, false, 50);
        const synth::Samples full = ramp(4, 20000, 0);
        player.mixer().start(0, &full);
        const auto half = static_cast<std::int16_t>(std::round(
            20000 * QAudio::convertVolume(0.5, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale)));
        QCOMPARE(readMix(player.mixer(), 4), synth::Samples(4, half));
    });
    QSettings written(path, QSettings::IniFormat);
    QCOMPARE(written.allKeys(), (QStringList{QStringLiteral("sound/on"), QStringLiteral("sound/volume")}));
}

void SoundTest::theMusicPlaysWhileTheCreditsRoll()
{
    GameInWindows w;
    SoundPlayer& sounds = w.view.sounds();
    QVERIFY(!sounds.musicWanted());
    w.view.window(Window::Credits, WindowAction::Show);
    QVERIFY(sounds.musicWanted());
    // Sound off and on again while they roll: the music is still wanted.
    sounds.setOn(false);
    sounds.setOn(true);
    QVERIFY(sounds.musicWanted());
    w.view.window(Window::Credits, WindowAction::Hide);
    QVERIFY(!sounds.musicWanted());
    w.view.window(Window::Credits, WindowAction::Show);
    QVERIFY(sounds.musicWanted());
    w.view.endGame();
    QVERIFY(!sounds.musicWanted());
}

// Where there is no audio output (as in CI) a cue is heard by the game and
// played nowhere: no stream is opened and nothing is said.
void SoundTest::withoutAnAudioOutputNothingIsSaid()
{
    if (!QMediaDevices::defaultAudioOutput().isNull()) QSKIP("this machine has an audio output");
    SoundPlayer player;
    player.warmUp();
    static QStringList said;
    said.clear();
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        said << m;
    });
    QSignalSpy heard(&player, &SoundPlayer::heard);
    for (int k = 0; k < kCueCount; ++k) player.play(static_cast<Cue>(k));
    player.playMusic(true);
    QTest::qWait(50);
    qInstallMessageHandler(before);
    QCOMPARE(heard.size(), kCueCount);
    QVERIFY(!player.streaming());
    QVERIFY(!player.mixer().busy());
    QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
}

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
