#pragma once

#include "platform/Task.h"

#include <QFileInfo>

#include <stop_token>

namespace kemu::application {

/// One video, as a file that a player can open. A source may be dropped while its load still runs.
class IVideoRepository
{
public:
    virtual ~IVideoRepository() = default;

    virtual Task<QFileInfo> LoadAsync(std::stop_token token = {}) = 0;
    /// A source that cannot be written to throws at once.
    virtual void SaveAsync(QByteArray data) = 0;
};

} // namespace kemu::application
