# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Read by CTest before it runs a test: every test runs in the C locale's
# English, as gettext and the game choose a language by these variables.
set(ENV{LC_ALL} C.UTF-8)
set(ENV{LANG} C.UTF-8)
unset(ENV{LC_MESSAGES})
unset(ENV{LANGUAGE})
