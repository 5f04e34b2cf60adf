/*
 * Loads QML controls into a window and checks them from outside, either by reading properties off
 * the items or by sampling pixels of a screenshot. The layout tests share one gallery document
 * read from disk, while the others write their QML inline. A test that changes a property does so
 * on the live root item, so it covers the update as well as the first drawing.
 */
#include "foundation/localization/LocalizationSettings.h"
#include "support/platform/Folders.h"
#include "support/ui/QmlWindow.h"
#include "ui/kit/theme/Theme.h"

#include <QFile>

#include <gtest/gtest-spi.h>

#include <cmath>

namespace kemu::test {
namespace {

using ui::Theme;

constexpr QSize GallerySize{2000, 844};

QByteArray Gallery()
{
    // A function that returns a value cannot use a fatal ASSERT, so a failed open is recorded and
    // the caller goes on with empty QML.
    QFile file(SourcePath(u"tests/ui/kit/Gallery.qml"_s));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

/// The shown texts beneath `item` that are cut short or reach out of their box or of its parent.
QStringList OverflowingTexts(const QQuickItem& item)
{
    // Pixels of tolerance for rounding: in a box 100 wide, content of 102 passes and 103 is
    // reported.
    constexpr qreal Slack = 2;
    QStringList found;
    for (const QQuickItem* child : item.childItems()) {
        if (!child->isVisible()) {
            continue;
        }
        // A word too long for any line ends in an ellipsis where the text elides.
        constexpr int ElideNone = 3;
        // Items without this property read as 0, which counts as eliding; that is harmless because
        // the class check below rejects what is not a text.
        const bool elides = child->property("elide").toInt() != ElideNone;
        if (child->inherits("QQuickText") &&
            ((child->property("truncated").toBool() && !elides) ||
             child->property("contentWidth").toReal() > child->width() + Slack ||
             child->property("contentHeight").toReal() > child->height() + Slack ||
             child->width() > item.width() + Slack)) {
            found << u"%1 in %2"_s.arg(child->property("text").toString(),
                                       QLatin1StringView(item.metaObject()->className()));
        }
        // Descends into texts and plain containers alike, with the child now serving as the parent
        // whose width is the limit.
        found << OverflowingTexts(*child);
    }
    return found;
}

// Ratio from 1 to 21 when the lighter colour comes first; white on black gives 1.05 / 0.05 = 21.
// Swapped arguments give a value below 1.
double Contrast(const QColor& light, const QColor& dark)
{
    const auto luminance = [](const QColor& color) {
        // Undoes the sRGB curve, since luminance must be summed from linear light: a channel of
        // 0.5 becomes about 0.21.
        const auto linear = [](double c) {
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
               0.0722 * linear(color.blueF());
    };
    return (luminance(light) + 0.05) / (luminance(dark) + 0.05);
}

TEST(Look, LongTranslationsFitEveryControlOnTheSmallestScreen)
{
    QmlWindow window(Gallery(), {{u"pageSize"_s, QSizeF(360, 640)}}, GallerySize);
    // One sample has a long compound word with no space to break at, the other has no spaces at
    // all.
    for (const QString& sample :
         {u"Benachrichtigungseinstellungen ändern"_s, u"オンライン対戦の通知設定を変更する"_s}) {
        window.Root().setProperty("sample", sample);
        window.Settle();
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the offending texts.
        EXPECT_EQ(OverflowingTexts(window.Root()), QStringList());
    }
}

TEST(Look, NoControlMovesAtRest)
{
    QmlWindow window(Gallery(), {}, GallerySize);
    const QImage before = window.Screenshot();
    window.Advance(700ms);
    EXPECT_TRUE(window.Screenshot() == before);
}

TEST(Look, TextIsLegibleOnEverySurface)
{
    for (const QColor& text : {Theme::TextPrimary, Theme::TextSecondary, Theme::Link, Theme::Error}) {
        for (const QColor& surface : {Theme::Page, Theme::Card, Theme::Modal}) {
            // 4.5 is the WCAG AA minimum for text of normal size.
            EXPECT_GE(Contrast(text, surface), 4.5) << text.name() << " on " << surface.name();
        }
    }
    EXPECT_GE(Contrast(Theme::TextOnAction, Theme::Action), 4.5);
}

TEST(Look, LayoutsReadThePaletteByName)
{
    const QmlWindow window(R"(Item {
        property color half: Theme.palette.BaseColor_White_half
        property color end: Theme.palette.RankColor_KM.end
        property int entries: Theme.palette.keys().length
    })");
    // The alpha comes first in this notation, so 80 is about half opacity.
    EXPECT_EQ(window.Root().property("half"), QColor(u"#80F4F6FA"));
    EXPECT_EQ(window.Root().property("end"), QColor(u"#FFF0A0"));
    // Adding or removing a palette entry changes this count.
    EXPECT_EQ(window.Root().property("entries"), 50 + 3);
}

TEST(Look, MarkupInATextIsShownAsTyped)
{
    QmlWindow window(R"(Item {
        BodyText { objectName: "markup"; text: "<b>Ren</b>" }
        BodyText { objectName: "plain"; text: "Ren" }
    })");
    // Shown as typed, the first text has ten characters against three; parsed as markup, it would
    // be three bold letters and fail the factor of two.
    EXPECT_GT(window.Item("markup").width(), 2 * window.Item("plain").width());
}

TEST(Look, FontsFollowTheLanguage)
{
    const QmlWindow window("TitleText {}");
    // The window is built before the loop, so the existing item must pick up each new font by
    // itself.
    for (const auto& [culture, family] :
         {std::pair(u"ja-JP"_s, u"Noto Sans CJK JP"_s), {u"ko-KR"_s, u"Noto Sans CJK KR"_s}}) {
        LocalizationSettings::SelectLocale(LocalizationSettings::StartupLocaleFor(culture));
        const auto font = window.Root().property("font").value<QFont>();
        EXPECT_THAT(font.families(), testing::Contains(family));
        EXPECT_EQ(font.pixelSize(), Theme::SizeTitle);
    }
}

TEST(Look, AMisspeltIconIsAWarningAndDrawsNothing)
{
    const QmlWindow window(R"(Icon { name: "arrow_back" })");
    // The macro passes when the statement raises exactly one non-fatal test failure containing
    // this text, so the warning has to surface as such a failure while the property is being set.
    EXPECT_NONFATAL_FAILURE(window.Root().setProperty("name", u"arrow_bak"_s), "arrow_bak");
    EXPECT_EQ(window.Root().property("text"), QString());
}

TEST(Picture, FillsItsRoundFrameWithTheMiddleOfTheImageAndFallsBackOnItsSource)
{
    // Red, green and red bands, each 100 wide. Filling a 60 pixel frame scales the height by 0.6,
    // giving 180 by 60, and cropping to the middle leaves just green. Stretching or fitting the
    // whole image would put red at the left and right edges.
    QImage stripes(300, 100, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x) {
        for (int y = 0; y < stripes.height(); ++y) {
            stripes.setPixelColor(x, y, x / 100 == 1 ? Qt::green : Qt::red);
        }
    }
    QmlWindow window("Avatar {}", {}, {60, 60});
    const QImage placeholder = window.Screenshot();
    EXPECT_NE(placeholder.pixelColor(30, 24), Qt::black);

    window.Root().setProperty("image", stripes);
    const QImage shown = window.Screenshot();
    EXPECT_EQ(shown.pixelColor(2, 30), Qt::green);
    EXPECT_EQ(shown.pixelColor(57, 30), Qt::green);
    // The corner lies about 40 pixels from the centre, outside the radius of 30, so the background
    // shows.
    EXPECT_EQ(shown.pixelColor(2, 2), Qt::black);

    window.Root().setProperty("image", QImage());
    EXPECT_EQ(window.Screenshot(), placeholder);
}

TEST(ProgressRing, RunsClockwiseFromTheTopAndHoldsItsValueToTheRange)
{
    // With the track transparent, white pixels can come from the value arc alone.
    QmlWindow window(R"(ProgressRing { color: "white"; trackOpacity: 0 })", {}, {100, 100});
    const auto litQuarters = [&window](double value) {
        window.Root().setProperty("value", value);
        const QImage shown = window.Screenshot();
        QString lit;
        // One point on each diagonal, about 45 pixels from the centre, in clockwise order from the
        // top right; a quarter turn therefore lights just the first.
        for (const QPoint point : {QPoint(82, 18), QPoint(82, 82), QPoint(18, 82), QPoint(18, 18)}) {
            lit += shown.pixelColor(point) == Qt::white ? u'#' : u'.';
        }
        return lit;
    };
    EXPECT_EQ(litQuarters(0.25), u"#..."_s);
    EXPECT_EQ(litQuarters(0.75), u"###."_s);
    EXPECT_EQ(litQuarters(1e300), u"####"_s);
    EXPECT_EQ(litQuarters(-1), u"...."_s);
    // NaN compares false with everything, so a plain range check may let it through; the ring must
    // stay empty.
    EXPECT_EQ(litQuarters(std::nan("")), u"...."_s);
}

} // namespace
} // namespace kemu::test
