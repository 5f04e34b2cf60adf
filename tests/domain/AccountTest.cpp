/*
 * Exercises the account types with boundary values: mail address, password, token, user, flag
 * image, coin product and locale. The address test checks the parser against a regular expression
 * over generated strings, so the expression is the specification there. The token test moves the
 * static WallClock before it asks whether the token has expired. The user tests run a sequence of
 * edits on one object, so each expected list or balance depends on the calls above it.
 */
#include "domain/Exceptions.h"
#include "domain/account/Country.h"
#include "domain/account/KemuCoin.h"
#include "domain/account/User.h"
#include "foundation/localization/ErrorKeys.h"
#include "platform/WallClock.h"
#include "support/platform/Testing.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <climits>

namespace kemu::test {

using namespace domain;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

// Turns acceptance into a bool, and requires that the address comes back unchanged, so a
// constructor that trimmed or lowercased its input would count as a refusal. Only
// InvalidMailAddress is caught; another exception type escapes and fails the test.
bool IsAccepted(const QString& address)
{
    try {
        return EmailAddress(address).Value() == address;
    } catch (const InvalidMailAddress&) {
        return false;
    }
}

} // namespace

TEST(EmailAddress, AcceptsExactlyWhatTheUsualPatternDoes)
{
    const QRegularExpression pattern(
        uR"(^[a-zA-Z0-9_.+-]+@([a-zA-Z0-9][a-zA-Z0-9-]*[a-zA-Z0-9]*\.)+[a-zA-Z]{2,}$)"_s);
    const QStringList parts{u""_s, u"a"_s, u"Zz"_s, u"7"_s, u"-"_s, u"."_s, u"_+"_s, u"@"_s, u"é"_s, u"\n"_s};
    QStringList pieces;
    for (const QString& first : parts) {
        for (const QString& second : parts)
            pieces << first + second;
    }

    int accepted = 0;
    const auto check = [&](const QString& address) {
        const bool expected = pattern.match(address).hasMatch();
        EXPECT_EQ(IsAccepted(address), expected) << address;
        accepted += expected;
    };
    for (const QString& piece : pieces) {
        for (const auto form : {"%1@b.co"_L1, "a%1b.co"_L1, "a@%1"_L1, "a@%1.co"_L1, "a@b.%1.co"_L1,
                                "a@b.%1"_L1, "a@b.co%1"_L1})
            check(form.arg(piece));
    }
    // Guards against an empty agreement: if the forms stopped producing valid addresses, the
    // comparisons would still pass while testing refusals alone.
    EXPECT_GT(accepted, 100);
}

TEST(EmailAddress, AHostileAddressIsRefusedWithoutAStall)
{
    QElapsedTimer timer;
    timer.start();
    // The bad character stands at the very end, after 1000 labels, so a backtracking matcher would
    // retry the many ways to split each label before giving up. The next input has a long domain
    // without a dot. Both together must stay under 2000 ms.
    EXPECT_FALSE(IsAccepted("a@"_L1 + u"aaaaaaaaa."_s.repeated(1000) + u'!'));
    EXPECT_FALSE(IsAccepted("a@"_L1 + QString(10'000, u'a')));
    EXPECT_LT(timer.elapsed(), 2000);
}

TEST(UserPassword, HasSixToFifteenCodeUnits)
{
    // Length is counted in UTF-16 code units: each of the three emoji takes two, which makes
    // exactly the minimum of six. Content does not matter, so fifteen spaces pass.
    EXPECT_THROW(UserPassword(u"12345"_s), InvalidPassword);
    EXPECT_NO_THROW(UserPassword(u"🎯🎯🎯"_s));
    EXPECT_NO_THROW(UserPassword(QString(15, u' ')));
    EXPECT_THROW(UserPassword(QString(16, u'x')), InvalidPassword);
}

TEST(DomainFailures, NoMessageHoldsAPasswordOrACode)
{
    // The message is just the type name, so text that reaches a log or a dialog cannot repeat the
    // input.
    EXPECT_THAT([] { UserPassword(u"s3cr"_s); }, ThrowsMessage<InvalidPassword>(StrEq("InvalidPassword")));
    EXPECT_FALSE(InvalidVerificationCodeError(u"482913"_s).Message().contains(u"482913"));
    EXPECT_FALSE(ExpiredCode(u"482913"_s).Message().contains(u"482913"));
}

TEST(DomainFailures, ACustomMessageKeepsTheKeyAndTheCause)
{
    // A custom text replaces the message, but the localization key stays that of the type. Given a
    // cause alone, the last check shows that the message falls back to the type name.
    const HaveNotEnoughKemuCoin failure(u"30 needed"_s, std::make_exception_ptr(HostingTournament()));
    EXPECT_EQ(failure.Message(), u"30 needed"_s);
    EXPECT_EQ(failure.ErrorMessageLocalizeKey(), QString(LocalizeKey::Error::HaveNotEnoughCoin));
    EXPECT_EQ(ExceptionMessage(failure.Cause()), u"HostingTournament"_s);
    EXPECT_EQ(HaveNotEnoughKemuCoin(failure.Cause()).Message(), u"HaveNotEnoughKemuCoin"_s);
}

TEST(AuthToken, ExpiresAtTheStartOfItsLastDay)
{
    // The 18:00 of the expiry is dropped: midnight of 10 May is still valid and one second later
    // is not. The comparison is therefore strict, and against the start of the day. A token
    // without a date does not expire.
    const AuthToken token{u"t"_s, DateTime(2024, 5, 10, 18, 0, 0)};
    WallClock::SetNow(DateTime(2024, 5, 10, DateTimeKind::Utc));
    EXPECT_FALSE(token.IsExpired());
    WallClock::SetNow(DateTime(2024, 5, 10, 0, 0, 1, 0, DateTimeKind::Utc));
    EXPECT_TRUE(token.IsExpired());
    EXPECT_FALSE(AuthToken{.Token = u"t"_s}.IsExpired());
}

TEST(User, StartsWithoutPlayers)
{
    const User user(1, u"JP"_s, 0);
    EXPECT_FALSE(user.HasKemuBoardPlayer());
    EXPECT_FALSE(user.HasCurrentPlayer());
    // Asking for the player throws instead of giving a null, so callers test HasCurrentPlayer
    // first.
    EXPECT_THROW(user.CurrentPlayer(), NoCurrentPlayer);
}

TEST(User, KeepsPlayersInOrderAndTellsThemApartById)
{
    User user(1, u"JP"_s, 0);
    const auto first = MakePlayer({.ID = 1});
    const auto second = MakePlayer({.ID = 2});
    const auto third = MakePlayer({.ID = 3});
    const auto renamed = MakePlayer({.ID = 1, .NickName = {u"Ada"_s}});
    // Trace by id: {1, 2}, then 3 is appended, 1 is replaced where it stands, 2 is removed through
    // a different object with the same id, and 9 is absent and ignored. That leaves the renamed 1,
    // then 3.
    user.ReplacePlayers({first, second});
    user.UpsertPlayer(third);
    user.UpsertPlayer(renamed);
    user.RemovePlayer(MakePlayer({.ID = 2}));
    user.RemovePlayer(MakePlayer({.ID = 9}));
    EXPECT_THAT(user.Players(), ElementsAre(renamed, third));

    user.WithMain155Player(3).WithMain132Player(7);
    EXPECT_EQ(user.TryFindMainPlayer155(), third);
    // Despite its name, this lookup throws when the stored id, here 7, belongs to no player of the
    // user.
    EXPECT_THAT([&] { user.TryFindMainPlayer132(); },
                ThrowsMessage<NoPlayerFound>(StrEq("Player 7 not found.")));
}

TEST(User, AnnouncesEachBalanceAndNeverOverdraws)
{
    User user(1, u"JP"_s, 20);
    std::vector<int> balances;
    // The handler reads the user again, so the new balance must be stored before it is announced.
    const auto listening = user.OnKemuCoinBalanceHasChanged.Subscribe([&](int balance) {
        EXPECT_EQ(user.KemuCoin, balance);
        balances.push_back(balance);
    });
    // Balance trace: 21 of 20 throws without an announcement; spending 20 gives 0; buying 55 gives
    // 55; setting 55 again is announced although nothing changed; adding INT_MAX saturates.
    // Consuming INT_MIN amounts to adding, and saturates as well instead of overflowing.
    EXPECT_THROW(user.ConsumeKemuCoin(21), HaveNotEnoughKemuCoin);
    user.ConsumeKemuCoin(20);
    user.BuyKemuCoin(CoinNum(KemuCoinShopItem::KemuCoin55G));
    user.UpdateKemuCoin(55);
    user.BuyKemuCoin(INT_MAX);
    user.ConsumeKemuCoin(INT_MIN);
    EXPECT_THAT(balances, ElementsAre(0, 55, 55, INT_MAX, INT_MAX));
}

TEST(CountryFlag, GivesBackThePictureItKeepsPacked)
{
    // A flag cut out of a larger picture has rows longer than its own.
    QImage atlas(8, 4, QImage::Format_ARGB32);
    for (int y = 0; y < atlas.height(); ++y) {
        for (int x = 0; x < atlas.width(); ++x) {
            atlas.setPixel(x, y, qRgba(x * 30, y * 60, 7, 255 - x));
        }
    }
    // Starts at row 1, column 2, with 4 bytes a pixel. A row of the view needs 12 bytes but the
    // stride is 32, so code that assumes packed rows would read the wrong pixels. The view borrows
    // the atlas memory.
    const QImage view(atlas.constScanLine(1) + (2 * 4), 3, 2, atlas.bytesPerLine(), atlas.format());
    EXPECT_EQ(CountryFlag(view).Image(), atlas.copy(2, 1, 3, 2));

    // In an indexed image the pixel is just a table index, so the color table has to survive
    // packing for index 1 to come back blue.
    QImage indexed(2, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    indexed.fill(1);
    EXPECT_EQ(CountryFlag(indexed).Image().pixelColor(1, 1), Qt::blue);

    EXPECT_TRUE(CountryFlag().IsNull());
    EXPECT_TRUE(CountryFlag(QImage()).Image().isNull());
}

TEST(KemuCoin, EachProductCreditsTheCoinsInItsName)
{
    for (const KemuCoinShopItem item : AllKemuCoinShopItems)
        EXPECT_EQ(NameOf(item), u"KemuCoin%1G"_s.arg(CoinNum(item)));
    EXPECT_THROW(CoinNum(static_cast<KemuCoinShopItem>(6)), NotSupported);
}

TEST(LocalizeLocale, IsFoundByNameOrLocaleTextAndFallsBackToEnglish)
{
    ASSERT_EQ(LocalizeLocale::All().size(), 9U);
    for (const LocalizeLocale& locale : LocalizeLocale::All()) {
        EXPECT_EQ(LocalizeLocale::FromLanguageName(locale.Name), locale);
        EXPECT_TRUE(locale.LocaleName.startsWith(locale.LocaleShortenedTo2Name));
    }
    EXPECT_EQ(LocalizeLocale::FromLocaleText(u"zh-Hans-CN"_s).Name, u"簡体中文"_s);
    EXPECT_EQ(LocalizeLocale::FromLanguageName(u"Deutsch"_s).LocaleName, u"de-DE"_s);
    // Locale text has to match a known locale: a bare language code, another region and a display
    // name each fall back to en-US. The display name "Deutsch" is found only through
    // FromLanguageName.
    for (const QString& text : {u"ja"_s, u"fr-CA"_s, u"Deutsch"_s, QString()})
        EXPECT_EQ(LocalizeLocale::FromLocaleText(text).LocaleName, u"en-US"_s) << text;
}

} // namespace kemu::test
