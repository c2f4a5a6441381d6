// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "records/records_folder.h"

#include <cstdlib>

std::string defaultRecordsFolder()
{
    // A relative $XDG_DATA_HOME is to be ignored, as the base directories say.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return std::string(data) + "/Brimvale";
    if (const char* home = std::getenv("HOME"); home && home[0]) return std::string(home) + "/.local/share/Brimvale";
    return {};
}
