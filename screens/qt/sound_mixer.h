// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The mix the desktop game's audio output reads: every sound now playing
// added together at the game's volume, in 16-bit mono at the synthesizer's
// rate, and silence between sounds. The output pulls it in short pieces, so a
// sound starts within a few hundredths of a second of its cue; it runs on the
// game's thread, as the output's reads do.
#pragma once

#include <vector>

#include <QIODevice>

#include "sound/synth.h"

class SoundMixer : public QIODevice {
public:
    // The most one read hands out: about 46 ms, how late a sound can start.
    static constexpr qint64 kPieceSamples = 1024;

    SoundMixer();

    // Starts `samples` (which must outlive its playing) from the beginning,
    // in place of the sound of the same `id` if that still plays; a looping
    // sound plays until stopped.
    void start(int id, const synth::Samples* samples, bool loop = false);
    void stop(int id);
    void stopAll();
    // Whether any sound is playing.
    bool busy() const { return !voices_.empty(); }
    // The linear gain, 0 to 1, every sound is mixed at.
    void setGain(double gain) { gain_ = gain; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct Voice {
        int id;
        const synth::Samples* samples;
        std::size_t next;
        bool loop;
    };
    std::vector<Voice> voices_;
    double gain_ = 1.0;
};
