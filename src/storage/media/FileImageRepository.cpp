/*
 * Loads and stores one picture under a path that the constructor fixes from the cache file name. A
 * load checks for the file, decodes it on a background thread and then judges the result; both
 * saves share one write routine and differ just in how they make the bytes. Saves are started and
 * forgotten, so a load that follows at once may still find no file.
 */
#include "storage/media/FileImageRepository.h"

#include "application/Errors.h"
#include "foundation/TextureExtensions.h"
#include "foundation/logging/Log.h"
#include "platform/Background.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "storage/media/CacheFileName.h"
#include "storage/media/Textures.h"

#include <QBuffer>
#include <QFileInfo>

namespace kemu::storage {

namespace {

struct TextureLoadCanceled final : OperationCanceled
{
    TextureLoadCanceled() { Exception::operator=(Exception(u"Load texture was canceled."_s)); }
};

// The parameters are values because the coroutine keeps them in its frame across the wait; the
// task therefore doesn't depend on the repository staying alive.
Task<QImage> ReadAsync(QString path, QString name, QSize frame, std::stop_token token)
{
    if (!QFileInfo(path).isFile())
        throw FileNotFound(path + " not found."_L1);

    QImage texture;
    try {
        texture = co_await RunInBackground([path, name, frame, token] {
            return token.stop_requested() ? QImage() : DecodeTexture(Files::Read(path), name, frame);
        });
    } catch (const Exception& failure) {
        Log::e("Texture load failed "_L1 + failure.Message());
        throw;
    }

    // This must come before the check for a broken picture: a job that saw the stop returns a null
    // image, and judging that first could delete a good file.
    if (token.stop_requested()) {
        Log::w(u"Texture load failed. cause canceled."_s);
        throw TextureLoadCanceled();
    }
    if (TextureExtensions::IsBogus(texture)) {
        QFile::remove(path);
        throw FileNotFound(u"We found texture in %1. but it was broken."_s.arg(path));
    }
    co_return texture;
}

// `contents` runs inside the background job, so slow encoding stays there and an `IoError` from it
// is logged just like a failed write.
Task<> WriteAsync(QString path, std::function<QByteArray()> contents)
{
    try {
        co_await RunInBackground([path, contents = std::move(contents)] { Files::Write(path, contents()); });
        Log::d("File saved. "_L1 + path);
    } catch (const IoError& failure) {
        Log::w("Save file failed. cause "_L1 + failure.Message());
    } catch (...) {
        throw application::SaveFileFailed(std::current_exception());
    }
}

} // namespace

// `_fileFullPath` is built from `_fileName`, so the two must stay declared in that order.
FileImageRepository::FileImageRepository(const QString& fileName, QSize frame)
    : _fileName(CacheFileName(fileName))
    , _fileFullPath(SaveFolderPath() + _fileName)
    , _frame(frame)
{}

QString FileImageRepository::SaveFolderPath()
{
    return DataFolder::Persistent() + u'/';
}

Task<QImage> FileImageRepository::LoadAsync(std::stop_token token)
{
    return ReadAsync(_fileFullPath, _fileName, _frame, std::move(token));
}

void FileImageRepository::SaveAsync(QByteArray data)
{
    Forget(WriteAsync(_fileFullPath, [data = std::move(data)] { return data; }));
}

void FileImageRepository::SavePngAsync(QImage texture)
{
    Forget(WriteAsync(_fileFullPath, [texture = std::move(texture)] {
        QBuffer png;
        if (!texture.save(&png, "PNG"))
            throw IoError(u"The picture could not be encoded."_s);
        return png.data();
    }));
}

} // namespace kemu::storage
