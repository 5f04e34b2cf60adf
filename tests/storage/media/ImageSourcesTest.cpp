/*
 * Covers the three sources of pictures: cached files, web downloads and packaged assets, along
 * with the naming and decoding they rely on. An address is turned into a file name by
 * CacheFileName, a file is read and decoded away from the calling thread, and the resulting image
 * carries a texture name. Web loads go to a local Sandbox that can answer, hold or release
 * requests, and they share a limited number of download turns. Saves run in the background, so a
 * test that looks at the disk calls FinishSaves first.
 */
#include "application/Errors.h"
#include "foundation/TextureExtensions.h"
#include "platform/Background.h"
#include "platform/BuildSettings.h"
#include "platform/Checked.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/NotImplemented.h"
#include "storage/media/CacheFileName.h"
#include "storage/media/Downloads.h"
#include "storage/media/FileImageRepository.h"
#include "storage/media/Textures.h"
#include "storage/media/VaultixImageRepository.h"
#include "storage/media/WebImageRepository.h"
#include "support/graphql/Sandbox.h"
#include "support/platform/Pictures.h"
#include "support/platform/Testing.h"

#include <QDir>

#include <ctime>
#include <ranges>

namespace kemu::test {
namespace {

using application::DownloadTextureFailed;
using storage::PlayerIconFileRepository;
using storage::WebImageRepository;

void FinishSaves()
{
    // SaveAsync returns before the file is written. Reading earlier would race with that
    // background work.
    WaitUntil([] { return !RealTimeWork::IsPending(); });
}

TEST(CacheFileName, APlainLastSegmentIsKept)
{
    // The query belongs to the name, as in clip.mp4?v=2, and neither spaces, non-ASCII letters nor
    // a missing extension force a different one. Three dots are an ordinary name, unlike one or
    // two.
    for (const QString& name : {u"a.png"_s, u"clip.mp4?v=2"_s, u"写真 1.jpg"_s, u"..."_s, u"logo"_s}) {
        EXPECT_EQ(storage::CacheFileName("https://example.com/x/"_L1 + name), name);
        EXPECT_EQ(storage::CacheFileName(name), name);
    }
}

TEST(FileImageRepository, AHostileAddressIsCachedUnderAHashAndDamagesNothing)
{
    const QString report = DataFolder::PersistentPath(u"log/app.log"_s);
    // Writing this report also creates the log folder, so the ending "log" below collides with a
    // real folder.
    Files::Write(report, "kept");
    // None of these can serve as a file name as it stands. The last two are about length: 300
    // letters exceed the usual limit of 255 bytes, and so do 100 characters of three UTF-8 bytes
    // each.
    const QStringList endings{
        u""_s,      u"."_s,   u".."_s,        u"..\\settings.json"_s, u"log"_s,
        u"Video"_s, u"tmp"_s, u"log\0.png"_s, QString(300, u'a'),     QString(100, u'あ')};

    for (const QString& ending : endings) {
        PlayerIconFileRepository file("https://example.com/../"_L1 + ending);
        EXPECT_THROW(Await(file.LoadAsync()), FileNotFound) << ending;
        file.SavePngAsync(PlainPicture(Qt::blue));
        FinishSaves();
        EXPECT_EQ(storage::TextureName(Await(file.LoadAsync())).size(), 64) << ending;
    }

    // One file for each ending shows that no two share a name. The report is not counted, as it
    // lies in a subfolder.
    EXPECT_EQ(QDir(DataFolder::Persistent()).entryList(QDir::Files).size(), endings.size());
    EXPECT_EQ(Files::Read(report), "kept");
}

TEST(FileImageRepository, ASaveReplacesTheFileThatAllKindsShare)
{
    const QString path = DataFolder::PersistentPath(u"a.png"_s);
    const QByteArray jpeg = Encoded(PlainPicture(Qt::red), "JPEG");
    // Old contents of another length: if the save left part of them in place, the comparison with
    // the JPEG bytes would fail.
    Files::Write(path, QByteArray(5000, 'x'));

    PlayerIconFileRepository(u"https://one.example/a.png"_s).SaveAsync(jpeg);
    FinishSaves();
    // Another kind of repository, given a bare name instead of an address, reaches the same file
    // because the last segment is a.png in both.
    const QImage loaded = Await(storage::CustomizeItemThumbnailFileRepository(u"a.png"_s).LoadAsync());

    EXPECT_EQ(Files::Read(path), jpeg);
    EXPECT_EQ(loaded.size(), QSize(24, 16));
    EXPECT_EQ(storage::TextureName(loaded), "a.png"_L1);
}

TEST(FileImageRepository, ABrokenFileIsDeletedAndThenMissing)
{
    const QString path = DataFolder::PersistentPath(u"a.png"_s);
    // Each call is a load of its own. The first finds the broken file and deletes it, so the
    // second reports it as missing.
    const auto message = [] {
        return ExceptionMessage(Await(FailureOf(PlayerIconFileRepository(u"a.png"_s).LoadAsync())));
    };
    const ConsoleSpy console;

    // Besides empty, foreign and cut-off data there is an intact BMP: a picture in a format that
    // is not accepted counts as broken too.
    for (const QByteArray& contents :
         {QByteArray(), QByteArray("<html>"), Encoded(PlainPicture(Qt::red)).chopped(40),
          Encoded(PlainPicture(Qt::red), "BMP"), TextureExtensions::BogusPng()}) {
        Files::Write(path, contents);
        EXPECT_EQ(message(), u"We found texture in %1. but it was broken."_s.arg(path));
        EXPECT_EQ(message(), path + " not found."_L1);
    }
    EXPECT_EQ(console.Messages(LogType::Error), QStringList());
}

TEST(FileImageRepository, ACancelledLoadKeepsTheFile)
{
    Files::Write(DataFolder::PersistentPath(u"a.png"_s), Encoded(PlainPicture(Qt::red)));
    const ConsoleSpy console;
    std::stop_source stop;

    const auto load = PlayerIconFileRepository(u"a.png"_s).LoadAsync(stop.get_token());
    stop.request_stop();

    // A finished task keeps its failure, so the same load can be awaited again below for its
    // message.
    EXPECT_THROW(Await(load), OperationCanceled);
    EXPECT_EQ(ExceptionMessage(Await(FailureOf(load))), "Load texture was canceled."_L1);
    EXPECT_EQ(console.Messages(LogType::Warning).filter(u"Texture load failed. cause canceled."_s).size(), 1);
    // A cancelled load must not be mistaken for a broken file, which would be deleted.
    EXPECT_NO_THROW(Await(PlayerIconFileRepository(u"a.png"_s).LoadAsync()));
}

TEST(FileImageRepository, ASaveIntoAnUnwritableFolderOnlyWarns)
{
    // The folder has to go first, since a file cannot be written where a folder stands. With a
    // file in its place, nothing can be created beneath that path.
    QDir(DataFolder::Persistent()).removeRecursively();
    Files::Write(DataFolder::Persistent(), "a file where the folder belongs");
    const ConsoleSpy console;

    // The caller has already moved on when the write fails, so the failure shows up as a warning
    // and not as an exception.
    PlayerIconFileRepository(u"a.png"_s).SaveAsync("0123456789");
    FinishSaves();

    EXPECT_EQ(console.Messages().size(), 1);
    EXPECT_EQ(console.Messages(LogType::Warning).filter(u"Save file failed. cause "_s).size(), 1);
}

TEST(FileImageRepository, DecodingTakesNoneOfTheMainThreadsTime)
{
    const auto threadTime = [] {
        timespec time{};
        // Counts the processor time of the calling thread alone, so work done on another thread
        // does not show in it.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    const QByteArray large = Encoded(PlainPicture(Qt::red, {5000, 5000}));
    Files::Write(DataFolder::PersistentPath(u"large.png"_s), large);

    const auto start = threadTime();
    ASSERT_EQ(storage::DecodeTexture(large, {}).width(), 5000);
    const auto decoded = threadTime();
    ASSERT_EQ(Await(PlayerIconFileRepository(u"large.png"_s).LoadAsync()).width(), 5000);

    // The direct decode above is the yardstick. If it took 80 ms, the load may cost this thread
    // less than 40 ms. The picture is large so that decoding outweighs the other costs of a load.
    EXPECT_LT((threadTime() - decoded).count(), (decoded - start).count() / 2);
}

TEST(DecodeTexture, APictureLargerThanItsFrameIsReadAtTheLeastSizeThatCoversIt)
{
    // Each case is picture, frame and result. The larger of the two ratios decides: 400x200 for
    // 50x50 gives 1/8 and 1/4, hence 100x50. For 500x10 the larger ratio is 1.25, and since
    // pictures are never enlarged the size stays. An unset frame also leaves it alone.
    const std::vector<std::tuple<QSize, QSize, QSize>> cases{
        {{400, 200}, {50, 50}, {100, 50}},   {{400, 200}, {}, {400, 200}},    {{40, 20}, {50, 50}, {40, 20}},
        {{400, 200}, {500, 10}, {400, 200}}, {{1000, 10}, {10, 1}, {100, 1}}, {{}, {10, 10}, {}},
    };
    for (const auto& [picture, frame, covering] : cases) {
        EXPECT_EQ(storage::CoveringSize(picture, frame), covering) << picture.width() << " " << frame.width();
    }

    for (const char* format : {"PNG", "JPEG"}) {
        const QImage decoded =
            storage::DecodeTexture(Encoded(PlainPicture(Qt::red, {400, 200}), format), u"a"_s, {50, 50});
        EXPECT_EQ(decoded.size(), QSize(100, 50)) << format;
        EXPECT_EQ(storage::TextureName(decoded), "a"_L1);
        // Not compared with pure red, because JPEG does not keep colours exactly.
        EXPECT_GT(decoded.pixelColor(50, 25).red(), 240) << format;
    }

    Files::Write(DataFolder::PersistentPath(u"a.png"_s), Encoded(PlainPicture(Qt::red)));
    // The 24x16 picture is scaled by 6/16 to 9x6. The reduction applies to the loaded image alone;
    // the file keeps its full size.
    EXPECT_EQ(Await(PlayerIconFileRepository(u"a.png"_s, {6, 6}).LoadAsync()).size(), QSize(9, 6));
    EXPECT_EQ(Files::Read(DataFolder::PersistentPath(u"a.png"_s)), Encoded(PlainPicture(Qt::red)));
}

TEST(WebImageRepository, ADownloadIsNamedAfterItsHost)
{
    const Sandbox sandbox;
    const QUrl url = sandbox.PutFile(u"a.png"_s, Encoded(PlainPicture(Qt::green)));

    const QImage picture = Await(WebImageRepository(url.toString()).LoadAsync());

    EXPECT_EQ(picture.pixelColor(3, 3), QColor(Qt::green));
    EXPECT_EQ(storage::TextureName(picture), url.host());
}

TEST(WebImageRepository, AnAnswerThatIsNoPictureFailsWithTheReasonAsItsCause)
{
    const Sandbox sandbox;
    const QString url = sandbox.PutFile(u"a.png"_s, "").toString();
    // Nine bytes fail on size, while ten pass that check and fail as a picture. Status 304 is no
    // HTTP error but is still refused, since it brings no new body.
    const std::vector<std::tuple<QByteArray, int, QString>> cases{
        {"123456789", 200, u"Download texture failed. too small."_s},
        {"1234567890", 200, u"Download texture failed. Texture is Bogus."_s},
        {"", 304,
         u"Download texture failed. cause => \n msg:HTTP 304 \n BroltWebRequestResult:UnexpectedStatus\n httpCode:304"_s},
    };

    for (const auto& [body, status, reason] : cases) {
        sandbox.Answer(u"FileDownload"_s, body, status);
        const ConsoleSpy console;
        const std::exception_ptr failure = Await(FailureOf(WebImageRepository(url).LoadAsync()));

        // The outer message is the same in each case; the actual reason has to be taken from
        // Cause().
        EXPECT_EQ(ExceptionMessage(failure), "DownloadTextureFailed"_L1);
        EXPECT_EQ(ExceptionMessage(Require(ExceptionAs<DownloadTextureFailed>(failure)).Cause()), reason);
        EXPECT_TRUE(console.Text().contains("Texture load failed. cause "_L1 + reason));
    }
}

TEST(WebImageRepository, AMissingPictureAndACancellationAreNotLogged)
{
    const Sandbox sandbox;
    // The added x asks for a.pngx, which was never put there, so the sandbox answers 404.
    WebImageRepository missing(sandbox.PutFile(u"a.png"_s, "").toString() + u'x');
    const ConsoleSpy console;

    const auto load = missing.LoadAsync();
    EXPECT_THROW(Await(load), DownloadTextureFailed);
    EXPECT_EQ(
        ExceptionMessage(Await(FailureOf(load))),
        "Texture load failed. cause HTTP 404 \nBroltWebRequestError:HTTP 404\nBroltWebRequestStatus:ProtocolError\n HttpStatusCode: 404"_L1);

    std::stop_source stop;
    const auto cancelled = missing.LoadAsync(stop.get_token());
    stop.request_stop();
    EXPECT_THROW(Await(cancelled), OperationCanceled);
    EXPECT_EQ(console.Messages(), QStringList());
}

TEST(WebImageRepository, HeldPicturesLeaveConnectionsToTheServiceAndEachEndsAfterItsTimeOut)
{
    const Sandbox sandbox;
    const QString url = sandbox.PutFile(u"a.png"_s, Encoded(PlainPicture(Qt::green))).toString();
    const QString pictures = u"FileDownload"_s;
    constexpr int AtOnce = storage::Downloads::AtOnce;
    sandbox.Hold(pictures);
    std::vector<Task<QImage>> loads;
    // Enough for two full rounds of turns plus two more: the first round times out, the rest are
    // served after Release.
    for (int load = 0; load < 2 * AtOnce + 2; ++load)
        loads.push_back(WebImageRepository(url).LoadAsync());

    // The pictures hold all their turns at this point. An answer shows that they do not use up the
    // connections that requests to the service need.
    const HttpResponse answer = Await(Http::SendAsync({.Method = HttpMethod::Post,
                                                       .Url = BuildSettings::Current().ApiUrl,
                                                       .Headers = {{"Content-Type", "application/json"}},
                                                       .Body = R"({"query": "{ __typename }"})"}));
    EXPECT_EQ(answer.Status, 200) << "The service answers while the pictures are held.";
    EXPECT_EQ(sandbox.CountReceived(pictures), AtOnce);
    std::stop_source stop;
    // This load is still queued when it is stopped. It has to end at once, without waiting for a
    // turn, and must never reach the sandbox.
    const auto cancelled = WebImageRepository(url).LoadAsync(stop.get_token());
    stop.request_stop();
    EXPECT_THROW(Await(cancelled), OperationCanceled) << "Also while it waits its turn.";

    AdvanceClock(WebImageRepository::DownloadTimeout - 1ms);
    EXPECT_FALSE(loads[0].IsDone());
    AdvanceClock(1ms);
    WaitUntil([&] { return std::ranges::all_of(loads | std::views::take(AtOnce), &Task<QImage>::IsDone); });
    EXPECT_EQ(ExceptionMessage(Await(FailureOf(loads[0]))),
              "Texture load failed. cause Request timeout \nBroltWebRequestError:Request timeout\n"
              "BroltWebRequestStatus:ConnectionError\n HttpStatusCode: 0"_L1);
    // The timed-out loads give their turns back, which lets the next round send its requests.
    WaitUntil([&] { return sandbox.CountReceived(pictures) == 2 * AtOnce; });
    // Their time runs from their turn and not from LoadAsync. Otherwise they would have ended
    // together with the first round.
    EXPECT_FALSE(loads[AtOnce].IsDone()) << "The next ones count their own time.";

    sandbox.Release();
    for (std::size_t load = AtOnce; load < loads.size(); ++load)
        EXPECT_EQ(Await(loads[load]).pixelColor(3, 3), QColor(Qt::green)) << load;
    EXPECT_EQ(sandbox.CountReceived(pictures), std::ssize(loads)) << "The cancelled one took no turn.";
}

TEST(WebImageRepository, OnlyWebAddressesAreFetched)
{
    // An empty text, a relative path and an address that does not parse are refused by the
    // constructor, before any load.
    for (const QString& url : {QString(), u"icons/a.png"_s, u"https://[broken/a.png"_s})
        EXPECT_THROW(WebImageRepository{url}, application::InvalidURL) << url;

    const QString local = DataFolder::PersistentPath(u"private.png"_s);
    Files::Write(local, Encoded(PlainPicture(Qt::red)));
    // A file address gets past the constructor. The picture behind it is real, so the failure
    // comes from the kind of address and not from a missing file.
    WebImageRepository source(QUrl::fromLocalFile(local).toString());
    EXPECT_THROW(Await(source.LoadAsync()), DownloadTextureFailed);
    EXPECT_THROW(source.SaveAsync({}), NotImplemented);
}

TEST(VaultixImageRepository, AnAssetIsDecodedOnceAndShared)
{
    storage::VaultixImageRepository source(u"customize/thumbnail/bg/default_01"_s);

    const QImage picture = Await(source.LoadAsync());

    EXPECT_EQ(picture.size(), QSize(240, 240));
    // Copies of a QImage share their cacheKey and a newly decoded one gets its own, so equal keys
    // mean that the asset was not decoded twice.
    EXPECT_EQ(Await(source.LoadAsync()).cacheKey(), picture.cacheKey());
    EXPECT_THROW(source.SaveAsync({}), NotSupported);
    EXPECT_THROW(Await(storage::VaultixImageRepository(u"customize/none"_s).LoadAsync()), FileNotFound);
}

} // namespace
} // namespace kemu::test
