/*
 * Sends operations through GraphQLRequester to a sandbox server and checks both sides: what the
 * server received, and what the caller gets back as a record or an exception. The fixture's
 * helpers start the calls, and tests either await them or take the exception out with FailureOf.
 * Answers are set on the sandbox by operation name before a call is posted. Time-outs run on a
 * clock that the tests move by hand, so a call must have reached the server before the clock is
 * advanced. The last tests check the multipart form and the text of dates without a server.
 */
#include "graphql/GraphQLRequester.h"

#include "FailureOf.h"
#include "graphql/APIName.h"
#include "graphql/Exceptions.h"
#include "graphql/MultipartForm.h"
#include "platform/Assets.h"
#include "platform/BuildSettings.h"
#include "platform/Checked.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/WallClock.h"
#include "support/graphql/Sandbox.h"
#include "support/graphql/VersionResponse.h"

#include <QTcpServer>
#include <QTemporaryDir>

namespace kemu::graphql {
namespace {

using test::AdvanceClock;
using test::Await;
using test::VersionResponse;
using testing::HasSubstr;
using testing::Not;

const QString Operation = u"KemuPlayerAppVersion"_s;

Json Variables()
{
    // The ö puts a character outside ASCII into the request, so that its encoding is checked along
    // with its shape.
    return {{"input", {{"version", "1.0.ö"}, {"platform", "ios"}}}};
}

class GraphQLRequesterTest : public testing::Test
{
protected:
    static GraphQLRequester Requester() { return GraphQLRequester(BuildSettings::Current().ApiUrl); }

    static Task<VersionResponse> Post(Json variables = Variables(), QString authToken = {})
    {
        return Requester().PostAsync<VersionResponse>(APIName::AppVersionCheck, std::move(variables),
                                                      std::move(authToken), 6000);
    }

    static Task<VersionResponse> PostFiles(std::vector<UploadGroup> files)
    {
        return Requester().PostWithFilesAsync<VersionResponse>(APIName::AppVersionCheck, Variables(),
                                                               u"a-token"_s, 6000, {}, std::move(files));
    }

    /// A call that has reached the server and gets no answer.
    Task<VersionResponse> PostUnanswered(std::uint32_t timeoutMilliSec)
    {
        // Holding must come before posting, or the server could answer before the test has moved
        // the clock.
        sandbox.Hold(Operation);
        auto call = Requester().PostAsync<VersionResponse>(APIName::AppVersionCheck, Variables(), {},
                                                           timeoutMilliSec, stop.get_token());
        // Returns once the request has arrived, so that the time-out or the cancellation meets a
        // call already under way.
        test::WaitUntil([this] { return sandbox.CountReceived() == 1; });
        return call;
    }

    /// On every road, success and failure alike, nothing reaches the log that could hold a secret.
    void TearDown() override { EXPECT_EQ(test::ConsoleText(), QString()); }

    // Inside the fixture this name hides the free function, which is why the call below is
    // qualified with test::.
    template <typename E>
    static E FailureOf(const Task<VersionResponse>& call)
    {
        return test::FailureOf<E>([&call] { Await(call); });
    }

    test::Sandbox sandbox;
    std::stop_source stop;
};

TEST_F(GraphQLRequesterTest, PostsNameDocumentAndVariablesAndReadsTheAnswer)
{
    sandbox.Control(u"setVersionStatus"_s, {{"status", "OutDated"}});

    const VersionResponse response = Await(Post(Variables(), u"a-token"_s));

    EXPECT_EQ(Require(response.Version).status, GraphQLTypes::AppVersionStatus::OutDated);
    const Json request = sandbox.Received().at(0);
    const Json body = {{"operationName", Operation},
                       {"query", Assets::ReadText(u"GraphQL/Query/"_s + Operation)},
                       {"variables", Variables()}};
    // The body is compared as text, so the order of its three keys counts as well as their values.
    EXPECT_EQ(request.at("body"), body.dump());
    EXPECT_EQ(request.at("headers").at("content-type"), "application/json");
    EXPECT_EQ(request.at("headers").at("authorization"), "Bearer a-token");
}

TEST_F(GraphQLRequesterTest, WithoutTokenOrVariablesSendsNoAuthorizationAndNull)
{
    sandbox.AnswerData(Operation, Json::object());

    // An empty token counts as no token: the header is left out and not sent as a bare "Bearer ".
    // An empty data object is still a valid answer, whose record has a null Version.
    EXPECT_EQ(Await(Post(Json(), u""_s)).Version, nullptr);

    const Json request = sandbox.Received().at(0);
    EXPECT_FALSE(request.at("headers").contains("authorization"));
    EXPECT_THAT(request.at("body").get<std::string>(), testing::EndsWith(R"(,"variables":null})"));
}

TEST_F(GraphQLRequesterTest, AHundredOperationsShareOneConnection)
{
    for (int i = 0; i < 100; ++i)
        Await(Post());

    EXPECT_EQ(sandbox.CountConnections(), 1);
}

TEST_F(GraphQLRequesterTest, AnErrorAnswerCarriesItsCode)
{
    sandbox.Fail(Operation, u"KemuPlayerAppVersionNotFound"_s);

    EXPECT_EQ(FailureOf<GraphQLError>(Post()).Response.FirstErrorCode(),
              ErrorCode::KemuPlayerAppVersionNotFound);
}

TEST_F(GraphQLRequesterTest, HostileAnswersFailCleanly)
{
    // Replaces the operation's answer and posts at once. Each returned call must be awaited before
    // the next answer is set.
    const auto answered = [this](const QByteArray& body) {
        sandbox.Answer(Operation, body);
        return Post();
    };
    // With 100,000 levels, a parser that calls itself for each level could run out of stack, so
    // the answer has to be refused as invalid JSON instead.
    const QByteArray nested = QByteArray(100'000, '[') + QByteArray(100'000, ']');

    EXPECT_THROW(Await(answered(R"({"data": {"kemu_player_app_)")), InvalidJson);
    EXPECT_THROW(Await(answered(R"({"data": {"x": )" + nested + "}}")), InvalidJson);
    EXPECT_THROW(Await(answered("{\"data\": {\"x\": \"\xff\xfe\"}}")), InvalidJson);
    // This is valid JSON of the wrong shape, a number in place of a record, so the failure comes
    // from reading the record and not from parsing.
    EXPECT_THROW(Await(answered(R"({"data": {"kemu_player_app_version": 1}})")), JsonReadError);
    EXPECT_THROW(Await(answered(R"({"data": null})")), InvalidGraphQLResponseFormat);
    // An empty error list still makes the answer a GraphQLError; it is asking for its first code
    // that then fails.
    EXPECT_THROW(FailureOf<GraphQLError>(answered(R"({"errors": []})")).Response.FirstErrorCode(),
                 NoServerErrorCode);
}

TEST_F(GraphQLRequesterTest, AnAnswerLargeEnoughToBeParsedAsideIsReadAndRefusedAsAnyOther)
{
    const auto answered = [this](const QByteArray& start) {
        // Adds 400,000 bytes of padding to make the answer large, then closes the string and two
        // objects. The start must therefore leave exactly two objects open and end where another
        // key may follow.
        sandbox.Answer(Operation, start + R"("padding": ")" + QByteArray(400'000, 'x') + R"("}})");
        return Post();
    };

    EXPECT_EQ(
        Require(Await(answered(R"({"data": {"kemu_player_app_version": {"status": "OutDated"}, )")).Version)
            .status,
        GraphQLTypes::AppVersionStatus::OutDated);
    // The errors come before the data here, and the padding lands in the data object, so a large
    // answer must let errors win just as a small one does.
    EXPECT_EQ(FailureOf<GraphQLError>(answered(R"({"errors": [{"message": "m", "extensions": {"code": )"
                                               R"("KemuPlayerAppVersionNotFound"}}], "data": {)"))
                  .Response.FirstErrorCode(),
              ErrorCode::KemuPlayerAppVersionNotFound);
    EXPECT_THROW(Await(answered(R"({"data": {"kemu_player_app_version": 1, )")), JsonReadError);
    EXPECT_THROW(Await(answered(R"({"data": {"x": "\xff", )")), InvalidJson);
}

TEST_F(GraphQLRequesterTest, AnErrorStatusIsABrokenConnectionWhateverItsBodySays)
{
    // The body looks like a GraphQL error and holds a %1. With status 500 it is not read as
    // GraphQL, and the placeholder has to reach the message unchanged.
    sandbox.Answer(Operation, R"({"errors":"%1"})", 500);
    const auto failure = FailureOf<NetworkConnectionWasBroken>(Post());
    EXPECT_EQ(failure.Message(), u"Code:500, Message:HTTP 500\n{\"errors\":\"%1\"}, Error:HTTP 500"_s);
    EXPECT_NE(ExceptionAs<kemu::HttpError>(failure.Cause()), nullptr);

    // A body of nothing but white space is left out, so the message has no empty line after the
    // status.
    sandbox.Answer(Operation, " \n", 401);
    EXPECT_EQ(FailureOf<NetworkConnectionWasBroken>(Post()).Message(),
              u"Code:401, Message:HTTP 401, Error:HTTP 401"_s);
}

TEST_F(GraphQLRequesterTest, AFailureMessageHoldsNoSecretThatTheServerEchoed)
{
    // The quote and the backslash in the password are escaped in JSON, so its text in the echo
    // differs from the value that was passed in.
    const Json variables = {{"input", {{"name", "hunter"}, {"password", "hunter\"2\\quoted"}}}};
    // The variables are echoed twice: inside a string, where the escapes are escaped once more,
    // and as a plain object. Both forms must be removed.
    const Json echo = {{"message", "Got invalid value " + variables.dump() + " from Bearer a-token"},
                       {"variables", variables}};
    sandbox.Answer(Operation, ToJsonText(echo), 400);

    const auto failure = FailureOf<NetworkConnectionWasBroken>(Post(variables, u"a-token"_s));

    EXPECT_THAT(failure.what(), HasSubstr("Got invalid value"));
    // "quoted" is the tail of the password after its last escape; it would remain if removal
    // stopped at an escaped character. The name is hidden too, not just the password.
    for (const char* secret : {"hunter", "quoted", "a-token"})
        EXPECT_THAT(failure.what(), Not(HasSubstr(secret)));
}

TEST_F(GraphQLRequesterTest, AConnectionCutInTheBodyIsBrokenAndNotRetried)
{
    sandbox.Cut(Operation);

    EXPECT_THROW(Await(Post()), NetworkConnectionWasBroken);
    // One received request shows that the call was not sent a second time after the cut.
    EXPECT_EQ(sandbox.CountReceived(), 1);
}

TEST_F(GraphQLRequesterTest, AnUntrustedServerIsSentNothing)
{
    // Without the certificate the TLS handshake fails, which comes before any HTTP is sent, so
    // neither the token nor the variables leave the client.
    BuildSettings::Current().TrustedCertificate.clear();

    EXPECT_THAT(FailureOf<NetworkConnectionWasBroken>(Post()).what(),
                testing::StartsWith("Code:0, Message:SslHandshakeFailedError"));
    EXPECT_EQ(sandbox.CountReceived(), 0);
}

TEST_F(GraphQLRequesterTest, AServerThatIsNotThereIsABrokenConnectionThatNamesNoAddress)
{
    // Listening and closing again yields a port number on which nobody answers.
    QTcpServer gone;
    ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
    QUrl url = BuildSettings::Current().ApiUrl;
    url.setPort(gone.serverPort());
    gone.close();

    const auto failure = FailureOf<NetworkConnectionWasBroken>(
        GraphQLRequester(url).PostAsync<VersionResponse>(APIName::AppVersionCheck, Variables(), {}, 6000));

    EXPECT_THAT(failure.what(), testing::StartsWith("Code:0, Message:"));
    // The host and the port are looked for separately, so a message that names just one of them
    // fails as well.
    for (const QString& address : {url.host(), QString::number(url.port())})
        EXPECT_THAT(failure.what(), Not(HasSubstr(address.toStdString())));
}

TEST_F(GraphQLRequesterTest, TimesOutAfterItsFrameTime)
{
    const auto call = PostUnanswered(6000);

    // The limit is met to the millisecond: at 5999 the call is still waiting, and at 6000 it
    // fails.
    AdvanceClock(5999ms);
    EXPECT_FALSE(call.IsDone());
    AdvanceClock(1ms);
    EXPECT_EQ(FailureOf<RequestWasTimeout>(call).Message(), u"KemuPlayerAppVersion was timeout."_s);
}

TEST_F(GraphQLRequesterTest, WithoutATimeOutWaitsUntilCancelled)
{
    const auto call = PostUnanswered(0);

    // A time-out of 0 means no limit, so an hour changes nothing and the stop request alone ends
    // the call.
    AdvanceClock(1h);
    EXPECT_FALSE(call.IsDone());
    stop.request_stop();
    EXPECT_EQ(FailureOf<RequestWasCanceled>(call).Message(), u"KemuPlayerAppVersion was canceled."_s);
}

TEST_F(GraphQLRequesterTest, ATimeOutBeatsACancellationInTheSameFrame)
{
    const auto call = PostUnanswered(6000);

    stop.request_stop();
    // One single step covers the whole 6000 ms, so that the time-out falls due in the same frame
    // in which the stop request is seen.
    FrameClock::Instance().Advance(6000ms);

    EXPECT_THROW(Await(call), RequestWasTimeout);
}

TEST_F(GraphQLRequesterTest, ACancelledCallLoadsItsDocumentButSendsNothing)
{
    // Stopped before the call is made, so neither call below gets as far as sending.
    stop.request_stop();
    const auto post = [this](API api) {
        return Requester().PostAsync<VersionResponse>(api, Variables(), {}, 6000, stop.get_token());
    };

    EXPECT_THROW(Await(post(APIName::AppVersionCheck)), RequestWasCanceled);
    // The missing document is reported although the call is already cancelled, so loading comes
    // before the check for cancellation.
    EXPECT_THROW(Await(post(APIName::SignOut)), LoadQueryAssetFailed);
    EXPECT_EQ(sandbox.CountReceived(), 0);
}

TEST_F(GraphQLRequesterTest, UploadsFilesInAFormThatTheServerCanRead)
{
    const QTemporaryDir folder;
    // The length is given because the bytes contain a zero, at which a plain C string would end.
    // The line break with two dashes imitates the start of a delimiter, and the bytes are not
    // valid UTF-8.
    const QByteArray bytes("\x89PNG\r\n--\0\xff", 10);
    const auto file = [&](const QString& key, const QString& name) {
        Files::Write(folder.filePath(name), bytes);
        return UploadFile{key, folder.filePath(name)};
    };
    // A quote and a line break in a file name would end the name or the header line if they were
    // written as they are. The server must read back this exact name.
    const QString oddName = u"a\"; name=\"map\r\n.txt"_s;

    // A group's position becomes its field name. The empty group in the middle sends no part but
    // keeps its number, so the log file is in field 2 and not in field 1.
    Await(PostFiles(
        {{file(u"icon"_s, u"的.png"_s), file(u"cover"_s, u"b.PNG"_s)}, {}, {file(u"log"_s, oddName)}}));

    const auto part = [&](const char* field, const QString& name, const char* contentType) -> Json {
        return {{"field", field},
                {"name", name},
                {"contentType", contentType},
                {"base64", bytes.toBase64().toStdString()}};
    };
    const Json request = sandbox.Received().at(0);
    EXPECT_EQ(request.at("files"),
              Json::array({part("0", u"的.png"_s, "image/png"), part("0", u"b.PNG"_s, "text/plain"),
                           part("2", oddName, "text/plain")}));
    EXPECT_EQ(request.at("map").dump(), R"({"0":["variables.input.cover"],"2":["variables.input.log"]})");
    EXPECT_EQ(request.at("variables"), Variables());
    EXPECT_EQ(request.at("bearer"), "a-token");
}

TEST_F(GraphQLRequesterTest, AnUnreadableFileFailsBeforeAnythingIsSent)
{
    // Files are read before the request goes out, so a missing one costs no half-finished upload.
    EXPECT_THROW(Await(PostFiles({{{u"icon"_s, u"/nowhere/icon.png"_s}}})), FileNotFound);
    EXPECT_EQ(sandbox.CountReceived(), 0);
}

TEST(MultipartForm, EndsAtItsOneClosingDelimiterAndHasABoundaryOfItsOwn)
{
    MultipartForm form;
    form.AddPart(u"map"_s, "application/json", "{}");
    // The boundary is random, so it is taken from the end of the content type and replaced by B to
    // make the body comparable.
    const QByteArray boundary = form.ContentType().last(40);

    EXPECT_THAT(form.ContentType().toStdString(),
                testing::MatchesRegex("multipart/form-data; charset=utf-8; boundary=[A-Za-z0-9]{40}"));
    EXPECT_EQ(form.Body().replace(boundary, "B"),
              "\r\n--B\r\nContent-Disposition: form-data; name=\"map\"\r\n"
              "Content-Type: application/json\r\n\r\n{}\r\n--B--\r\n");
    EXPECT_NE(MultipartForm().ContentType(), form.ContentType());
}

TEST(Variables, ADateTimeKeepsItsKind)
{
    // An offset of three and a half hours shows that minutes are written too, not just whole
    // hours.
    WallClock::SetZone(QTimeZone("America/St_Johns"));
    const DateTime time(2024, 1, 2, 3, 4, 50);

    EXPECT_EQ(Json(time), "2024-01-02T03:04:50");
    // Trailing zeros of the fraction are dropped: 20 ms is .020 and is written as .02. A time
    // without a fraction gets no point.
    EXPECT_EQ(Json(time.Add(20ms).WithKind(DateTimeKind::Utc)), "2024-01-02T03:04:50.02Z");
    // Changing the kind does not shift the clock time. It stays 03:04:50 and gains the offset of
    // the zone, while the unspecified kind above has no suffix.
    EXPECT_EQ(Json(time.WithKind(DateTimeKind::Local)), "2024-01-02T03:04:50-03:30");
}

} // namespace
} // namespace kemu::graphql
