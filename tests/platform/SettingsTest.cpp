/*
 * Checks the app's stored settings, its build settings and its handling of addresses. Stored
 * values must survive a restart and a damaged file, build settings must be refused with a message
 * that names the entry, and addresses that are not on the web must not be followed.
 */
#include "platform/Browser.h"
#include "platform/BuildSettings.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/SettingsStore.h"
#include "support/platform/Testing.h"

#include <QFile>

namespace kemu::test {
namespace {

TEST(SettingsStore, ValuesSurviveARestartInAFileOnlyTheOwnerReads)
{
    SettingsStore::Instance().SetInt(u"number"_s, -7);
    SettingsStore::Instance().SetString(u"text"_s, u"さくら"_s);
    SettingsStore::Instance().SetInt(u"gone"_s, 1);
    SettingsStore::Instance().DeleteKey(u"gone"_s);
    // The store writes its file from the event loop, so the file is looked at after a turn of it.
    ProcessEvents();
    // Qt reports the current user's rights next to the owner's. With those masked out, any right
    // for the group or for others would make the comparison fail.
    EXPECT_EQ(QFile::permissions(DataFolder::SettingsFile()) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);

    RestartProcess();
    const SettingsStore& store = SettingsStore::Instance();
    EXPECT_EQ(store.GetInt(u"number"_s), -7);
    EXPECT_EQ(store.GetString(u"text"_s), u"さくら"_s);
    // A text read as a number gives the caller's default.
    EXPECT_EQ(store.GetInt(u"text"_s, 5), 5);
    EXPECT_FALSE(store.HasKey(u"gone"_s));
}

TEST(SettingsStore, ADamagedFileIsSetAside)
{
    const QByteArray damaged = R"({"kept": 1, "cut)";
    // The text breaks off inside a key, so even the complete entry before it can't be read.
    Files::Write(DataFolder::SettingsFile(), damaged);

    // The first use of the store loads the file, which is what moves the damaged one aside.
    EXPECT_FALSE(SettingsStore::Instance().HasKey(u"kept"_s));
    EXPECT_EQ(Files::Read(DataFolder::SettingsFile() + ".damaged"_L1), damaged);
}

TEST(BuildSettings, AMissingOrWrongValueIsNamedButNotQuoted)
{
    // A null counts as missing. The wrong texts contain "secret", so a message that quoted its
    // value would be caught.
    const std::vector<std::tuple<std::string, Json, const char*>> cases{
        {"/apiUrl", nullptr, R"("apiUrl" is missing)"},
        {"/apiUrl", "http://secret", R"("apiUrl" must be)"},
        {"/cipher/key", "secret", R"("cipher.key" must be)"},
        {"/cipher/vector", 12, R"("cipher.vector" must be)"},
        {"/placeholderAccount/email", "secret@localhost", R"("placeholderAccount.email" must be)"},
        {"/pages/faq", {{"ja", "https://secret"}}, R"("pages.faq.en" is missing)"},
        {"/trustedCertificate", "secret.pem", R"("trustedCertificate" must be)"},
        {"/store/catalogue", {1}, R"("store.catalogue" must be)"},
    };
    for (const auto& [pointer, value, expected] : cases) {
        Json settings = ValidSettings();
        settings[Json::json_pointer(pointer)] = value;
        EXPECT_THAT([&] { BuildSettings::Parse(ToJsonText(settings), {}); },
                    testing::ThrowsMessage<InvalidSetting>(
                        AllOf(testing::HasSubstr(expected), Not(testing::HasSubstr("secret")))));
    }
}

TEST(BuildSettings, APageFallsBackToItsEnglishAddress)
{
    Json settings = ValidSettings();
    settings["pages"]["faq"] = {{"en", "https://a.example/{language}"}, {"ja", "https://b.example/"}};
    const LocalizedPage faq = BuildSettings::Parse(ToJsonText(settings), {}).FaqPage;
    EXPECT_EQ(faq.For(u"ja"_s), u"https://b.example/"_s);
    // There is no German page, so the English address is used, with {language} replaced by the
    // language asked for.
    EXPECT_EQ(faq.For(u"de"_s), u"https://a.example/de"_s);
}

TEST(Addresses, OnlyWebAddressesAreFetchedOrOpened)
{
    EXPECT_THROW(Await(Http::GetAsync(QUrl(u"file:///etc/passwd"_s))), HttpError);
    // Fetching a file address throws, while opening one is passed over without an error, so the
    // list of opened pages has to show it.
    Browser::Open(u"file:///etc/passwd"_s);
    Browser::Open(u"https://a.example/"_s);
    EXPECT_EQ(OpenedPages(), QList{QUrl(u"https://a.example/"_s)});
}

} // namespace
} // namespace kemu::test
