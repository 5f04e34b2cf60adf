#include "foundation/StringExtensions.h"

#include "platform/BuildSettings.h"
#include "support/platform/Testing.h"

#include <QProcess>

namespace kemu::test {
namespace {

namespace Strings = StringExtensions;

QString EncryptWithOpenSsl(const QString& text)
{
    const BuildSettings& settings = BuildSettings::Current();
    QProcess openssl;
    openssl.startCommand(
        u"openssl enc -des-cbc -provider legacy -provider default -base64 -A -K %1 -iv %2"_s.arg(
            QString::fromLatin1(settings.CipherKey.toHex()),
            QString::fromLatin1(settings.CipherVector.toHex())));
    openssl.write(text.toUtf8());
    openssl.closeWriteChannel();
    openssl.waitForFinished();
    return QString::fromLatin1(openssl.readAllStandardOutput()).trimmed();
}

TEST(StringExtensions, AlphaNumericMeansAsciiLettersDigitsAndTwoDashes)
{
    EXPECT_TRUE(Strings::IsSingleByteAlphaNumeric(u"Ton_80-x"_s));
    for (const QString& text : {u""_s, u"a b"_s, u"Ａ"_s, u"player\n"_s})
        EXPECT_FALSE(Strings::IsSingleByteAlphaNumeric(text)) << text;
}

TEST(StringExtensions, EveryUnitBeyondAsciiIsTwoWide)
{
    const std::pair<QString, int> cases[] = {
        {u"abc"_s, 3}, {u"ダーツ"_s, 6}, {u"ｱ"_s, 2}, {u"é"_s, 2}, {u"🎯"_s, 4}};
    for (const auto& [text, width] : cases)
        EXPECT_EQ(Strings::LengthConsideringHalfWidthAndFullWidth(text), width) << text;
}

TEST(StringExtensions, TellsWebAddressesFromOtherTexts)
{
    for (const QString& text : {u"https://a.test/b?c=d#e"_s, u"shttps://a.test"_s, u"http://a.test\n"_s})
        EXPECT_TRUE(Strings::IsUrlFormat(text)) << text;
    for (const QString& text :
         {u""_s, u"ftp://a.test"_s, u"https://a b"_s, u"https://a\""_s, u"Awards/Hat"_s})
        EXPECT_FALSE(Strings::IsUrlFormat(text)) << text;

    BuildSettings::Current().VideoSitePrefix = u"https://www.video.test"_s;
    EXPECT_TRUE(Strings::IsYoutubeContentsURL(u"https://www.video.test/watch?v=1"_s));
    for (const QString& text :
         {u"https://a.test/?https://www.video.test"_s, u"https://www.video.test.a.test/"_s,
          u"https://www.video.test@a.test/"_s, u"http://www.video.test/"_s}) {
        EXPECT_FALSE(Strings::IsYoutubeContentsURL(text)) << text;
    }
}

TEST(StringExtensions, TheCipherAgreesWithOpenSsl)
{
    for (const QString& text : {u""_s, u"8 bytes!"_s, u"ダーツ🎯 spanning several blocks"_s}) {
        const QString enciphered = EncryptWithOpenSsl(text);
        EXPECT_EQ(Strings::Encrypt(text), enciphered);
        EXPECT_EQ(Strings::Decrypt(enciphered), text);
    }
}

TEST(StringExtensions, WhatIsNoCipherTextDecryptsToItself)
{
    const QString enciphered = Strings::Encrypt(u"0123456789abcdef"_s);
    const QString withoutPaddingBlock =
        QString::fromLatin1(QByteArray::fromBase64(enciphered.toLatin1()).chopped(8).toBase64());
    for (const QString& text : {u""_s, u"ann@example.test"_s, u"abcd"_s, withoutPaddingBlock,
                                QString(u'@' + enciphered), Strings::Encrypt(u"x"_s).chopped(1)})
        EXPECT_EQ(Strings::Decrypt(text), text);
}

TEST(StringExtensions, EncryptFailsRatherThanHandBackTheSecret)
{
    BuildSettings::Current().CipherKey.chop(1);
    EXPECT_THROW(Strings::Encrypt(u"secret"_s), InvalidOperation);
}

} // namespace
} // namespace kemu::test
