#pragma once

#include <QQuickItem>

namespace kemu::ui::GLSTextExtensions {

/// Puts `content` into a text item and gives the size that it then asks for.
inline QSizeF PreferredContentSize(QQuickItem& text, const QString& content)
{
    text.setProperty("text", content);
    return {text.implicitWidth(), text.implicitHeight()};
}

} // namespace kemu::ui::GLSTextExtensions
