/*
 * Tests how preview videos reach the cache folder, copied from packaged assets or downloaded, and
 * that a failed attempt leaves nothing there. Both repositories hand out a QFileInfo of the cached
 * file and use that file again on the next load. The name is derived from the address, with .mp4
 * added where it is lacking, or from a hash if the address ends in no usable name. Downloads run
 * against a local Sandbox, which counts requests and can alter, cut or hold its answers, and they
 * take the same turns as pictures do.
 */
#include "storage/media/VideoRepositories.h"

#include "application/Errors.h"
#include "platform/Assets.h"
#include "platform/BuildSettings.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "storage/media/Downloads.h"
#include "storage/media/WebImageRepository.h"
#include "support/graphql/Sandbox.h"
#include "support/platform/Pictures.h"
#include "support/platform/Testing.h"

#include <QDir>

#include <ranges>

namespace kemu::test {
namespace {

using storage::VaultixVideoRepository;
using storage::WebVideoRepository;

const QString Packaged = u"customize/preview/sound/default_change"_s;
// The name under which the sandbox counts and controls file requests, those for pictures as well
// as videos.
const QString Download = u"FileDownload"_s;

QStringList CachedVideos()
{
    // Hidden files are listed too, so that a partial file with a leading dot would be noticed.
    return QDir(VaultixVideoRepository::SaveFolderPath()).entryList(QDir::Files | QDir::Hidden);
}

TEST(VaultixVideoRepository, APackagedPreviewIsCopiedOnce)
{
    const QFileInfo file = Await(VaultixVideoRepository(Packaged).LoadAsync());
    EXPECT_EQ(file.fileName(), "default_change.mp4"_L1);
    // EXPECT_TRUE rather than EXPECT_EQ keeps a failure from printing the bytes of the whole
    // video.
    EXPECT_TRUE(Files::Read(file.filePath()) == Assets::Read(Packaged + ".mp4"_L1));

    // The changed contents act as a marker: a second copy would overwrite them.
    Files::Write(file.filePath(), "left alone");
    EXPECT_EQ(Files::Read(Await(VaultixVideoRepository(Packaged).LoadAsync()).filePath()), "left alone");
    EXPECT_EQ(Await(VaultixVideoRepository(Packaged + ".mp4"_L1).LoadAsync()).fileName(),
              "default_change.mp4.mp4"_L1);
}

TEST(VaultixVideoRepository, AFailedCopyLeavesNoFile)
{
    EXPECT_THROW(Await(VaultixVideoRepository(u"customize/none"_s).LoadAsync()), FileNotFound);

    std::stop_source stop;
    // Stopped before the load starts, so it fails without depending on how fast the copy runs.
    stop.request_stop();
    EXPECT_THROW(Await(VaultixVideoRepository(Packaged).LoadAsync(stop.get_token())),
                 application::DownloadVideoFailed);

    // A folder stands where the finished file belongs, so the copy cannot take its name.
    // CachedVideos lists no folders, hence its empty result means that no partial file was left
    // either.
    Files::CreateFolder(VaultixVideoRepository::SaveFolderPath() + "/default_change.mp4"_L1);
    EXPECT_THROW(Await(VaultixVideoRepository(Packaged).LoadAsync()), application::SaveFileFailed);
    EXPECT_EQ(CachedVideos(), QStringList());
}

TEST(WebVideoRepository, APreviewIsDownloadedOnceUnderItsOwnName)
{
    const Sandbox sandbox;
    const QByteArray video = QByteArray("0123456789abcdef").repeated(40'000);
    // The check for the extension looks at the very end and minds upper case. Therefore c.MP4
    // gains another .mp4, and so does d.mp4?v=2, because the query is part of the name.
    const std::vector<std::tuple<QString, QString, QString>> cases{
        {u"a.mp4"_s, {}, u"a.mp4"_s},
        {u"b"_s, {}, u"b.mp4"_s},
        {u"c.MP4"_s, {}, u"c.MP4.mp4"_s},
        {u"d.mp4"_s, u"?v=2"_s, u"d.mp4?v=2.mp4"_s},
    };

    for (const auto& [key, query, name] : cases) {
        WebVideoRepository source(sandbox.PutFile(key, video).toString() + query);
        EXPECT_EQ(Await(source.LoadAsync()).fileName(), name);
        // A second load from the same source. The count below equals the number of cases, so this
        // one was served from the file.
        EXPECT_TRUE(Files::Read(Await(source.LoadAsync()).filePath()) == video);
    }
    EXPECT_EQ(sandbox.CountReceived(Download), std::ssize(cases));
}

TEST(WebVideoRepository, AnAddressThatEndsInNoPlainNameIsCachedUnderAHash)
{
    const Sandbox sandbox;
    // The slash in the query makes each ending the last segment of the address, while the sandbox
    // still finds the same clip.
    const QString address = sandbox.PutFile(u"clip"_s, "0123456789").toString() + "?next=/"_L1;
    const QStringList endings{u""_s, u".."_s, u"..\\..\\settings.json"_s, u"log"_s, QString(300, u'a')};

    for (const QString& ending : endings) {
        const QFileInfo file = Await(WebVideoRepository(address + ending).LoadAsync());
        EXPECT_EQ(file.absolutePath(), QDir(VaultixVideoRepository::SaveFolderPath()).absolutePath())
            << ending;
        // A name of 64 characters plus the four of .mp4.
        EXPECT_EQ(file.fileName().size(), 64 + 4) << ending;
        EXPECT_EQ(Await(WebVideoRepository(address + ending).LoadAsync()), file) << ending;
    }
    EXPECT_EQ(CachedVideos().size(), endings.size());
    EXPECT_EQ(sandbox.CountReceived(Download), endings.size());
}

TEST(WebVideoRepository, AFailedDownloadIsLoggedAndLeavesNoFile)
{
    const Sandbox sandbox;
    WebVideoRepository source(sandbox.PutFile(u"clip.mp4"_s, "0123456789").toString());
    const ConsoleSpy console;

    // One byte short of the least size. The ten bytes of the real clip are accepted at the end of
    // the test.
    sandbox.Answer(Download, "123456789");
    EXPECT_THROW(Await(source.LoadAsync()), application::DownloadVideoFailed);
    sandbox.Answer(Download, "There is no such video.", 404);
    EXPECT_THROW(Await(source.LoadAsync()), HttpError);
    sandbox.Cut(Download);
    EXPECT_THROW(Await(source.LoadAsync()), HttpError);

    sandbox.Hold(Download, 1);
    std::stop_source stop;
    const auto interrupted = source.LoadAsync(stop.get_token());
    // Three failed requests came before, so the fourth is the held one. Waiting for it makes sure
    // that the stop interrupts a download under way.
    WaitUntil([&] { return sandbox.CountReceived(Download) == 4; });
    // The final name must not appear before the download is complete, or another load would take
    // the partial file for a finished video.
    EXPECT_FALSE(CachedVideos().contains("clip.mp4"_L1));
    stop.request_stop();
    EXPECT_THROW(Await(interrupted), OperationCanceled);

    EXPECT_EQ(CachedVideos(), QStringList());
    // The cancelled download is among the four, unlike a cancelled picture, which is not logged.
    EXPECT_EQ(console.Messages(LogType::Error).size(), 4);
    EXPECT_TRUE(console.Text().contains("Download video failed. too small."_L1));
    EXPECT_EQ(Await(source.LoadAsync()).size(), 10);
}

TEST(WebVideoRepository, HeldVideosTakeTheTurnsOfPicturesAndEachEndsWhenNothingComes)
{
    const Sandbox sandbox;
    constexpr int AtOnce = storage::Downloads::AtOnce;
    const QString picture = sandbox.PutFile(u"a.png"_s, Encoded(PlainPicture(Qt::green))).toString();
    sandbox.Hold(Download);
    std::vector<Task<QFileInfo>> videos;
    for (int load = 0; load < AtOnce; ++load) {
        // Each video has a name of its own and so a cache file of its own. The pictures can share
        // one address.
        const QUrl url = sandbox.PutFile(u"clip-%1.mp4"_s.arg(load), QByteArray(1000, 'v'));
        videos.push_back(WebVideoRepository(url.toString()).LoadAsync());
    }
    std::vector<Task<QImage>> pictures;
    for (int load = 0; load < AtOnce; ++load)
        pictures.push_back(storage::WebImageRepository(picture).LoadAsync());

    WaitUntil([&] { return sandbox.CountReceived(Download) == AtOnce; });
    const HttpResponse answer = Await(Http::SendAsync({.Method = HttpMethod::Post,
                                                       .Url = BuildSettings::Current().ApiUrl,
                                                       .Headers = {{"Content-Type", "application/json"}},
                                                       .Body = R"({"query": "{ __typename }"})"}));
    EXPECT_EQ(answer.Status, 200) << "The service answers while the videos and pictures are held.";
    // The pictures were started while the videos held every turn, so none of their requests may
    // have arrived yet.
    EXPECT_EQ(sandbox.CountReceived(Download), AtOnce) << "The pictures wait for the videos' turns.";

    // The sandbox sends nothing while it holds, so the idle time runs out in full: one millisecond
    // less leaves the videos waiting.
    AdvanceClock(WebVideoRepository::IdleTimeout - 1ms);
    EXPECT_FALSE(videos[0].IsDone());
    AdvanceClock(1ms);
    WaitUntil([&] { return std::ranges::all_of(videos, &Task<QFileInfo>::IsDone); });
    for (const Task<QFileInfo>& video : videos)
        EXPECT_THROW(video.Result(), application::DownloadVideoFailed);
    EXPECT_EQ(CachedVideos(), QStringList());

    // The ended videos have freed their turns, and the pictures' requests raise the count from
    // AtOnce to twice that.
    WaitUntil([&] { return sandbox.CountReceived(Download) == 2 * AtOnce; });
    sandbox.Release();
    for (const Task<QImage>& load : pictures)
        EXPECT_EQ(Await(load).pixelColor(3, 3), QColor(Qt::green));
}

TEST(WebVideoRepository, NothingIsRequestedWithoutAFileToWrite)
{
    const Sandbox sandbox;
    // With a file in place of the cache folder, nothing can be opened for writing. That has to
    // come out before the request, so the count stays 0.
    Files::Write(VaultixVideoRepository::SaveFolderPath(), "a file where the folder belongs");

    EXPECT_THROW(
        Await(WebVideoRepository(sandbox.PutFile(u"clip.mp4"_s, "0123456789").toString()).LoadAsync()),
        IoError);
    EXPECT_EQ(sandbox.CountReceived(Download), 0);

    const auto page =
        WebVideoRepository(BuildSettings::Current().BareVideoSitePrefix + "/watch"_L1).LoadAsync();
    // The refusal is there as soon as LoadAsync returns, without any waiting, but it is kept in
    // the task and thrown only by Result().
    ASSERT_TRUE(page.IsDone());
    EXPECT_THROW(page.Result(), NotSupported);
}

} // namespace
} // namespace kemu::test
