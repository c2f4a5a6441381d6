// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "replay/same_file.h"

#include <filesystem>
#include <system_error>

bool sameFile(const std::string& a, const std::string& b)
{
    namespace fs = std::filesystem;
    std::error_code ea;
    std::error_code eb;
    if (fs::exists(a, ea) && fs::exists(b, eb)) return fs::equivalent(a, b, ea);
    // Made absolute first: a path none of whose parts exists stays relative.
    const fs::path x = fs::weakly_canonical(fs::absolute(a, ea), ea);
    const fs::path y = fs::weakly_canonical(fs::absolute(b, eb), eb);
    return !ea && !eb && x == y;
}
