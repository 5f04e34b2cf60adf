#include "foundation/localization/LocalizationSettings.h"
#include "support/app/Journey.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/selection/FilterButtons.h"

namespace kemu::test {
namespace {

using SelectLists = Journey;
using testing::ElementsAre;

TEST_F(SelectLists, TheCountryFilterShowsAndRaisesEachChoiceOnce)
{
    const auto button = ui::MakeViewModel<ui::CountrySelectButtonModel>();
    QStringList raised;
    const auto onCountry = button->OnSelectCountry.Subscribe(
        [&](const domain::Country& country) { raised << country.ShortenedTo2Name; });
    const auto onAll = button->OnSelectAllCountries.Subscribe([&] { raised << u"all"_s; });

    button->Click();
    app.WaitFor("row");
    app.ScrollTo("scroller", "row=Japan");
    app.Tap("row=Japan");
    EXPECT_FALSE(app.IsShown("PanelFlagSelectList"));
    EXPECT_EQ(button->Label(), u"Japan"_s);
    EXPECT_FALSE(button->Country().Flag().isNull());

    button->Click();
    app.Settle();
    EXPECT_TRUE(app.Item("scroller").property("atYBeginning").toBool());
    EXPECT_FALSE(app.IsShown("row=ALL COUNTRY/imgFlag"));
    app.Tap("row=ALL COUNTRY");
    EXPECT_FALSE(button->Country().IsValid());

    button->Click();
    app.Tap("buttomClose");
    EXPECT_FALSE(app.IsShown("PanelFlagSelectList"));
    EXPECT_THAT(raised, ElementsAre(u"JP"_s, u"all"_s));

    Forget(ui::PanelUtility::OpenFlagSelect({}, false));
    app.Settle();
    EXPECT_FALSE(app.IsShown("row=ALL COUNTRY"));
    app.Flick("PanelFlagSelectList/txtTitle", {0, 200});
    EXPECT_FALSE(app.IsShown("PanelFlagSelectList"));
}

TEST_F(SelectLists, EachLanguageIsSelectedBeforeItIsReported)
{
    for (const domain::LocalizeLocale& language : domain::LocalizeLocale::All()) {
        QStringList reported;
        Forget(ui::PanelUtility::OpenLanguageSelect([&](const domain::LocalizeLocale& choice) {
            reported << choice.LocaleName << LocalizationSettings::SelectedLocale().Code;
        }));
        app.Tap(u"row="_s + language.Name);
        EXPECT_THAT(reported, ElementsAre(language.LocaleName, language.LocaleName));
        EXPECT_FALSE(app.IsShown("PanelLanguageSelectList"));
    }
}

} // namespace
} // namespace kemu::test
