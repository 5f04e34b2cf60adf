#pragma once

#include "platform/Task.h"

#include <QImage>

#include <stop_token>

namespace kemu::application {

/// One picture in one place. A source may be dropped while its load or save still runs.
class IImageRepository
{
public:
    virtual ~IImageRepository() = default;

    virtual Task<QImage> LoadAsync(std::stop_token token = {}) = 0;
    /// Runs on unawaited. A source that cannot be written to throws at once.
    virtual void SaveAsync(QByteArray data) = 0;
};

} // namespace kemu::application
