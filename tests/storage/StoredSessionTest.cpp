/*
 * Exercises PpUserSessionRepository together with the settings beneath it: a session is saved,
 * then read back, replaced or damaged. Session builds a complete one for a given user id. The
 * tests look at what the repository returns and also at the raw keys and the settings file, which
 * both sides share through SettingsStore::Instance().
 */
#include "platform/BuildSettings.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "storage/PpUserSessionRepository.h"
#include "support/platform/Testing.h"

namespace kemu::test {
namespace {

class StoredSession : public testing::Test
{
protected:
    static domain::ApplicationSession Session(int userId)
    {
        return {
            userId,
            std::make_shared<domain::UserSession>(
                domain::UserSession{domain::EmailAddress(u"mika@example.com"_s),
                                    domain::UserPassword(u"open sesame"_s),
                                    domain::LocalizeLocale::Chinese_TraditionalLocale(),
                                    {u"TW"_s}}),
            {{u"access-token"_s, DateTime(2030, 1, 1, DateTimeKind::Utc)}, {.Token = u"refresh-token"_s}}};
    }

    storage::PpUserSessionRepository repository;
};

TEST_F(StoredSession, SurvivesARestartWithoutASecretInTheClear)
{
    repository.Save(Session(7));
    // Without the restart, Get could answer from memory and would prove nothing about the file.
    RestartProcess();

    const domain::ApplicationSession read = repository.Get();
    EXPECT_EQ(read.UserId, 7);
    EXPECT_EQ(read.UserSession->Password.Value(), u"open sesame"_s);
    EXPECT_EQ(read.UserSession->Locale, domain::LocalizeLocale::Chinese_TraditionalLocale());
    EXPECT_EQ(read.Auth.AccessToken.Token, u"access-token"_s);
    EXPECT_EQ(read.Auth.AccessToken.ExpiredDate, DateTime(2030, 1, 1));
    EXPECT_EQ(read.Auth.RefreshToken.Token, u"refresh-token"_s);

    const QByteArray file = Files::Read(DataFolder::SettingsFile());
    // The expiry is kept in Unix seconds: 1893456000 is 2030-01-01 00:00 UTC.
    EXPECT_TRUE(file.contains(R"("AccessTokenExpireDate":1893456000)"));
    EXPECT_FALSE(file.contains("sesame") || file.contains("-token")) << file.toStdString();
}

TEST_F(StoredSession, ATokenStoredInTheClearStillReads)
{
    SettingsStore::Instance().SetString(u"AccessToken"_s, u"a.plain.token"_s);
    EXPECT_EQ(repository.GetAccessToken().Token, u"a.plain.token"_s);
}

TEST_F(StoredSession, ASaveThatCannotEncipherWritesNothing)
{
    // Save has to fail before its first write, otherwise a UserId could stay behind without the
    // rest of its session.
    BuildSettings::Current().CipherKey.clear();
    EXPECT_THROW(repository.Save(Session(7)), InvalidOperation);
    EXPECT_FALSE(SettingsStore::Instance().HasKey(u"UserId"_s));
    EXPECT_FALSE(SettingsStore::Instance().HasKey(u"AccessToken"_s));
}

TEST_F(StoredSession, TokensStayOnlyWithTheirOwnAccount)
{
    repository.Save(Session(7));
    // This overload brings no tokens. For the same id 7 the stored ones remain; for id 8 they are
    // cleared, and HasData still holds without them.
    repository.Save(7, Session(7).UserSession);
    EXPECT_EQ(repository.GetRefreshToken().Token, u"refresh-token"_s);

    repository.Save(8, Session(8).UserSession);
    EXPECT_TRUE(repository.HasData());
    EXPECT_TRUE(repository.GetAccessToken().Token.isEmpty());
    EXPECT_TRUE(repository.GetRefreshToken().Token.isEmpty());
}

TEST_F(StoredSession, ADamagedOneIsDeletedButTheLanguageStays)
{
    repository.Save(Session(7));
    repository.SetLastPlayer155ID(3);
    // One unreadable entry spoils the whole session. HasData is the call that notices this and
    // deletes it, so it has to run before the keys are checked.
    SettingsStore::Instance().SetString(u"PlayerPwd"_s, u"short"_s);

    EXPECT_FALSE(repository.HasData());
    EXPECT_EQ(repository.LastPlayer155ID(), 0);
    EXPECT_FALSE(SettingsStore::Instance().HasKey(u"PlayerEmail"_s));
    EXPECT_EQ(SettingsStore::Instance().GetString(u"Locale"_s), u"zh-Hant"_s);
}

} // namespace
} // namespace kemu::test
