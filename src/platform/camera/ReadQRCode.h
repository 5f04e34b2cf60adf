#pragma once

#include "platform/Task.h"

#include <QImage>

#include <optional>

namespace kemu {

/// The scan samples no camera frame narrower or lower than this.
inline constexpr int MinimumQRFrameSide = 100;

/// The text of a QR code in the picture, which is searched off the main thread.
Task<std::optional<QString>> ReadQRCodeAsync(QImage picture);

} // namespace kemu
