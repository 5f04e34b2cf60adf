/*
 * Brings videos into local files, from the app's assets or from the web, and hands out the file's
 * info. Both ways first look for a finished file at the target path and do no further work when
 * there is one. An asset is read whole and then written, while a web video is streamed into a
 * temporary file that takes the final name on commit. Web downloads wait for a shared turn, and
 * their idle limit runs from then on.
 */
#include "storage/media/VideoRepositories.h"

#include "application/Errors.h"
#include "foundation/logging/Log.h"
#include "platform/Assets.h"
#include "platform/Background.h"
#include "platform/BuildSettings.h"
#include "platform/Cancellation.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/NotImplemented.h"
#include "storage/media/CacheFileName.h"
#include "storage/media/Downloads.h"

#include <QDir>
#include <QSaveFile>

namespace kemu::storage {

namespace {

constexpr auto Extension = ".mp4"_L1;

Task<QFileInfo> CopyAsync(QString address, QString path, std::stop_token token)
{
    if (QFileInfo(path).isFile())
        co_return QFileInfo(path);

    const QString asset = Assets::Exists(address) ? address : address + Extension;
    const QByteArray video = co_await RunInBackground(std::bind_front(Assets::Read, asset));
    if (video.isEmpty())
        throw application::DownloadVideoFailed();
    Files::CreateFolder(QFileInfo(path).absolutePath());

    // The token is looked at once, between reading and writing; a stop that comes after the write
    // has begun doesn't interrupt it. A stop seen here leaves as `DownloadVideoFailed` with the
    // cancellation as its cause, not as a cancellation.
    try {
        ThrowIfCancelled(token);
        co_await RunInBackground([path, video] { Files::Write(path, video); });
    } catch (const OperationCanceled&) {
        Log::w(u"write file canceled."_s);
        throw application::DownloadVideoFailed(std::current_exception());
    } catch (const IoError& failure) {
        Log::e(failure.Message());
        throw application::SaveFileFailed(u"Video save failed."_s, std::current_exception());
    }
    co_return QFileInfo(path);
}

// Opens the file before waiting for a turn, so a path that cannot be written fails without
// queueing. Any exception before the commit drops the temporary file and leaves nothing at `path`.
Task<> StreamAsync(QUrl url, QString path, std::stop_token token)
{
    // Until it is committed, this is a temporary file that goes with its object.
    const auto file = std::make_shared<QSaveFile>(path);
    // Captures by reference and reads `errorString` when called, so it reports the failure of the
    // moment, whether from opening or committing.
    const auto cannotWrite = [&] { return IoError(u"Cannot write %1: %2"_s.arg(path, file->errorString())); };
    if (!file->open(QIODevice::WriteOnly))
        throw cannotWrite();

    // `turn` is held until the coroutine ends. The idle timer is created after it, so time spent
    // queueing doesn't count against the limit.
    const Downloads::Turns::Turn turn = co_await Downloads::Turns::Shared().WaitAsync(token);
    IdleTimeout idle(WebVideoRepository::IdleTimeout);
    const LinkedStopSource stop{token, idle.Token()};
    HttpResponse response;
    try {
        response =
            co_await Http::DownloadAsync(std::move(url), file, stop.Token(), [&idle] { idle.Restart(); });
    } catch (const OperationCanceled&) {
        // Both the caller's token and the idle timer end the exchange with the same exception. If
        // the caller has stopped, it stays a cancellation even when the timer has fired too; a
        // timer that fired alone becomes a failed download.
        if (token.stop_requested() || !idle.HasFired())
            throw;
        throw application::DownloadVideoFailed(Downloads::TimedOut("video"_L1));
    }
    // The file position serves as the number of bytes received, and it has to be judged before the
    // commit, or a faulty response would become the finished video.
    if (const auto fault = Downloads::FindFault("video"_L1, response.Status, file->pos()))
        throw application::DownloadVideoFailed(*fault);
    if (!file->commit())
        throw cannotWrite();
}

Task<QFileInfo> DownloadAsync(QString url, std::optional<QString> path, std::stop_token token)
{
    try {
        if (!path)
            throw NotSupported(u"A page of the video site cannot be downloaded."_s);
        if (!QFileInfo(*path).isFile())
            co_await StreamAsync(QUrl(url), *path, token);
        co_return QFileInfo(*path);
    } catch (const Exception& failure) {
        Log::e(failure.Message());
        throw;
    }
}

} // namespace

// The extension is added whatever the address ends in, and `_address` must be initialized before
// the path that is derived from it.
VaultixVideoRepository::VaultixVideoRepository(QString address)
    : _address(std::move(address))
    , _saveFilePath(SaveFolderPath() + u'/' + CacheFileName(_address) + Extension)
{}

QString VaultixVideoRepository::SaveFolderPath()
{
    return DataFolder::PersistentPath(u"video"_s);
}

Task<QFileInfo> VaultixVideoRepository::LoadAsync(std::stop_token token)
{
    return CopyAsync(_address, _saveFilePath, std::move(token));
}

void VaultixVideoRepository::SaveAsync(QByteArray /*data*/)
{
    Log::e(u"Save video to Vaultix is not support."_s);
    throw NotSupported(u"The operation is not supported."_s);
}

WebVideoRepository::WebVideoRepository(QString url)
    : _url(std::move(url))
    , _isYoutubeContents(_url.startsWith(BuildSettings::Current().BareVideoSitePrefix))
{
    // Leaves `_saveFilePath` without a value. Construction succeeds, and `DownloadAsync` later
    // takes the missing path as the sign to refuse.
    if (_isYoutubeContents)
        return;
    _saveFilePath = SaveFolderPath() + u'/' + CacheFileName(_url);
    if (!_saveFilePath->endsWith(Extension))
        _saveFilePath->append(Extension);
}

QString WebVideoRepository::SaveFolderPath()
{
    QString folder = VaultixVideoRepository::SaveFolderPath();
    // `QSaveFile` doesn't create folders, so the folder has to exist before the stream is opened.
    // The result isn't checked here; a folder that couldn't be made shows up as a failed open.
    QDir().mkpath(folder);
    return folder;
}

Task<QFileInfo> WebVideoRepository::LoadAsync(std::stop_token token)
{
    return DownloadAsync(_url, _saveFilePath, std::move(token));
}

void WebVideoRepository::SaveAsync(QByteArray /*data*/)
{
    Log::e(u"Video has not support save to web."_s);
    throw NotImplemented();
}

} // namespace kemu::storage
