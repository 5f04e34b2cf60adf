#pragma once

#include "application/IImageRepository.h"
#include "platform/FrameClock.h"

#include <QUrl>

namespace kemu::storage {

/// A PNG or JPEG picture at a web address, decoded off the main thread.
class WebImageRepository final : public application::IImageRepository
{
public:
    /// How long a download may take once its turn has come. One that takes longer fails as one whose
    /// connection broke.
    static constexpr Duration DownloadTimeout = 15s;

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
