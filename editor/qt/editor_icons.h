// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The editor's own pictures: its icon and the tools' icons.
#pragma once

#include <QIcon>

enum class Tool;

QIcon editorIcon();
QIcon toolIcon(Tool tool);
