// The editor's own pictures: its icon and the tools' icons.
#pragma once

#include <QIcon>

enum class Tool;

QIcon editorIcon();
QIcon toolIcon(Tool tool);
