#pragma once

#include "application/IImageRepository.h"

namespace kemu::storage {

/// A picture file in the persistent data folder, which is the picture cache. Reading, decoding and
/// writing happen off the main thread, and a file appears whole or not at all.
class FileImageRepository : public application::IImageRepository
{
public:
    /// Takes the picture's address or a file name; either passes through `CacheFileName`. With a `frame`,
    /// the largest that the picture is shown in, in pixels, it is loaded at no more than covers that.
    explicit FileImageRepository(const QString& fileName, QSize frame = {});

    static QString SaveFolderPath();

    /// Fails with `FileNotFound`, the signal to download, when the file is missing or broken. A
    /// broken one is deleted.
    Task<QImage> LoadAsync(std::stop_token token = {}) override;
    /// A failure is logged and never reaches the caller.
    void SaveAsync(QByteArray data) override;
    /// As `SaveAsync`, of the picture's PNG encoding, which is also made off the main thread.
    void SavePngAsync(QImage texture);

    QSize Frame() const { return _frame; }

protected:
    ~FileImageRepository() override = default;

private:
    QString _fileName;
    QString _fileFullPath;
    QSize _frame;
};

/// Player icons and news pictures.
class PlayerIconFileRepository final : public FileImageRepository
{
public:
    using FileImageRepository::FileImageRepository;
};

class PlayerProfileThumbnailImageRepository final : public FileImageRepository
{
public:
    using FileImageRepository::FileImageRepository;
};

class CustomizeItemThumbnailFileRepository final : public FileImageRepository
{
public:
    using FileImageRepository::FileImageRepository;
};

class CustomizeItemPreviewFileRepository final : public FileImageRepository
{
public:
    using FileImageRepository::FileImageRepository;
};

} // namespace kemu::storage
