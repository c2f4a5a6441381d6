// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "editor/qt/editor_icons.h"

#include "editor/qt/tool_control.h"

// A static library's resources are registered by name before first use;
// the macro must stand outside any namespace.
static void registerEditorPictures()
{
    Q_INIT_RESOURCE(editor);
}

namespace {

QIcon picture(const char* name)
{
    static const bool registered = (registerEditorPictures(), true);
    (void)registered;
    const QPixmap small(QStringLiteral(":/editor/%1.xpm").arg(QLatin1String(name)));
    QIcon icon;
    // Crisp at twice the size as well, for tool bars on dense screens.
    icon.addPixmap(small);
    icon.addPixmap(small.scaled(small.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return icon;
}

}  // namespace

QIcon editorIcon()
{
    return picture("editor_icon");
}

QIcon toolIcon(Tool tool)
{
    switch (tool) {
    case Tool::Brush: return picture("stamp");
    case Tool::Eraser: return picture("eraser");
    case Tool::Bucket: return picture("fill");
    case Tool::ShapeFill: return picture("rectangle");
    case Tool::Select: return picture("select");
    case Tool::SelectSame: return picture("select_same");
    case Tool::Picker: return picture("picker");
    }
    return {};
}
