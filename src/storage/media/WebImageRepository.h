#pragma once

#include "application/IImageRepository.h"

#include <QUrl>

namespace kemu::storage {

/// A PNG or JPEG picture at a web address, decoded off the main thread.
class WebImageRepository final : public application::IImageRepository
{
public:
    /// Throws `InvalidURL` unless `url` is an absolute address.
    explicit WebImageRepository(const QString& url);

    /// Fails with `DownloadTextureFailed` or a cancellation.
    Task<QImage> LoadAsync(std::stop_token token = {}) override;
    /// Throws `NotImplemented`.
    void SaveAsync(QByteArray data) override;

private:
    QUrl _url;
};

} // namespace kemu::storage
