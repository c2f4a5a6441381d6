// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Plays the game's sounds in the desktop game: the effect of each sound cue
// and the credits music, built into the program as WAV files, mixed into one
// stream of Qt Multimedia's audio output. Playing never waits: a cue only
// adds its sound to the mix, so no tick is delayed; on a machine without an
// audio output nothing is played and nothing is said.
//
// One stream for every sound, rather than a QSoundEffect for each: with Qt
// 6.4 on PulseAudio a QSoundEffect whose sound is shorter than about a second
// was often never heard (8 to 11 of the 20 effects, played in turn), while
// the one stream, kept fed with silence between sounds, played all 20.
#pragma once

#include <array>
#include <memory>

#include <QObject>
#include <QTimer>

#include "play/sound_cue.h"
#include "screens/qt/sound_mixer.h"
#include "sound/synth.h"

class QAudioSink;
class QMediaDevices;

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Sound on or off (View -> Sound, M). Off stops what is playing; the
    // music comes back when sound comes on again while it is wanted.
    bool isOn() const { return on_; }
    void setOn(bool on);
    // The loudness, 0 to 100 per cent, as the player hears it.
    int volume() const { return volume_; }
    void setVolume(int percent);

    // Loads the sounds and looks for an audio output, so that the first cue
    // finds them ready; called from the event loop once sound is on.
    void warmUp();

    // The cue's effect, from its start; a cue that comes while its effect
    // still plays starts it again.
    void play(Cue cue);
    // The credits music, in a loop while `wanted`.
    void playMusic(bool wanted);
    bool musicWanted() const { return musicWanted_; }

    // The sounds as built into the program (empty until loaded), and the mix
    // the output reads.
    const synth::Samples& sound(Cue cue);
    const synth::Samples& music();
    SoundMixer& mixer() { return mixer_; }
    // Whether a stream to an audio output is open.
    bool streaming() const { return sink_ != nullptr; }

signals:
    // Sound is on and the game asked for the cue's effect: it plays where
    // there is an audio output.
    void heard(Cue cue);

private:
    void load();
    bool outputPresent();
    // The stream opens with the first sound, from the event loop once the
    // event that gave the cue is over (opening it takes the audio system a
    // moment, which no tick may wait for), and closes once the mix has been
    // silent a while, or the output went away.
    void startStream();
    void openStream();
    void stopStream();

    std::array<synth::Samples, kCueCount> sounds_;
    synth::Samples music_;
    bool loaded_ = false;
    SoundMixer mixer_;
    // Made when first needed: asking for the outputs starts the audio system.
    std::unique_ptr<QMediaDevices> devices_;
    bool outputPresent_ = false;
    std::unique_ptr<QAudioSink> sink_;
    bool opening_ = false;
    QTimer idle_;
    bool on_ = true;
    int volume_ = 100;
    bool musicWanted_ = false;
};
