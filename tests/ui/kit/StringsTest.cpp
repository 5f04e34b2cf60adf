/*
 * Checks that texts and fonts in QML follow the selected locale. Each test builds one Text item
 * from a snippet, switches the locale through Select and reads the item's properties back at once.
 * The locale is kept in static state outside the fixture, and the first expectations are in
 * English, so a test counts on starting in that language.
 */
#include "foundation/localization/LocalizationSettings.h"
#include "support/platform/Testing.h"
#include "ui/kit/localization/LocalizeText.h"

#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>

namespace kemu::test {
namespace {

class LocalizedLayout : public testing::Test
{
protected:
    LocalizedLayout() { _engine.addImportPath(u"qrc:/qt/qml"_s); }

    void CreateText(const QByteArray& body)
    {
        QQmlComponent component(&_engine);
        // The snippet lands inside a Text whose id is root, so it can bind to root.visible or set
        // a value source on a property.
        component.setData("import QtQuick\nimport Kemu.Kit\nText { id: root\n" + body + "\n}", {});
        _text.reset(component.create());
        // A fatal assertion returns from this method alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test too.
        ASSERT_TRUE(_text) << component.errorString();
    }

    static void Select(const QString& code)
    {
        LocalizationSettings::SelectLocale(LocalizationSettings::AvailableLocales().GetLocale(code).value());
    }

    QObject& Item() const { return *_text; }
    QString Text() const { return _text->property("text").toString(); }
    QFont Font() const { return _text->property("font").value<QFont>(); }

private:
    // Declared before the item, so that the item is destroyed while its engine still lives.
    QQmlEngine _engine;
    std::unique_ptr<QObject> _text;
};

TEST_F(LocalizedLayout, BindingsToEveryTableFollowALocaleSwitchAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(CreateText(R"(
        text: [Strings.label.Customize_CHANGE, Strings.message.NewPassword, Strings.error.WrongAuthCode,
               Strings.Format(Strings.label.ExperienceYears, 3), Strings.locale.decimalPoint].join("|"))"));
    EXPECT_EQ(Text(), u"Change|New password|The verification code is incorrect.|3 years|."_s);

    Select(u"de-DE"_s);
    EXPECT_EQ(Text(), u"Wechsel|Neues Passwort|Der Bestätigungscode ist\u00A0falsch.|3 Jahre|,"_s);
}

TEST_F(LocalizedLayout, LocalizeTextFollowsTheLocaleOnlyWhileEnabledAndThenCatchesUp)
{
    ASSERT_NO_FATAL_FAILURE(
        CreateText(R"(LocalizeText on text { table: "Label"; key: "Next"; enabled: root.visible })"));
    EXPECT_EQ(Text(), u"Next"_s);
    Select(u"de-DE"_s);
    EXPECT_EQ(Text(), u"Weiter"_s);

    // Hiding the item turns the source off through its binding, so the switch to Japanese passes
    // it by. Showing it again applies that locale with no further switch.
    Item().setProperty("visible", false);
    Select(u"ja-JP"_s);
    EXPECT_EQ(Text(), u"Weiter"_s);
    Item().setProperty("visible", true);
    EXPECT_EQ(Text(), u"次\u2060へ"_s);
}

TEST_F(LocalizedLayout, LocalizeTextWaitsForACompleteReference)
{
    ASSERT_NO_FATAL_FAILURE(CreateText(R"(LocalizeGLSText on text { table: "Label" })"));
    auto* source = Item().findChild<ui::LocalizeText*>();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->IsValid());
    EXPECT_EQ(Text(), QString());

    source->SetLocalizeKey(u"Message"_s, u"Purchased"_s);
    EXPECT_TRUE(source->IsValid());
    EXPECT_EQ(Text(), u"Purchase complete."_s);
}

TEST_F(LocalizedLayout, LocalizeTextFontChangesTheFamiliesAndKeepsTheSizeBound)
{
    ASSERT_NO_FATAL_FAILURE(CreateText(R"(
        property int size: 13
        font.pixelSize: size
        LocalizeTextFont on font {})"));
    Select(u"zh-TC"_s);
    // Changed after the locale switch: had the new font replaced the binding on pixelSize, the
    // size would stay 13.
    Item().setProperty("size", 22);

    EXPECT_THAT(Font().families(), testing::Contains(u"Noto Sans CJK TC"_s));
    EXPECT_EQ(Font().pixelSize(), 22);
}

} // namespace
} // namespace kemu::test
