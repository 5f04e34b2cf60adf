/*
 * Tests how application errors name themselves, how a GraphQL error answer is turned into one of
 * them, and how many attempts a retry policy allows. The first two tests walk tables of inputs and
 * expected names. The last one runs RequestUseCase on a request that fails at each attempt and
 * reads the number of attempts from the tokens that the request noted.
 */
#include "application/Errors.h"

#include "application/RequestUseCase.h"
#include "graphql/Exceptions.h"
#include "platform/Checked.h"
#include "platform/SettingsStore.h"
#include "requests/GraphQLErrorCodeMapper.h"
#include "storage/PpUserSessionRepository.h"
#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

using namespace application;

/// A request that breaks the connection every time, and notes the token of each attempt.
struct Unreachable final : RequestBase<int>
{
    explicit Unreachable(bool needsToken) : NeedsToken(needsToken) {}

    bool IsNeedAuthentication() const override { return NeedsToken; }
    Task<int> ExecuteAsync(std::stop_token /*token*/) override
    {
        // Noted before the throw, so the length of the list is the number of attempts, including
        // failed ones.
        Tokens << AccessToken().Token;
        throw NetworkConnectionWasBroken();
        // Never reached, but a co_return is what makes this body a coroutine, so the exception
        // arises in the task and not in a plain function call.
        co_return 0;
    }
    Json args() const override { return {}; }
    Task<int> CallAPIAction(std::stop_token /*token*/) override { co_return 0; }

    bool NeedsToken;
    QStringList Tokens;
};

TEST(ApplicationErrors, NameThemselvesUnlessToldOtherwiseAndKeepTheirCause)
{
    const auto cause = std::make_exception_ptr(Exception(u"inner"_s));
    EXPECT_EQ(ChatRoomNotFound().Message(), u"ChatRoomNotFound"_s);
    EXPECT_FALSE(ChatRoomNotFound().Cause());
    EXPECT_EQ(ChatRoomNotFound(cause).Message(), u"ChatRoomNotFound"_s);
    EXPECT_EQ(ChatRoomNotFound(cause).Cause(), cause);
    EXPECT_EQ(ChatRoomNotFound(u"told"_s).Message(), u"told"_s);
    // Unlike ChatRoomNotFound, this error has no message of its own when none is given.
    EXPECT_TRUE(UploadFileFailed().Message().isEmpty());

    // Each row holds an error, its default message and its localization key. The key can differ
    // from the name: RefreshTokenExpired shows the text of UnAuthorized.
    const std::vector<std::tuple<std::exception_ptr, const char*, const char*>> cases{
        {std::make_exception_ptr(KemuIDWasDuplicated()), "KemuIDWasDuplicated", "DuplicatedKemuID"},
        {std::make_exception_ptr(PurchasedButFailedAddKemuCoin()), "PurchasedButFailedAddKemuCoin",
         "KemuCoinAddFailed"},
        {std::make_exception_ptr(BroltServiceInitializationError()), "BroltServiceInitializationError",
         "BroltServiceInitializationError"},
        {std::make_exception_ptr(EntryPlayersReachesMax()), "EntryPlayersReachesMax",
         "EntryPlayersReachedMax"},
        {std::make_exception_ptr(RefreshTokenExpired()), "RefreshTokenExpired", "UnAuthorized"},
        {std::make_exception_ptr(LoadCountryFailed()), "LoadCountryFailed", "SystemError"},
    };
    for (const auto& [error, message, key] : cases) {
        EXPECT_EQ(ExceptionMessage(error).toStdString(), message);
        EXPECT_EQ(Require(ExceptionAs<ApplicationError>(error)).ErrorMessageLocalizeKey().toStdString(), key);
    }
    EXPECT_FALSE(ExceptionAs<ApplicationError>(std::make_exception_ptr(NoDataFound())));
}

TEST(ErrorMapping, OnlyARefusedRefreshTokenPathMeansTheRefreshTokenExpired)
{
    // A mapped error can be returned or thrown, so the prefix "thrown " keeps the two outcomes
    // apart in the table.
    const auto mapped = [](const Json& errors) {
        const auto response = graphql::Read<graphql::GraphQLErrorResponse>(Json{{"errors", errors}});
        try {
            return ExceptionName(requests::GraphQLErrorCodeMapper::ToApplicationError(response, {}));
        } catch (...) {
            return u"thrown "_s + ExceptionName(std::current_exception());
        }
    };
    const auto error = [](const char* path, const char* code) {
        return Json{{"message", "refused"}, {"path", Json::array({path})}, {"extensions", {{"code", code}}}};
    };
    // The path has to match refresh_token exactly: another case or a longer name is mapped by its
    // code alone. A refused refresh token wins even as the second error, while otherwise the first
    // error decides, as with PlayerNotFound before UserNotFound. An empty list has no code to map
    // and throws.
    const std::vector<std::pair<Json, const char*>> cases{
        {Json::array({error("refresh_token", "NotAuthorizedException")}), "thrown RefreshTokenExpired"},
        {Json::array({error("refresh_token", "CognitoError")}), "thrown RefreshTokenExpired"},
        {Json::array({error("refresh_token", "Unauthenticated")}), "UnAuthorized"},
        {Json::array({error("user", "Unauthenticated"), error("refresh_token", "CognitoError")}),
         "thrown RefreshTokenExpired"},
        {Json::array({error("Refresh_Token", "NotAuthorizedException")}), "InvalidPasswordError"},
        {Json::array({error("new_refresh_token", "CognitoError")}), "ServerError"},
        {Json::array({error("player", "PlayerNotFound"), error("user", "UserNotFound")}), "PlayerNotFound"},
        {Json::array(), "thrown NoServerErrorCode"},
    };
    for (const auto& [errors, name] : cases)
        EXPECT_EQ(mapped(errors).toStdString(), name) << errors.dump();
}

TEST(RetryPolicies, MakeAsManyAttemptsAsTheyHaveWaitsAndAtLeastOne)
{
    // The repository reads its access token from this setting, so "stored" is what an
    // authenticated attempt should note.
    SettingsStore::Instance().SetString(u"AccessToken"_s, u"stored"_s);
    const auto attemptsWith = [](std::optional<RetryPolicy> policy, bool needsToken) {
        const auto request = std::make_shared<Unreachable>(needsToken);
        const Task<int> run = RequestUseCase(request, storage::PpUserSessionRepository::Create())
                                  .RequestAsync(std::move(policy));
        // The waits are skipped on the test clock, so a policy of 5s costs no real time.
        EXPECT_THROW(AwaitSkippingWaits(run), NetworkConnectionWasBroken);
        return request->Tokens;
    };

    EXPECT_EQ(attemptsWith({}, true), QStringList(3, u"stored"_s));
    EXPECT_EQ(attemptsWith(RetryPolicy({}), true).size(), 1);
    // One wait gives one attempt, just as no waits do. The single null string is the token of a
    // request that needs no authentication.
    EXPECT_EQ(attemptsWith(RetryPolicy({5s}), false), QStringList(QString()));
    EXPECT_FALSE(FrameClock::Instance().NextDueIn()) << "nothing waits";

    try {
        // The default policy has three intervals, numbered 0 to 2, so 3 is the first index out of
        // range.
        RetryPolicy::Default().Interval(3);
        FAIL();
    } catch (const ArgumentOutOfRange& error) {
        EXPECT_EQ(error.Message(), u"Retry intervals 3 counts. but you specify 3"_s);
    }
}

} // namespace
} // namespace kemu::test
