// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// brimvale-make-sounds: writes the game's sounds as WAV files into a folder,
// one NAME.wav for each sound cue and credits.wav, at build time, and
// sounds.qrc, which lists them for Qt's resource compiler under :/sounds/.
//
//   brimvale-make-sounds FOLDER
#include <fstream>
#include <iostream>
#include <string>

#include "sound/sound_effects.h"
#include "sound/wav_file.h"

namespace {

bool write(const std::string& path, const synth::Samples& samples)
{
    const std::vector<std::uint8_t> bytes = wavFile(samples);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Usage: brimvale-make-sounds FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;
    for (int k = 0; k < kCueCount; ++k) {
        const Cue cue = static_cast<Cue>(k);
        ok = write(folder + "/" + std::string(cueName(cue)) + ".wav", cueSound(cue)) && ok;
    }
    ok = write(folder + "/credits.wav", creditsMusic()) && ok;
    std::ofstream qrc(folder + "/sounds.qrc", std::ios::trunc);
    qrc << "<RCC>\n  <qresource prefix=\"/sounds\">\n";
    for (int k = 0; k < kCueCount; ++k) qrc << "    <file>" << cueName(static_cast<Cue>(k)) << ".wav</file>\n";
    qrc << "    <file>credits.wav</file>\n  </qresource>\n</RCC>\n";
    ok = static_cast<bool>(qrc) && ok;
    if (!ok) std::cerr << "brimvale-make-sounds: cannot write the sounds into " << folder << '\n';
    return ok ? 0 : 1;
}
