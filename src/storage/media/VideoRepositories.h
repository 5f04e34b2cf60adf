#pragma once

#include "application/IVideoRepository.h"
#include "platform/FrameClock.h"

#include <optional>

// Both sources keep their file in the folder "video" and give an existing one as it is. A file
// appears there whole or not at all.

namespace kemu::storage {

/// A video among the app's assets, copied out once. Its address may leave out the extension.
class VaultixVideoRepository final : public application::IVideoRepository
{
public:
    explicit VaultixVideoRepository(QString address);

    static QString SaveFolderPath();

    /// Fails with `FileNotFound` for an unknown address, `DownloadVideoFailed` for an empty asset or
    /// a cancelled copy, and `SaveFileFailed` when the copy cannot be written.
    Task<QFileInfo> LoadAsync(std::stop_token token = {}) override;
    /// Throws `NotSupported`.
    void SaveAsync(QByteArray data) override;

private:
    QString _address;
    QString _saveFilePath;
};

/// A video at a web address, streamed into its file once.
class WebVideoRepository final : public application::IVideoRepository
{
public:
    /// How long a download may receive nothing once its turn has come; one that is slow but still receives
    /// goes on.
    static constexpr Duration IdleTimeout = 15s;

    explicit WebVideoRepository(QString url);

    /// Creates the folder if it can.
    static QString SaveFolderPath();

    /// Fails with `DownloadVideoFailed` (also for a download that receives nothing for too long),
    /// `HttpError`, `IoError` or a cancellation, and with `NotSupported` for a page of the video site. Each
    /// failure has been logged.
    Task<QFileInfo> LoadAsync(std::stop_token token = {}) override;
    /// Throws `NotImplemented`.
    void SaveAsync(QByteArray data) override;

private:
    QString _url;
    bool _isYoutubeContents;
    std::optional<QString> _saveFilePath;
};

} // namespace kemu::storage
