/*
 * Drives the account use cases through real request objects against the sandbox server, then
 * checks what ended up in the session repository and in the signed-in user. The common pattern is
 * to provoke a failure first, check that the stored value is unchanged, and then let the same
 * change succeed. Codes that the server mails are read back from the sandbox, so the request that
 * causes a mail has to run before the one that confirms it. The device language test at the end
 * stands apart and needs no sign-in.
 */
#include "application/Errors.h"
#include "foundation/localization/LocalizationSettings.h"
#include "platform/ProcessState.h"
#include "requests/account/CredentialRequests.h"
#include "requests/account/QRCodeRequests.h"
#include "requests/account/UserRequests.h"
#include "storage/CSVCountriesRepository.h"
#include "support/platform/FakeDevice.h"
#include "support/requests/SignedIn.h"
#include "usecases/account/AccountChanges.h"
#include "usecases/account/Links.h"
#include "usecases/account/QRCodeScanUseCase.h"
#include "usecases/account/SelectDefaultLanguageUseCase.h"
#include "usecases/account/UserUseCase.h"

namespace kemu::test {
namespace {

using namespace requests;
using namespace usecases;
using domain::EmailAddress;
using domain::UserPassword;

class AccountUseCases : public SignedIn
{
protected:
    // Asks for a reset first, because that request makes the server mail the code which MailedCode
    // then picks up for the confirmation. The flag isForgotten decides whether the signed-in
    // session takes part: with false the new password is stored, with true the session is left
    // alone.
    domain::ApplicationSession ChangePassword(const QString& email, bool isForgotten)
    {
        const UserPassword password(u"brand new"_s);
        EXPECT_TRUE(Fetch<ResetPassword>(EmailAddress(email)));
        return Await(ChangePasswordUseCase(repository, EmailAddress(email), password, isForgotten)
                         .ChangePasswordAsync(std::make_shared<ConfirmPassword>(EmailAddress(email), password,
                                                                                sandbox.MailedCode(email))));
    }

    // Folds every ending into one string: "true" or "false" for a result, otherwise the name of
    // the exception. Both requests are built for any code, and the use case picks the one that
    // fits it. The result is read only when there is no failure.
    QString OutcomeOfScanning(const QString& code)
    {
        const int player = user->CurrentPlayer()->ID;
        QRCodeScanUseCase scan({code}, std::make_shared<EntryToKemuPro>(code, player),
                               std::make_shared<RegisterGuestByQRCode>(code, player), repository);
        const Task<bool> result = scan.EntryKemuProOrRegisterGuestAsync();
        const std::exception_ptr failure = AwaitSkippingWaits(FailureOf(result));
        return failure ? ExceptionName(failure) : QVariant(result.Result()).toString();
    }

    const application::SessionRepositoryPtr repository = storage::PpUserSessionRepository::Create();
};

TEST_F(AccountUseCases, AChangedPasswordIsStoredAndUsedForSigningInAgain)
{
    ChangePassword(DemoAccount.Email, false);
    EXPECT_EQ(repository->GetPlayerPassword(), u"brand new"_s);

    // No balance is negative, so -1 marks the value as not yet fetched. With both kinds of token
    // expired, the fetch can succeed only by signing in again, for which the changed password is
    // needed because the server no longer takes the old one.
    user->KemuCoin = -1;
    sandbox.ExpireAccessTokens();
    sandbox.ExpireRefreshTokens();
    Await(UserUseCase(user, repository).GetUserCoin(std::make_shared<GetUserCoin>(user->UserId)));
    EXPECT_GE(user->KemuCoin, 0);
}

TEST_F(AccountUseCases, AForgottenPasswordTouchesNoSession)
{
    // The password changed here belongs to the rival account while the demo account is signed in.
    // The returned session is therefore just the current one, with the same user and refresh
    // token, and the stored password stays that of the demo account.
    const domain::ApplicationSession placeholder = ChangePassword(RivalAccount.Email, true);
    EXPECT_EQ(placeholder.UserId, user->UserId);
    EXPECT_EQ(placeholder.Auth.RefreshToken.Token, user->RefreshToken->Token);
    EXPECT_EQ(repository->GetPlayerPassword(), DemoAccount.Password);
    EXPECT_EQ(user->Session->Password.Value(), DemoAccount.Password);

    // Without a stored session there is nothing to hand back, and a user ID of -1 says so. The
    // change itself still goes through.
    repository->Delete();
    EXPECT_EQ(ChangePassword(RivalAccount.Email, true).UserId, -1);
}

TEST_F(AccountUseCases, ANewAddressIsStoredOnlyOnceTheServerHasIt)
{
    const EmailAddress address(u"moved@example.com"_s);
    ChangeEmailUseCase change(repository, address);
    // Builds a new request on each call, so that it takes the address and password the session
    // holds at that moment.
    const auto verify = [&](const QString& code) {
        return std::make_shared<VerifyChangeEmail>(address, user->Session->EmailAddress,
                                                   user->Session->Password, code);
    };
    ASSERT_TRUE(Fetch<RequestChangeEmail>(address, user->Session, std::nullopt));
    ASSERT_TRUE(Fetch<ResendChangeEmail>(address));

    EXPECT_THROW(Await(change.ChangeEmailAsync(verify(u"wrong"_s))), application::EmailChangeFailed);
    // An empty answer arrives without any transport or server error, and still has to count as a
    // failed change.
    sandbox.AnswerData(u"ResendChangeEmail"_s, Json::object());
    EXPECT_THROW(Await(change.ChangeEmailAsync(std::make_shared<ResendChangeEmail>(address))),
                 application::EmailChangeFailed);
    // Checked after both failures: neither the wrong code nor the empty answer may have replaced
    // the old address.
    EXPECT_EQ(repository->Get().UserSession->EmailAddress.Value(), DemoAccount.Email);

    Await(change.ChangeEmailAsync(verify(sandbox.MailedCode(address.Value()))));
    EXPECT_EQ(repository->Get().UserSession->EmailAddress, address);
}

TEST_F(AccountUseCases, ALanguageIsSelectedOnceTheServerAgrees)
{
    const auto german = domain::LocalizeLocale::GermanLocale();
    ChangeLanguageUseCase change(repository, german);
    const auto request = std::make_shared<UpdateUserLanguage>(user->UserId, user->Session, german);

    // The failure applies to one call. The same request object is sent again below and then
    // succeeds.
    sandbox.Fail(u"UpdateLanguage"_s, u"RDBError"_s);
    EXPECT_THROW(Await(change.ChangeLocalizeLanguageAsync(request)), application::LanguageChangeFailed);
    EXPECT_EQ(LocalizationSettings::SelectedLocale().Code, u"en-US"_s);

    Await(change.ChangeLocalizeLanguageAsync(request));
    EXPECT_EQ(repository->Get().UserSession->Locale, german);
    // The link is built from the language selected at the time of the call, hence "de" in its path
    // after the change to German.
    EXPECT_EQ(Links::CustomizeHelpLink(),
              u"https://help.kemuplayer.example/de/blogs/news/background-customize"_s);
}

TEST_F(AccountUseCases, AScannedCodeNeverFailsInSilence)
{
    // The scans build on each other: the first one enters the player, so repeating the same code
    // must report that the entry exists. The guest code below works the same way.
    EXPECT_EQ(OutcomeOfScanning(u"ProEntry:1"_s), u"true"_s);
    EXPECT_EQ(OutcomeOfScanning(u"ProEntry:1"_s), u"PlayerAlreadyEntered"_s);
    EXPECT_EQ(OutcomeOfScanning(u"ProEntry:nowhere"_s), u"ProEntryFailed"_s);
    EXPECT_EQ(OutcomeOfScanning(u"Guest:mika_t20"_s), u"true"_s);
    EXPECT_EQ(OutcomeOfScanning(u"Guest:mika_t20"_s), u"AlreadyYourGuest"_s);
    EXPECT_EQ(OutcomeOfScanning(u"a shopping list"_s), u"InvalidQRCode"_s);
    // The connection stays broken from here on, so this has to come last. The guest code that just
    // gave AlreadyYourGuest now reports the network instead.
    sandbox.Cut({}, Sandbox::Always);
    EXPECT_EQ(OutcomeOfScanning(u"Guest:mika_t20"_s), u"NetworkConnectionWasBroken"_s);
}

TEST(DefaultLanguage, GoesByTheDevicesCulture)
{
    // Each row holds the device culture, the expected locale and the expected country. The two
    // results are found separately: "es-US" falls back to the English locale but yields the
    // country ES, and "zh-TW" gets traditional script while its country is CN. An unsupported
    // culture such as "pt-BR" ends at en-US and US.
    const std::vector<std::tuple<const char*, const char*, const char*>> cases{
        {"ja-JP", "ja-JP", "JP"},   {"ko-KR", "ko-KR", "KR"}, {"pt-BR", "en-US", "US"},
        {"es-US", "en-US", "ES"},   {"zh", "zh-Hans", "CN"},  {"zh-Hans-CN", "zh-Hans", "CN"},
        {"zh-TW", "zh-Hant", "CN"},
    };
    SelectDefaultLanguageUseCase select(storage::CSVCountriesRepository::Create());
    for (const auto& [culture, locale, country] : cases) {
        // One use case object serves all rows, so the culture has to be read on each call and not
        // once at construction.
        UseDeviceCulture(QString::fromLatin1(culture));
        EXPECT_EQ(select.GetDeviceLocaleSetting().Code.toStdString(), locale) << culture;
        EXPECT_EQ(Await(select.GetCountryFromDeviceLanguage()).ShortenedTo2Name.toStdString(), country)
            << culture;
    }
}

} // namespace
} // namespace kemu::test
