// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A scratch folder of a test's own, removed with it. Made by mkdtemp, so that
// tests run side by side (ctest -j, several builds at once) never share one.
#pragma once

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <stdlib.h>

struct ScratchDir {
    std::filesystem::path path;

    ScratchDir()
    {
        std::string name = (std::filesystem::temp_directory_path() / "brimvale-test-XXXXXX").string();
        if (!::mkdtemp(name.data()))
            throw std::filesystem::filesystem_error("mkdtemp", name,
                                                    std::error_code(errno, std::generic_category()));
        path = name;
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    ~ScratchDir() { std::filesystem::remove_all(path); }

    // Writes `text` to the file `name` in the folder (making its folders) and
    // returns its path.
    std::string write(const std::string& name, const std::string& text) const
    {
        const auto file = path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }
};
