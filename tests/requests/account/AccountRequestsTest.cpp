/*
 * Tests the account requests against the sandbox server: signing in and up, the version check,
 * passwords, changes of country and language, and deletion. Each test starts from the signed-in
 * demo account of its fixture and runs requests through Fetch, then looks at the result, at what
 * the server received, or at both. Several tests share one session object between requests, so the
 * order of the calls matters there.
 */
#include "application/Errors.h"
#include "domain/Exceptions.h"
#include "requests/account/AppVersionCheck.h"
#include "requests/account/CredentialRequests.h"
#include "requests/account/SignInRequests.h"
#include "requests/account/SignUpRequests.h"
#include "requests/account/UserRequests.h"
#include "storage/CSVCountriesRepository.h"
#include "support/requests/SignedIn.h"

namespace kemu::test {
namespace {

using namespace requests;
using AccountRequests = SignedIn;

TEST_F(AccountRequests, SigningInGivesTheAccountWithItsPlayersAndTokens)
{
    EXPECT_EQ(user->UserId, DemoAccount.UserId);
    EXPECT_EQ(user->Main132PlayerID, DemoAccount.MainPlayer132);
    EXPECT_EQ(user->Players().size(), 5U);
    EXPECT_TRUE(user->TryFindMainPlayer132()->Is132Player());
    EXPECT_EQ(user->CurrentPlayer()->Country->ShortenedTo2Name, user->Session->Country.ShortenedTo2Name);
    EXPECT_GT(user->AccessToken->ExpiredDate, DateTime::UtcNow());
    EXPECT_EQ(sandbox.LastVariables(u"KemuPlayerLogin"_s)["input"]["platform"], "ios");

    // A wrong password has its own error, so that it is not taken for a general refusal.
    EXPECT_THROW(Fetch<Login>(SessionOf(DemoAccount.Email, u"not this one"_s),
                              storage::CSVCountriesRepository::Create()),
                 application::InvalidPasswordError);
}

TEST_F(AccountRequests, TheVersionCheckGivesEachStateAndSendsNoToken)
{
    for (const auto& [name, status] : {std::pair{"Current", AppVersionStatus::Current},
                                       {"Latest", AppVersionStatus::Latest},
                                       {"OutDated", AppVersionStatus::OutDated}}) {
        sandbox.Control(u"setVersionStatus"_s, {{"status", name}});
        EXPECT_EQ(Fetch<AppVersionCheck>(u"1.0.0"_s, u"ios"_s), status);
    }
    // The fixture has stored a token by now, so its absence here is the request's own choice.
    EXPECT_FALSE(sandbox.Received(u"KemuPlayerAppVersion"_s)[0]["headers"].contains("authorization"));
}

TEST_F(AccountRequests, OnlyTheSignedInFlowsCarryTheStoredToken)
{
    const domain::EmailAddress address(DemoAccount.Email);
    const auto newcomer = SessionOf(u"nowhere@example.com"_s, u"first darts"_s);
    // An empty country is sent as "unknown", which the last check of this test reads back.
    newcomer->SetNewCountry({});
    Fetch<SignUp>(newcomer);
    Fetch<CheckKemuIDDuplication>(u"still_free"_s);
    Fetch<ResetPassword>(address);
    EXPECT_THROW(Fetch<ConfirmPassword>(address, domain::UserPassword(u"brand new"_s), u"wrong"_s),
                 application::InvalidVerificationCode);
    // Makes the server refuse the first GetUserCoin, so that a refresh and a repeated call are
    // among the recorded requests.
    sandbox.ExpireAccessTokens();
    Fetch<GetUserCoin>(user->UserId);

    // Read after the renewal, so this is the new token, which the last GetUserCoin has to carry.
    const QString stored = storage::PpUserSessionRepository().GetAccessToken().Token;
    std::map<std::string, bool> carriesToken;
    // An operation can be received more than once, and |= keeps true as soon as one of its calls
    // had a bearer. A new entry starts as false.
    for (const Json& request : sandbox.Received())
        carriesToken[request["operation"].get<std::string>()] |= !request["bearer"].is_null();
    // The map is sorted by name, so the pairs have to stand in alphabetical order. KemuPlayerLogin
    // comes from the fixture's sign-in.
    EXPECT_THAT(
        carriesToken,
        testing::ElementsAre(testing::Pair("CheckKemuIdDuplication", false),
                             testing::Pair("ConfirmPassword", true), testing::Pair("GetUserCoin", true),
                             testing::Pair("KemuPlayerLogin", false), testing::Pair("RefreshToken", false),
                             testing::Pair("ResetPassword", false), testing::Pair("SignUp", false)));
    EXPECT_EQ(sandbox.Received(u"GetUserCoin"_s).back()["bearer"], Json(stored));
    EXPECT_EQ(sandbox.LastVariables(u"SignUp"_s)["input"]["country_code"], "unknown");
}

TEST_F(AccountRequests, APublicIdIsFreeOrInUse)
{
    EXPECT_TRUE(Fetch<CheckKemuIDDuplication>(u"still_free"_s));
    // An id in use is reported by an exception and not by false.
    EXPECT_THROW(Fetch<CheckKemuIDDuplication>(user->CurrentPlayer()->KemuID.Value),
                 application::KemuIDWasDuplicated);
}

TEST_F(AccountRequests, AnAnswerThatDoesNotSaySuccessIsNone)
{
    const domain::EmailAddress address(u"new@example.com"_s);
    // An empty object answers each request below. Those that report success as a flag give false,
    // while the check for a free id throws, so that silence is never read as "free".
    sandbox.AnswerData({}, Json::object(), Sandbox::Always);
    EXPECT_FALSE(Fetch<VerifyEmail>(address, u"123456"_s));
    EXPECT_FALSE(Fetch<ResendActivationEmail>(address));
    EXPECT_FALSE(Fetch<RequestChangeEmail>(address, user->Session, std::nullopt));
    EXPECT_FALSE(Fetch<ResendChangeEmail>(address));
    EXPECT_THROW(Fetch<CheckKemuIDDuplication>(u"still_free"_s), application::SystemError);
}

TEST_F(AccountRequests, ANewCountrySurvivesTheNextChangeOfLanguage)
{
    storage::PpUserSessionRepository repository;
    // The session is changed in place: the user held by the fixture shows the new country without
    // another sign-in.
    Fetch<UpdateUserFlag>(user->UserId, repository.Get().UserSession,
                          domain::Country{.ShortenedTo2Name = u"NZ"_s});
    EXPECT_EQ(user->Session->Country.ShortenedTo2Name, u"NZ"_s);

    // The session is read from the repository again. If the first update had not been stored
    // there, this request would bring the old country back.
    const auto changed = Fetch<UpdateUserLanguage>(user->UserId, repository.Get().UserSession,
                                                   domain::LocalizeLocale::GermanLocale());
    EXPECT_EQ(changed->Session->Country.ShortenedTo2Name, u"NZ"_s);
    EXPECT_EQ(changed->Session->Locale, domain::LocalizeLocale::GermanLocale());
}

TEST_F(AccountRequests, AnAccountIsDeletedOnlyWhenNothingBlocksIt)
{
    // Each call replaces the player's engagements, so the last call with an empty list frees the
    // player.
    const auto engage = [this](const std::vector<std::string>& busyWith) {
        sandbox.Control(u"engagePlayer"_s, {{"id", DemoAccount.MainPlayer155}, {"busyWith", busyWith}});
    };
    // When several things block the deletion, an online match is reported before hosting, and
    // hosting before an entry.
    engage({"onlineMatch", "hosting"});
    EXPECT_THROW(Fetch<DeleteAccount>(user), domain::InProgressOnlineMatch);
    engage({"hosting", "entered"});
    EXPECT_THROW(Fetch<DeleteAccount>(user), domain::HostingTournament);
    engage({"entered"});
    EXPECT_THROW(Fetch<DeleteAccount>(user), domain::EnterTournamentMatch);
    // The obstacles are found before the deletion is sent, so the server has not been asked to
    // delete anything yet.
    EXPECT_EQ(sandbox.CountReceived(u"DeleteUser"_s), 0);

    engage({});
    EXPECT_TRUE(Fetch<DeleteAccount>(user));
    // The account is gone at the server too, not just from the local store.
    EXPECT_THROW(SignInAs(DemoAccount), application::UserNotFound);
}

} // namespace
} // namespace kemu::test
