#include "foundation/localization/LocalizationSettings.h"
#include "support/ui/QmlWindow.h"
#include "ui/kit/theme/Theme.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QTextLayout>

namespace kemu::test {
namespace {

using ui::Theme;

const QString ColourEmoji = u"Noto Color Emoji KemuPlayer"_s;

struct Sample
{
    const char* Name;
    QString Text;
};

/// Names as players write them, one for each script in common use for names that the Latin face lacks, and
/// the two that it has.
const std::vector<Sample> Names{
    {"Thai", u"สมชาย ใจดี"_s},
    {"Arabic", u"محمد العلي"_s},
    {"Hebrew", u"יעל כהן"_s},
    {"Devanagari", u"अर्जुन शर्मा"_s},
    {"Bengali", u"সৌমিত্র দাস"_s},
    {"Tamil", u"கார்த்திக்"_s},
    {"Greek", u"Γιώργος Παπαδόπουλος"_s},
    {"Cyrillic", u"Дмитрий Ёлкин"_s},
    {"Armenian", u"Արամ Պետրոսյան"_s},
    {"Georgian", u"გიორგი ბერიძე"_s},
    {"Ethiopic", u"አበበ ቢቂላ"_s},
    {"Khmer", u"សុខ ស្រីមុំ"_s},
    {"Lao", u"ສົມພອນ"_s},
    {"Myanmar", u"အောင်ဆန်း"_s},
    {"Sinhala", u"කුමාර සංගක්කාර"_s},
};

/// One emoji each, as a keyboard types it: a lone code point, the newer ones, a skin tone, people and a
/// rainbow joined into one, flags of both kinds, and symbols that default to text and ask for an emoji.
const std::vector<Sample> Emoji{
    {"direct hit", u"\U0001F3AF"_s},
    {"thumbs up", u"\U0001F44D"_s},
    {"grinning face", u"\U0001F600"_s},
    {"melting face", u"\U0001FAE0"_s},
    {"goose", u"\U0001FABF"_s},
    {"thumbs up, medium skin tone", u"\U0001F44D\U0001F3FD"_s},
    {"family", u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s},
    {"couple with heart, dark skin tones",
     u"\U0001F469\U0001F3FF\u200D\u2764\uFE0F\u200D\U0001F468\U0001F3FF"_s},
    {"rainbow flag", u"\U0001F3F3\uFE0F\u200D\U0001F308"_s},
    {"flag of Thailand", u"\U0001F1F9\U0001F1ED"_s},
    {"flag of Scotland", u"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"_s},
    {"smiling face, emoji style", u"\u263A\uFE0F"_s},
    {"red heart", u"\u2764\uFE0F"_s},
    {"warning", u"\u26A0\uFE0F"_s},
};

struct GlyphRun
{
    QString Family;
    QList<quint32> Glyphs;
    /// Its glyphs that draw something, which a space does not, nor the hidden glyph of a selector or joiner.
    int Inked = 0;
};

/// The glyph runs of `text` in the fonts of the selected language, as a text item lays it out.
std::vector<GlyphRun> RunsOf(const QString& text)
{
    QTextLayout layout(text, Theme::CurrentTypeface().Font(Theme::SizeBody, QFont::Normal));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::vector<GlyphRun> runs;
    for (const QGlyphRun& glyphRun : layout.glyphRuns()) {
        const QRawFont font = glyphRun.rawFont();
        const QList<quint32> glyphs = glyphRun.glyphIndexes();
        const auto inked =
            std::ranges::count_if(glyphs, [&](quint32 glyph) { return !font.boundingRect(glyph).isEmpty(); });
        runs.push_back({font.familyName(), glyphs, static_cast<int>(inked)});
    }
    return runs;
}

class Typeface : public testing::TestWithParam<QString>
{
protected:
    void SetUp() override
    {
        LocalizationSettings::SelectLocale(
            LocalizationSettings::AvailableLocales().GetLocale(GetParam()).value());
    }
};

std::vector<QString> LocaleCodes()
{
    std::vector<QString> codes;
    for (const Locale& locale : LocalizationSettings::AvailableLocales().Locales) {
        codes.push_back(locale.Code);
    }
    return codes;
}

TEST_P(Typeface, EveryFontOfTheLanguageIsThere)
{
    for (const QString& family : Theme::CurrentTypeface().Families) {
        EXPECT_TRUE(QFontDatabase::hasFamily(family)) << family.toStdString();
    }
}

TEST_P(Typeface, NamesInEveryScriptDrawAsLettersOfTheLanguagesFonts)
{
    const QStringList families = Theme::CurrentTypeface().Families;
    for (const auto& [script, name] : Names) {
        for (const GlyphRun& run : RunsOf(name)) {
            EXPECT_FALSE(run.Glyphs.contains(0)) << script << " in " << run.Family.toStdString();
            // Qt names a face that it reached through a substitute in lower case.
            EXPECT_TRUE(run.Inked == 0 || families.contains(run.Family, Qt::CaseInsensitive))
                << script << " is drawn in " << run.Family.toStdString();
        }
    }
}

TEST_P(Typeface, EachEmojiIsOneGlyphOfTheColourFont)
{
    for (const auto& [emoji, text] : Emoji) {
        int drawn = 0;
        for (const GlyphRun& run : RunsOf(text)) {
            EXPECT_FALSE(run.Glyphs.contains(0)) << emoji << " in " << run.Family.toStdString();
            if (run.Inked > 0) {
                EXPECT_EQ(run.Family, ColourEmoji) << emoji;
                drawn += run.Inked;
            }
        }
        EXPECT_EQ(drawn, 1) << emoji;
    }
}

TEST_P(Typeface, TheMarksThatTheAppWritesIntoATextLeaveItsLinesAsHighAsTheLettersMakeThem)
{
    const auto lineHeight = [](const QString& text) {
        QTextLayout layout(text, Theme::CurrentTypeface().Font(Theme::SizeBody, QFont::Normal));
        layout.beginLayout();
        const qreal height = layout.createLine().height();
        layout.endLayout();
        return height;
    };
    // Direction marks lead the lines of a message, word joiners and a zero-width space hold a phrase or an
    // address together.
    for (const char16_t mark : {u'\u200E', u'\u200F', u'\u2060', u'\u200B', u'\u2066', u'\u2069'}) {
        EXPECT_EQ(lineHeight(u"Triple twenty"_s.insert(6, QChar(mark))), lineHeight(u"Triple twenty"_s))
            << std::hex << static_cast<int>(mark);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Typeface, testing::ValuesIn(LocaleCodes()),
                         [](const testing::TestParamInfo<QString>& code) {
                             return QString(code.param).replace(u'-', u'_').toStdString();
                         });

/// Pixels of a strong hue, which no text of one colour on a grey page has.
qsizetype ColouredPixels(const QImage& picture)
{
    qsizetype coloured = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            coloured += pixel.hsvSaturation() > 128 && pixel.value() > 64 ? 1 : 0;
        }
    }
    return coloured;
}

TEST(TypefaceOnScreen, AnEmojiInATextItemDrawsInItsOwnColours)
{
    const auto previous = QQuickWindow::textRenderType();
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    QmlWindow window(R"(Rectangle {
        color: "black"
        BodyText { objectName: "words"; text: "Game on" }
        BodyText { objectName: "emoji"; y: 40; text: "Game on ❤️🎯👍" }
    })",
                     {}, {200, 80});
    const QImage picture = window.Screenshot();
    QQuickWindow::setTextRenderType(previous);

    const auto area = [&](const char* name) {
        return picture.copy(
            window.Item(name).mapRectToScene(window.Item(name).boundingRect()).toAlignedRect());
    };
    EXPECT_EQ(ColouredPixels(area("words")), 0);
    EXPECT_GT(ColouredPixels(area("emoji")), 30);
}

} // namespace
} // namespace kemu::test
