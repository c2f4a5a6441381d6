// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Where the desktop game keeps the records: the user's data folder, as the
// XDG base directories name it ($XDG_DATA_HOME, else ~/.local/share), in a
// folder "Brimvale". brimvale-script looks there for the best runs too.
#pragma once

#include <string>

// Empty when neither $XDG_DATA_HOME nor $HOME is set.
std::string defaultRecordsFolder();
