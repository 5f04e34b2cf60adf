/*
 * Runs the upload requests against the sandbox, then reads back what the sandbox received and
 * stored. An upload goes in two steps: a call that asks for upload addresses, then a Put to the
 * address. The fixture writes the report file that the log tests send, and the tests tell a stop
 * in the first step from one in the second by counting the calls under each operation name. Those
 * counts run on through a test, so a later check includes the calls of the earlier ones.
 */
#include "application/Errors.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "requests/uploads/HttpRequestUtils.h"
#include "requests/uploads/LogSend.h"
#include "requests/uploads/UploadImageRequest.h"
#include "requests/uploads/UploadOriginalBackgroundRequest.h"
#include "support/platform/Pictures.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {
namespace {

using application::SystemError;
using requests::LogSend;

const QString Put = u"FileUpload"_s;
const QString AskForBackground = u"GenerateUploadUrlForGameBackground"_s;
const QString AskForLog = u"GenerateUploadLogFileUrl"_s;

class Uploads : public SignedIn
{
protected:
    // The report member is initialized before this body runs, so its path is already set when the
    // file is written.
    Uploads() { Files::Write(report, "the report"); }

    // Gives an empty array when the sandbox holds nothing under the key, so an empty result can
    // also mean a file without content. The bytes travel as base64 inside the JSON answer.
    QByteArray StoredFile(const QString& key) const
    {
        const Json file = sandbox.Control(u"getFile"_s, {{"key", key}});
        return file.is_null() ? QByteArray()
                              : QByteArray::fromBase64(file.at("base64").get<QString>().toLatin1());
    }

    // The three pictures differ in colour, so a preview stored under the content's key would show
    // in its first pixel: green belongs to PreviewKey and blue to ContentKey. A null QImage as the
    // thumbnail stands for a picture that the player does not have.
    static requests::OriginalBackgroundKeys UploadBackground(const QImage& thumbnail = PlainPicture(Qt::red))
    {
        return Fetch<requests::UploadOriginalBackgroundRequest>(
            DemoAccount.MainPlayer155, domain::GameCode::StandardCR, thumbnail, PlainPicture(Qt::green),
            PlainPicture(Qt::blue));
    }

    // Returns the running task instead of awaiting it, so that a test can stop it through the
    // token while its Put is held.
    Task<bool> SendReport(std::stop_token token = {}) const
    {
        return requests::FetchAsync(std::make_shared<LogSend>(u"App"_s, 1001, 1, u"UserSent"_s, report),
                                    std::move(token));
    }

    const QString report = DataFolder::PersistentPath(u"log/app.log"_s);
};

TEST(HttpRequestUtils, TheContentTypeGoesByTheExactExtension)
{
    EXPECT_EQ(requests::HttpRequestUtils::GetContentType(u".jpeg"_s), "image/jpeg"_L1);
    // The extension is compared with its case: the capitals of .PNG match no known type and fall
    // back to the general one.
    EXPECT_EQ(requests::HttpRequestUtils::GetContentType(u".PNG"_s), "application/octet-stream"_L1);
}

TEST_F(Uploads, ABackgroundSendsOnlyThePicturesItHasAndNoBearerWithThem)
{
    const auto keys = UploadBackground(QImage());

    // Comparing the whole dump also catches an extra field, such as one for the missing thumbnail.
    EXPECT_EQ(sandbox.LastVariables(AskForBackground).dump(),
              R"({"input":{"playerId":1,"gameCode":"Cricket"}})");
    EXPECT_NE(keys.CustomizeItemId, 0);
    // A key comes back even for the thumbnail that was not sent, but nothing is stored under it.
    EXPECT_FALSE(keys.ThumbnailKey.isEmpty());
    EXPECT_TRUE(StoredFile(keys.ThumbnailKey).isEmpty());
    EXPECT_EQ(QImage::fromData(StoredFile(keys.PreviewKey)).pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(QImage::fromData(StoredFile(keys.ContentKey)).pixelColor(0, 0), QColor(Qt::blue));
    for (const Json& put : sandbox.Received(Put)) {
        EXPECT_EQ(put.at("headers").at("content-type"), "image/png");
        EXPECT_FALSE(put.at("headers").contains("authorization"));
    }
}

TEST_F(Uploads, AClubPictureIsStoredUnderItsOwnCategory)
{
    // The token is set by hand here, before the upload starts, because this request is called
    // directly and not through Fetch.
    const auto upload = std::make_shared<requests::UploadImageRequest>();
    upload->SetAccessToken(storage::PpUserSessionRepository().GetAccessToken());

    // The upload yields the storage key. The text of the report serves as the picture, which shows
    // that the bytes arrive unchanged.
    EXPECT_EQ(StoredFile(Await(upload->UploadClubImageAsync(report, {}))), "the report");
    EXPECT_EQ(sandbox.LastVariables(u"GenerateUploadUrl"_s)["input"]["uploadCategory"], "ClubImage");
}

TEST_F(Uploads, AnExpiredTokenIsRenewed)
{
    sandbox.ExpireAccessTokens();

    EXPECT_FALSE(StoredFile(UploadBackground().ContentKey).isEmpty());
    // Two calls: the first is refused for its expired token, the second follows the renewal.
    EXPECT_EQ(sandbox.CountReceived(AskForBackground), 2);
}

TEST_F(Uploads, AnyOtherFailureIsASystemErrorThatIsNotRetriedAndNamesNoAddress)
{
    // The beginning of an answer up to the value of its first address. Each row that uses it adds
    // the value and the closing braces, or leaves them out to give JSON that breaks off.
    const QByteArray places =
        R"({"data":{"get_presigned_url_for_player_upload_game_background":{"presignedUrlForIconImage":)";
    // Each row pairs a fault with the number of Puts seen by the end of its run. The first eight
    // fail before anything is sent, so the total stays 0. In the last one the addresses are
    // granted and the first Put is refused, which leaves the total at 1: the other pictures are
    // not sent after it.
    const std::vector<std::pair<std::function<void()>, int>> faultsAndPuts{
        {[&] { sandbox.Fail(AskForBackground, u"RDBError"_s); }, 0},
        {[&] { sandbox.DropAnswer(AskForBackground); }, 0},
        {[&] { sandbox.Answer(AskForBackground, R"({"errors":[]})"); }, 0},
        {[&] { sandbox.Answer(AskForBackground, places + "null}}}"); }, 0},
        {[&] { sandbox.Answer(AskForBackground, places + R"("http://127.0.0.1:1/a?signature=1"}}})"); }, 0},
        {[&] { sandbox.Answer(AskForBackground, places + R"("https://127.0.0.1:1/a?signature=1"}}})"); }, 0},
        {[&] { sandbox.Answer(AskForBackground, places + R"("https:\/\/127.0.0.1:1\/a?signature=1)"); }, 0},
        {[&] { sandbox.Answer(AskForBackground, places + R"("https://127.0.0.1:1/a?signature=1"}}})", 500); },
         0},
        {[&] { sandbox.Answer(Put, "Refused", 403); }, 1},
    };

    for (int runs = 1; const auto& [inject, puts] : faultsAndPuts) {
        SCOPED_TRACE(runs);
        inject();
        try {
            UploadBackground();
            ADD_FAILURE() << "The upload succeeded.";
        } catch (const SystemError& failure) {
            // An inner exception could quote the address with its signature, so the check follows
            // the causes down until one is not an Exception.
            for (auto cause = failure.Cause(); const auto* link = ExceptionAs<Exception>(cause);
                 cause = link->Cause())
                EXPECT_FALSE(link->Message().contains("signature"_L1)) << link->Message();
        }
        // The total must equal the number of the run, for instance 3 after the third row. A retry
        // in any run would push it higher.
        EXPECT_EQ(sandbox.CountReceived(AskForBackground), runs++);
        EXPECT_EQ(sandbox.CountReceived(Put), puts);
    }
    EXPECT_FALSE(ConsoleText().contains("signature"_L1));
    EXPECT_TRUE(ConsoleText().contains("The upload address is not a secure one."_L1));
}

TEST_F(Uploads, AReportIsSentWithoutATokenUnderACleanedCode)
{
    const QString screenShot = DataFolder::PersistentPath(u"screen.jpg"_s);
    Files::Write(screenShot, "the screen");

    // In the error code the colon, the space and the slash each become a hyphen, so "a: b/" turns
    // into "a--b-". The Japanese letters, the digit and the signs _ . @ - stay as they are.
    EXPECT_TRUE(Fetch<LogSend>(u"App"_s, 1001, 1, u"a: b/エラー_9.@-"_s, report, screenShot));

    EXPECT_EQ(
        sandbox.LastVariables(AskForLog).at("input").dump(),
        R"({"appName":"App","errorCode":"a--b-エラー_9.@-","userId":1001,"playerId":1,"isToUploadScreenShot":true})");
    // The fixture is signed in, yet this call must not carry the session's token.
    EXPECT_FALSE(sandbox.Received(AskForLog).at(0).at("headers").contains("authorization"));
    // The log goes first and the screenshot second, so the indexes 0 and 1 below rest on that
    // order.
    const Json puts = sandbox.Received(Put);
    const auto logKey = puts.at(0).at("key").get<QString>();
    EXPECT_EQ(StoredFile(logKey), "the report");
    EXPECT_EQ(puts.at(0).at("headers").at("content-type"), "application/octet-stream");
    EXPECT_EQ(StoredFile(puts.at(1).at("key").get<QString>()), "the screen");
    EXPECT_TRUE(ConsoleText().contains("Upload logfile to "_L1 + logKey));
}

TEST_F(Uploads, AFailedReportIsLoggedAndLeavesTheSessionAlone)
{
    // In a background upload an expired token leads to a renewal. Here the same kind of refusal
    // must end the report, which the RefreshToken count at the end confirms.
    sandbox.Fail(AskForLog, u"Unauthenticated"_s);
    EXPECT_THROW(Await(SendReport()), SystemError);

    sandbox.Answer(Put, "Refused", 403);
    EXPECT_THROW(Await(SendReport()), SystemError);
    EXPECT_TRUE(ConsoleText().contains("Upload file failed: HTTP 403 file:"_L1 + report));

    sandbox.Hold(Put);
    std::stop_source stop;
    const auto cancelled = SendReport(stop.get_token());
    // One Put came from the refused report above, so the second is the one now held. Stopping
    // before it arrives would cancel the call for the address and not the file upload.
    WaitUntil([&] { return sandbox.CountReceived(Put) == 2; });
    stop.request_stop();
    EXPECT_THROW(Await(cancelled), SystemError);
    EXPECT_TRUE(ConsoleText().contains("File upload canceled."_L1));
    EXPECT_TRUE(ConsoleText().contains("UploadLogFile failed: Canceled."_L1));
    EXPECT_EQ(sandbox.CountReceived(u"RefreshToken"_s), 0);
}

} // namespace
} // namespace kemu::test
