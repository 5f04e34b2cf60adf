#pragma once

#include "application/IImageRepository.h"

namespace kemu::storage {

/// A picture among the app's assets, decoded off the main thread and then kept for the process. The
/// address of a JPEG file may leave out its extension, as those of customize items do.
class VaultixImageRepository final : public application::IImageRepository
{
public:
    explicit VaultixImageRepository(QString address) : _address(std::move(address)) {}

    /// Fails with `FileNotFound`, with `FormatError` for an asset that is no picture, or with a cancellation.
    Task<QImage> LoadAsync(std::stop_token token = {}) override;
    /// Throws `NotSupported`.
    void SaveAsync(QByteArray data) override;

private:
    QString _address;
};

} // namespace kemu::storage
