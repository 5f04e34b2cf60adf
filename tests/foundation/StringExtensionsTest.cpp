/*
 * Checks the text helpers: character classes, display width, shortening, address tests and the
 * cipher. The cipher is compared with the openssl command-line tool, which must be installed, and
 * both sides take key and vector from the shared BuildSettings. Some tests change those settings
 * before calling a helper.
 */
#include "foundation/StringExtensions.h"

#include "platform/BuildSettings.h"
#include "support/platform/Testing.h"

#include <QProcess>

namespace kemu::test {
namespace {

namespace Strings = StringExtensions;

// Passes key and vector as raw hex, so the tool derives nothing from a password and adds no salt.
// DES sits in the legacy provider, and the default one is named too because naming a provider
// stops it from loading by itself.
QString EncryptWithOpenSsl(const QString& text)
{
    const BuildSettings& settings = BuildSettings::Current();
    QProcess openssl;
    openssl.startCommand(
        u"openssl enc -des-cbc -provider legacy -provider default -base64 -A -K %1 -iv %2"_s.arg(
            QString::fromLatin1(settings.CipherKey.toHex()),
            QString::fromLatin1(settings.CipherVector.toHex())));
    openssl.write(text.toUtf8());
    // The tool reads until its input ends, so without this it would wait for more text.
    openssl.closeWriteChannel();
    openssl.waitForFinished();
    return QString::fromLatin1(openssl.readAllStandardOutput()).trimmed();
}

TEST(StringExtensions, AlphaNumericMeansAsciiLettersDigitsAndTwoDashes)
{
    EXPECT_TRUE(Strings::IsSingleByteAlphaNumeric(u"Ton_80-x"_s));
    // The empty text, a full-width letter and a trailing newline are all refused; a pattern ending
    // in a plain dollar sign could let the newline through.
    for (const QString& text : {u""_s, u"a b"_s, u"Ａ"_s, u"player\n"_s})
        EXPECT_FALSE(Strings::IsSingleByteAlphaNumeric(text)) << text;
}

// The count is per UTF-16 unit, not per visible character: the emoji is a surrogate pair and
// counts 4. Half-width katakana counts 2 as well.
TEST(StringExtensions, EveryUnitBeyondAsciiIsTwoWide)
{
    const std::pair<QString, int> cases[] = {
        {u"abc"_s, 3}, {u"ダーツ"_s, 6}, {u"ｱ"_s, 2}, {u"é"_s, 2}, {u"🎯"_s, 4}};
    for (const auto& [text, width] : cases)
        EXPECT_EQ(Strings::LengthConsideringHalfWidthAndFullWidth(text), width) << text;
}

TEST(StringExtensions, ALongTextIsShortenedAtTheEndOfAClusterWithAnEllipsis)
{
    // One visible character made of 8 units: three surrogate pairs and two joiners.
    const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s;
    const QString nine(9, u'x');
    const QString marks = u"a"_s + QString(QChar(0x0301)).repeated(40);
    struct Case
    {
        const char* Name;
        QString Text;
        QString Shortened;
    };
    // The limit is 10 units and the ellipsis comes on top of it. A cut inside a cluster moves back
    // to its start, so five letters and the family give just the five letters. A first cluster
    // longer than the limit has to be split, but only between code points: the joined families
    // stop at 9 units, because the tenth is half a pair.
    for (const auto& [name, text, shortened] : {
             Case{"AsLongAsAllowed", QString(10, u'x'), QString(10, u'x')},
             Case{"OneUnitLonger", QString(11, u'x'), QString(10, u'x') + u"…"_s},
             Case{"ASurrogatePairAcrossTheCut", nine + u"🎯🎯"_s, nine + u"…"_s},
             Case{"AClusterAcrossTheCut", nine.first(5) + family, nine.first(5) + u"…"_s},
             Case{"OneClusterLongerThanAllowed", marks, marks.first(10) + u"…"_s},
             Case{"TwoClustersOfEmoji", family + family, family + u"…"_s},
             // Never half a code point.
             Case{"OneClusterOfEmojiLongerThanAllowed", family + u"\u200D"_s + family, family + u"\u200D…"_s},
         }) {
        EXPECT_EQ(Strings::Shortened(text, 10), shortened) << name;
    }
    const QString name = QString(u"Ton 80 "_s).repeated(100'000);
    EXPECT_EQ(Strings::Shortened(name, 500), name.first(500) + u"…"_s);
}

TEST(StringExtensions, TellsWebAddressesFromOtherTexts)
{
    for (const QString& text : {u"https://a.test/b?c=d#e"_s, u"shttps://a.test"_s, u"http://a.test\n"_s})
        EXPECT_TRUE(Strings::IsUrlFormat(text)) << text;
    for (const QString& text :
         {u""_s, u"ftp://a.test"_s, u"https://a b"_s, u"https://a\""_s, u"Awards/Hat"_s})
        EXPECT_FALSE(Strings::IsUrlFormat(text)) << text;

    // The prefix is a setting, so it must be in place before the addresses are checked.
    BuildSettings::Current().VideoSitePrefix = u"https://www.video.test"_s;
    EXPECT_TRUE(Strings::IsYoutubeContentsURL(u"https://www.video.test/watch?v=1"_s));
    // The prefix must open the text and its host must end there: a longer host name, a user part
    // before an @ and plain http are all refused.
    for (const QString& text :
         {u"https://a.test/?https://www.video.test"_s, u"https://www.video.test.a.test/"_s,
          u"https://www.video.test@a.test/"_s, u"http://www.video.test/"_s}) {
        EXPECT_FALSE(Strings::IsYoutubeContentsURL(text)) << text;
    }
}

TEST(StringExtensions, TheCipherAgreesWithOpenSsl)
{
    // Padding depends on length: the empty text becomes one block of padding, and a text of
    // exactly 8 bytes gains a whole extra block.
    for (const QString& text : {u""_s, u"8 bytes!"_s, u"ダーツ🎯 spanning several blocks"_s}) {
        const QString enciphered = EncryptWithOpenSsl(text);
        EXPECT_EQ(Strings::Encrypt(text), enciphered);
        EXPECT_EQ(Strings::Decrypt(enciphered), text);
    }
}

TEST(StringExtensions, WhatIsNoCipherTextDecryptsToItself)
{
    // 16 bytes encipher to 24, the last 8 being padding. Without them the final byte is the letter
    // f, which is no valid padding, so the input comes back as it was.
    const QString enciphered = Strings::Encrypt(u"0123456789abcdef"_s);
    const QString withoutPaddingBlock =
        QString::fromLatin1(QByteArray::fromBase64(enciphered.toLatin1()).chopped(8).toBase64());
    // "abcd" is valid Base64 but gives 3 bytes, not a whole block. The last two have a character
    // outside the alphabet and a missing equals sign, which a lenient decoder would accept.
    for (const QString& text : {u""_s, u"ann@example.test"_s, u"abcd"_s, withoutPaddingBlock,
                                QString(u'@' + enciphered), Strings::Encrypt(u"x"_s).chopped(1)})
        EXPECT_EQ(Strings::Decrypt(text), text);
}

TEST(StringExtensions, EncryptFailsRatherThanHandBackTheSecret)
{
    // A key one byte short cannot be used. Decrypt hands back input it cannot read, but Encrypt
    // must throw, or the caller would take plain text for cipher text.
    BuildSettings::Current().CipherKey.chop(1);
    EXPECT_THROW(Strings::Encrypt(u"secret"_s), InvalidOperation);
}

} // namespace
} // namespace kemu::test
