/*
 * Opens the country and language lists, picks rows and checks what the choice changes, what is
 * reported and what is marked. The country list is reached through its filter button's model and,
 * like the language list, directly through PanelUtility. The fixture switches accessibility on, so
 * that the state read out to a screen reader can be compared with the mark drawn on the row.
 */
#include "foundation/localization/LocalizationSettings.h"
#include "platform/Checked.h"
#include "support/app/Journey.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/selection/FilterButtons.h"

#include <QAccessible>

namespace kemu::test {
namespace {

using testing::ElementsAre;

class SelectLists : public Journey
{
protected:
    // As a screen reader does: the controls then tell their state.
    SelectLists() { QAccessible::setActive(true); }
    // The setting holds for the whole process, so it is taken back for the tests that follow.
    ~SelectLists() override { QAccessible::setActive(false); }

    /// The rows that a screen reader hears as checked, and those that show the checked mark.
    std::pair<QStringList, QStringList> Marked()
    {
        // Gathers the same fact from two sources: the first list from the accessible state, the
        // second from the name of the icon drawn. Rows come in list order, so a list with one
        // choice should give one equal name in each.
        std::pair<QStringList, QStringList> marked;
        for (int i = 0; i < app.Count("row"); ++i) {
            const QString row = u"row[%1]"_s.arg(i);
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&app.Item(row));
            // Qt 6.4 tells a control's own role, a button's, whatever the layout declares.
            EXPECT_TRUE(reader->state().checkable) << row;
            if (reader->state().checked) {
                marked.first << reader->text(QAccessible::Name);
            }
            if (app.Item(row + u"/selectionMark"_s).property("name") == u"radio_button_checked"_s) {
                marked.second << app.Text(row + u"/txtName"_s);
            }
        }
        return marked;
    }
};

TEST_F(SelectLists, TheCountryFilterShowsAndRaisesEachChoiceOnce)
{
    const auto button = ui::MakeViewModel<ui::CountrySelectButtonModel>();
    QStringList raised;
    const auto onCountry = button->OnSelectCountry.Subscribe(
        [&](const domain::Country& country) { raised << country.ShortenedTo2Name; });
    const auto onAll = button->OnSelectAllCountries.Subscribe([&] { raised << u"all"_s; });

    button->Click();
    app.WaitFor("row");
    // The row may lie below the visible part of the list, where a tap could not reach it.
    app.ScrollTo("scroller", "row=Japan");
    app.Tap("row=Japan");
    EXPECT_FALSE(app.IsShown("PanelFlagSelectList"));
    EXPECT_EQ(button->Label(), u"Japan"_s);
    EXPECT_FALSE(button->Country().Flag().isNull());

    button->Click();
    app.Settle();
    // The list was left scrolled down to Japan; opening it again must start from the top.
    EXPECT_TRUE(app.Item("scroller").property("atYBeginning").toBool());
    EXPECT_FALSE(app.IsShown("row=ALL COUNTRY/imgFlag"));
    app.Tap("row=ALL COUNTRY");
    // Choosing all countries is expressed as a country that is not valid, which sets it apart from
    // any real choice.
    EXPECT_FALSE(button->Country().IsValid());

    button->Click();
    // Closing without a choice raises nothing: the list compared below still has just the two
    // earlier entries.
    app.Tap("buttomClose");
    EXPECT_FALSE(app.IsShown("PanelFlagSelectList"));
    EXPECT_THAT(raised, ElementsAre(u"JP"_s, u"all"_s));

    // With false, the row for all countries is left out. The empty callback is enough, as nothing
    // is chosen here.
    Forget(ui::PanelUtility::OpenFlagSelect({}, false));
    app.Settle();
    EXPECT_FALSE(app.IsShown("row=ALL COUNTRY"));
    // A downward flick on the title closes the list, like the close button.
    app.Flick("PanelFlagSelectList/txtTitle", {0, 200});
    EXPECT_FALSE(app.IsShown("PanelFlagSelectList"));
}

TEST_F(SelectLists, EachLanguageIsSelectedBeforeItIsReported)
{
    for (const domain::LocalizeLocale& language : domain::LocalizeLocale::All()) {
        QStringList reported;
        Forget(ui::PanelUtility::OpenLanguageSelect([&](const domain::LocalizeLocale& choice) {
            // Notes the language handed over and the one selected at that very moment. If the
            // report came before the selection, the second entry would still be the previous
            // language.
            reported << choice.LocaleName << LocalizationSettings::SelectedLocale().Code;
        }));
        app.Tap(u"row="_s + language.Name);
        EXPECT_THAT(reported, ElementsAre(language.LocaleName, language.LocaleName));
        EXPECT_FALSE(app.IsShown("PanelLanguageSelectList"));
    }
}

TEST_F(SelectLists, TheLanguageInUseIsMarkedToTheEyeAndToAScreenReader)
{
    // Sets a known language first, so the expected mark does not depend on the language the app
    // started with.
    LocalizationSettings::SelectLocale(
        Require(LocalizationSettings::AvailableLocales().GetLocale(u"en-US"_s)));
    Forget(ui::PanelUtility::OpenLanguageSelect({}));
    app.Settle();
    EXPECT_EQ(Marked(), std::pair(QStringList{u"English"_s}, QStringList{u"English"_s}));

    app.Tap("row=Deutsch");
    // Opened anew after the choice, since the tap on a language closes the list.
    Forget(ui::PanelUtility::OpenLanguageSelect({}));
    app.Settle();
    EXPECT_EQ(Marked(), std::pair(QStringList{u"Deutsch"_s}, QStringList{u"Deutsch"_s}))
        << "Reopened after a choice, the list marks the new language alone.";
    app.Tap("buttomClose");

    Forget(ui::PanelUtility::OpenFlagSelect({}, false));
    app.WaitFor("row");
    EXPECT_FALSE(app.IsShown("row/selectionMark")) << "A list that knows no choice in use marks none.";
}

} // namespace
} // namespace kemu::test
