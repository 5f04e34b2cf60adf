#pragma once

#include "platform/Task.h"

#include <QImage>

#include <optional>

namespace kemu::ui::PicturePicker {

/// `ImagePicker::Show` under a title in the selected language.
Task<std::optional<QImage>> Show(const QString& outputFileName, int maxSize);

} // namespace kemu::ui::PicturePicker
