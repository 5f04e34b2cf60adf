#pragma once

#include "foundation/TextureExtensions.h"
#include "platform/Background.h"

namespace kemu::requests {

/// `TextureExtensions::SaveAsTemporaryPng` off the main thread: encoding a photo takes many frames.
inline Task<QString> SaveAsTemporaryPngAsync(const QImage& picture, const QString& fileName)
{
    return RunInBackground(std::bind_front(TextureExtensions::SaveAsTemporaryPng, picture, fileName));
}

} // namespace kemu::requests
