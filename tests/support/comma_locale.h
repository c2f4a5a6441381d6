// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A windowed program takes the user's locale, where a comma may be the
// decimal point. tests/CMakeLists.txt makes such a locale in the build tree
// and names its folder in BRIMVALE_COMMA_LOCALE; without it there is none.
#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

// Runs `inside` with LC_NUMERIC in the comma locale, then sets it back.
// False, with nothing run, when the build has no comma locale.
inline bool inCommaLocale(const std::function<void()>& inside)
{
    const char* folder = std::getenv("BRIMVALE_COMMA_LOCALE");
    if (!folder) return false;
    // The C library finds a locale by its name in the folders of LOCPATH.
    const std::filesystem::path comma(folder);
    ::setenv("LOCPATH", comma.parent_path().c_str(), 1);
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, comma.filename().c_str())) return false;
    inside();
    std::setlocale(LC_NUMERIC, before.c_str());
    return true;
}
