// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The fonts the windows ask for by name.
#pragma once

// Where "MS Sans Serif", "Times New Roman" or "Courier New" is missing, the
// DejaVu sans, serif and mono faces stand in for it.
void installFontStandIns();
