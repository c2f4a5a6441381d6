// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Fuzz target: the length of a saved proof (--all and the editor's finding
// read proofs that designers wrote by hand): any bytes give a count of moves
// and a pace of at least one tick, and never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "solver/proof_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const ProofLength length = proofLength(in);
    if (length.moves < 0 || length.ticksPerMove < 1) std::abort();
    return 0;
}
