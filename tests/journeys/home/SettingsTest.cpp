/*
 * Changes language and scale, opens the help pages and sends a bug report, going through the side
 * menu from the home screen. A choice is checked where it has to take effect: in the stored
 * session, in the request to the server, in the rating at home or in the address that opens. One
 * test compares the icons of whole menus instead.
 */
#include "foundation/localization/LocalizationSettings.h"
#include "foundation/localization/LocalizeKey.h"
#include "foundation/localization/LocalizedString.h"
#include "platform/BuildSettings.h"
#include "platform/Checked.h"
#include "support/app/Journey.h"

#include <set>

namespace kemu::test {
namespace {

using testing::IsSupersetOf;

class Settings : public Journey
{
protected:
    void OpenFromMenu(const char* button)
    {
        app.Tap("buttonSlideMenu");
        app.Tap(button);
    }

    // The menu is still open behind a screen that was opened from it, so it takes a second tap to
    // uncover the home screen.
    void BackToHome()
    {
        app.Tap("buttonBack");
        app.Tap("buttonCloseRight");
    }

    bool IsChecked(const char* toggle) { return app.Item(toggle).property("checked").toBool(); }

    // Reads the session through a new repository, so the result is what was stored and not what
    // the screen shows. Needs a signed-in user, as the session is dereferenced.
    static QString StoredLanguage()
    {
        return storage::PpUserSessionRepository().Get().UserSession->Locale.LocaleName;
    }
};

TEST_F(Settings, TheLanguageChangesOnlyIfTheServerAgrees)
{
    ArriveHome();
    // Fetched while English is selected, the language in which the message will appear.
    const QString refusal = LocalizedString::Get(Table::Error, LocalizeKey::Error::ChangeLanguageFailed);
    OpenFromMenu("buttonSetting");

    sandbox.Fail(u"UpdateLanguage"_s, u"RDBError"_s);
    app.Tap("buttonLanguage");
    app.Tap("row=Deutsch");
    EXPECT_EQ(app.DismissMessage(), refusal);
    // The label itself is translated, so "Language" beside "English" shows that the refusal
    // changed neither the choice nor the texts.
    EXPECT_THAT(app.Texts("buttonLanguage"), IsSupersetOf({u"Language"_s, u"English"_s}));
    EXPECT_EQ(StoredLanguage(), u"en-US"_s);

    app.Tap("buttonLanguage");
    app.Tap("row=Deutsch");
    EXPECT_THAT(app.Texts("buttonLanguage"), IsSupersetOf({u"Sprache"_s, u"Deutsch"_s}));
    EXPECT_EQ(StoredLanguage(), u"de-DE"_s);
    // The server is sent the short code, whereas the session keeps the full one, de-DE.
    EXPECT_THAT(sandbox.LastVariables(u"UpdateLanguage"_s).dump(), testing::HasSubstr("\"de\""));
}

TEST_F(Settings, TheChosenScaleShowsAtHomeAndBelongsToOnePlayer)
{
    ArriveHome();
    // Serves as the yardstick: the text has to differ on the scale of 100 and be the same again on
    // 80.
    const QString ratingOn80 = app.Text("overAllRating");
    OpenFromMenu("buttonSetting");
    EXPECT_FALSE(app.IsShown("statsToggle"));
    app.Tap("buttonStats");
    EXPECT_TRUE(IsChecked("tglDefaultStats80"));
    app.Tap("tglDefaultStats100");
    app.Tap("buttonStats");
    EXPECT_FALSE(app.IsShown("statsToggle"));
    BackToHome();
    EXPECT_NE(app.Text("overAllRating"), ratingOn80);

    OpenFromMenu("buttonSetting");
    app.Tap("buttonStats");
    EXPECT_TRUE(IsChecked("tglDefaultStats100"));
    app.Tap("tglDefaultStats80");
    BackToHome();
    EXPECT_EQ(app.Text("overAllRating"), ratingOn80);

    ArriveHome(DemoAccount, DemoAccount.MainPlayer132);
    OpenFromMenu("buttonSetting");
    app.Tap("buttonStats");
    // The first player was set to 80 last, so 100 cannot have been taken over from there.
    EXPECT_TRUE(IsChecked("tglDefaultStats100"));
}

TEST_F(Settings, HelpOpensEachPageInTheSelectedLanguage)
{
    // Pairs a button with the member that holds its page, so the expected address is taken from
    // the current build settings.
    const std::vector<std::pair<const char*, LocalizedPage BuildSettings::*>> pages{
        {"Btn_Terms", &BuildSettings::TermsOfUsePage},
        {"Btn_HowToPlay", &BuildSettings::GameRulesPage},
        {"Btn_Faq", &BuildSettings::FaqPage},
        {"Btn_Inquiry", &BuildSettings::ContactPage},
        {"Btn_PrivacyPolicy", &BuildSettings::PrivacyPolicyPage},
        {"Btn_TransactionsLaw", &BuildSettings::CommercialTransactionsPage},
    };
    ArriveHome();
    OpenFromMenu("buttonHelp");

    // The page variant is shorter than the locale code: fr-FR opens fr, and zh-Hant opens zh. The
    // locale changes while the help screen is open, so a button has to choose its page when
    // tapped.
    for (const auto& [code, variant] : {std::pair(u"fr-FR"_s, u"fr"_s), std::pair(u"zh-Hant"_s, u"zh"_s)}) {
        LocalizationSettings::SelectLocale(Require(LocalizationSettings::AvailableLocales().GetLocale(code)));
        for (const auto& [button, page] : pages) {
            app.Tap(button);
            // The list grows with each tap, so its last entry belongs to this button.
            EXPECT_EQ(OpenedPages().constLast(), QUrl((BuildSettings::Current().*page).For(variant)))
                << button;
        }
    }
}

// The icon font draws most icons filled and some also outlined: the rows or tiles of one screen take one of
// the two.
TEST_F(Settings, EachMenuDrawsTheIconsOfItsRowsFromOneFamily)
{
    // Returns how many kinds of icon occur: the set holds true for an outlined icon and false for
    // a filled one, so 1 means that the rows agree and 2 that they are mixed.
    const auto families = [&](std::initializer_list<const char*> rows) {
        std::set<bool> outlined;
        for (const char* row : rows) {
            outlined.insert(app.Item(row).property("iconName").toString().endsWith(u"_outline"_s));
        }
        return outlined.size();
    };
    ArriveHome();
    EXPECT_EQ(families({"buttonMatchHistory", "buttonRanking", "buttonMessage", "buttonSearchPlayers",
                        "toCustomizeButton", "toItemShopButton"}),
              1);
    app.Tap("buttonSlideMenu");
    EXPECT_EQ(
        families({"buttonEditPlayer", "buttonAccount", "buttonBlockList", "buttonSetting", "buttonHelp"}), 1);
    app.Tap("buttonAccount");
    EXPECT_EQ(families({"buttonChangeEmail", "buttonChangePwd", "buttonSignOut", "buttonDeleteAccount"}), 1);
    app.Tap("buttonBack");
    OpenFromMenu("buttonHelp");
    EXPECT_EQ(families({"Btn_HowToPlay", "Btn_Faq", "Btn_Inquiry", "logButton", "Btn_Terms",
                        "Btn_PrivacyPolicy", "Btn_TransactionsLaw"}),
              1);
    BackToHome();
    app.Tap("toItemShopButton");
    EXPECT_EQ(families({"toPurchaseHistoryButton", "helpButton"}), 1);
}

TEST_F(Settings, ABugReportIsSentFromTheHelpScreen)
{
    ArriveHome();
    OpenFromMenu("buttonHelp");
    app.Tap("logButton");
    app.Type("userMessage", u"The board froze."_s);
    app.Tap("sendButton");

    EXPECT_EQ(app.DismissMessage(),
              LocalizedString::Get(Table::Message, LocalizeKey::Message::BugReportComplete));
    // The report travels as a file, and one tap must send it once.
    EXPECT_EQ(sandbox.CountReceived(u"FileUpload"_s), 1);
    app.SwipeBack();
    EXPECT_EQ(app.FrontPanel(), u"PanelDashBoard"_s);
    // This button belongs to the side menu, so the swipe closed the help screen alone and left the
    // menu open.
    EXPECT_TRUE(app.IsShown("buttonHelp"));
}

} // namespace
} // namespace kemu::test
