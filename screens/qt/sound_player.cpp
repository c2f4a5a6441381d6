// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/sound_player.h"

#include <QAudio>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

#include "sound/wav_file.h"

namespace {

// The id of the music in the mix, beside the cues' own.
constexpr int kMusicId = kCueCount;
// How long the mix may be silent before the stream closes.
constexpr int kIdleMs = 5000;

synth::Samples loadSound(const QString& name)
{
    QFile file(QStringLiteral(":/sounds/") + name + QStringLiteral(".wav"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    return wavSamples({data, static_cast<std::size_t>(bytes.size())}).value_or(synth::Samples{});
}

}  // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent)
{
    // The sounds are made at build time into a resource of their own library.
    Q_INIT_RESOURCE(sounds);
    idle_.setInterval(kIdleMs);
    connect(&idle_, &QTimer::timeout, this, [this] {
        if (!mixer_.busy()) stopStream();
    });
}

SoundPlayer::~SoundPlayer()
{
    stopStream();
}

void SoundPlayer::setOn(bool on)
{
    if (on == on_) return;
    on_ = on;
    if (!on) {
        mixer_.stopAll();
        stopStream();
    } else if (musicWanted_) {
        playMusic(true);
    }
}

void SoundPlayer::setVolume(int percent)
{
    volume_ = qBound(0, percent, 100);
    // The steps as the ear hears them, not as the samples scale.
    mixer_.setGain(QAudio::convertVolume(volume_ / 100.0, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale));
}

void SoundPlayer::load()
{
    if (loaded_) return;
    loaded_ = true;
    for (int k = 0; k < kCueCount; ++k) {
        const std::string_view name = cueName(static_cast<Cue>(k));
        sounds_[k] = loadSound(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
    music_ = loadSound(QStringLiteral("credits"));
}

void SoundPlayer::warmUp()
{
    load();
    outputPresent();
}

const synth::Samples& SoundPlayer::sound(Cue cue)
{
    load();
    return sounds_[static_cast<int>(cue)];
}

const synth::Samples& SoundPlayer::music()
{
    load();
    return music_;
}

void SoundPlayer::play(Cue cue)
{
    if (!on_) return;
    emit heard(cue);
    if (!outputPresent()) return;
    mixer_.start(static_cast<int>(cue), &sound(cue));
    startStream();
}

void SoundPlayer::playMusic(bool wanted)
{
    musicWanted_ = wanted;
    if (!wanted) {
        mixer_.stop(kMusicId);
        return;
    }
    if (!on_ || !outputPresent()) return;
    mixer_.start(kMusicId, &music(), true);
    startStream();
}

bool SoundPlayer::outputPresent()
{
    if (!devices_) {
        devices_ = std::make_unique<QMediaDevices>();
        const auto look = [this] {
            outputPresent_ = !QMediaDevices::defaultAudioOutput().isNull();
            // A stream to an output that went, or to one that is no longer
            // the default, is opened anew with the next sound.
            stopStream();
        };
        connect(devices_.get(), &QMediaDevices::audioOutputsChanged, this, look);
        look();
    }
    return outputPresent_;
}

void SoundPlayer::startStream()
{
    idle_.start();
    if (sink_ || opening_) return;
    opening_ = true;
    QTimer::singleShot(0, this, [this] {
        opening_ = false;
        if (on_ && mixer_.busy()) openStream();
    });
}

void SoundPlayer::openStream()
{
    if (sink_) return;
    QAudioFormat format;
    format.setSampleRate(synth::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
    // A few pieces ahead: enough not to run dry, little enough to start soon.
    sink_->setBufferSize(4 * SoundMixer::kPieceSamples * 2);
    sink_->start(&mixer_);
}

void SoundPlayer::stopStream()
{
    idle_.stop();
    if (!sink_) return;
    sink_->stop();
    sink_.reset();
}
