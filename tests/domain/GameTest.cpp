/*
 * Pins down the numbering, names and order of the game codes and board segments. A segment is
 * reached by throw number, by segment code, by name, or by its place in several lists, and these
 * do not share one order. The tests therefore compare segments through their text names.
 */
#include "domain/game/GameCode.h"
#include "domain/game/Segment.h"
#include "platform/Exception.h"
#include "support/platform/Testing.h"

namespace kemu::test {

using namespace domain;

namespace {

QString Names(std::span<const Segment> segments)
{
    QStringList names;
    for (const Segment& segment : segments)
        names << segment.ToString();
    return names.join(u' ');
}

} // namespace

TEST(GameCode, OnlyThe01GamesHaveAStartScore)
{
    // The loop casts consecutive integers up to WildCardCR, so it relies on the enum having no
    // gaps in that range. ASSERT_EQ ends the test at a mismatch, before the name is used as the
    // expected score.
    for (int number = 0; number <= static_cast<int>(GameCode::WildCardCR); ++number) {
        const auto code = static_cast<GameCode>(number);
        ASSERT_EQ(Is01(code), NameOf(code).startsWith(u'_'));
        if (Is01(code))
            EXPECT_EQ(NameOf(code), u"_%1"_s.arg(FinishScore(code)));
        else
            EXPECT_THROW(FinishScore(code), NotSupported);
    }
}

TEST(Segment, ThrowNumbersRunInnerTripleOuterDouble)
{
    const auto expect = [](int throwNumber, const QString& name, int code, int score) {
        const Segment segment = Segment::GetSegmentByValue(throwNumber);
        EXPECT_EQ(segment.ToString(), name);
        EXPECT_EQ(static_cast<int>(segment.Code), code) << name;
        EXPECT_EQ(segment.BasicScore(), score) << name;
    };
    // Throw numbers and segment codes differ from the second of each four. For n = 20, 77 is
    // S20_In with code 77, 78 is T20 with code 80, 79 is S20_Out with code 78, and 80 is D20 with
    // code 79.
    for (int n = 1; n <= 20; ++n) {
        expect(4 * n - 3, u"S%1_In"_s.arg(n), 4 * n - 3, n);
        expect(4 * n - 2, u"T%1"_s.arg(n), 4 * n, 3 * n);
        expect(4 * n - 1, u"S%1_Out"_s.arg(n), 4 * n - 2, n);
        expect(4 * n, u"D%1"_s.arg(n), 4 * n - 1, 2 * n);
    }
    expect(81, u"DBull_In"_s, 81, 50);
    expect(82, u"SBull_Out"_s, 82, 25);
    // The last two are crossed: throw number 83 gives code 84 and 84 gives code 83, so a plain
    // cast from one to the other would swap Out and Miss.
    expect(83, u"Out"_s, 84, 0);
    expect(84, u"Miss"_s, 83, 0);
    EXPECT_THROW(Segment::GetSegmentByValue(0), InvalidOperation);
    EXPECT_THROW(Segment::GetSegmentByValue(85), InvalidOperation);
}

TEST(Segment, IsClassifiedAsItsNameSays)
{
    for (const Segment& segment : Segment::AllSegments()) {
        const QString name = segment.ToString();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(segment.IsSingle(), name.startsWith(u'S'));
        EXPECT_EQ(segment.IsDouble(), name.startsWith(u'D'));
        EXPECT_EQ(segment.IsTriple(), name.startsWith(u'T'));
        EXPECT_EQ(segment.IsBull(), name.contains(u"Bull"));
        EXPECT_EQ(segment.IsIn(), name.endsWith(u"In"));
        // The plain Out segment also ends this way, so it counts as outer although it is not a
        // single.
        EXPECT_EQ(segment.IsOuter(), name.endsWith(u"Out"));
        // Below position 15 the cricket score is 0: T14 is worth 42 in basic score and nothing
        // here, while T15 keeps its 45.
        EXPECT_EQ(segment.CRBasicScore(), segment.PositionCode >= 15 ? segment.BasicScore() : 0);
        EXPECT_EQ(Segment::FromSegmentCode(segment.Code).PositionCode, segment.PositionCode);
    }
}

TEST(Segment, ListsKeepTheirOrder)
{
    // Here a number runs inner single, outer single, double, triple, unlike the throw numbers.
    // Twenty numbers fill 80 places, the bulls bring that to 82, and Miss, Out and Change stand
    // last, which is why first(82) drops exactly those three.
    EXPECT_EQ(Names(Segment::AllSegments().subspan(78)), u"D20 T20 SBull_Out DBull_In Miss Out Change"_s);
    EXPECT_EQ(Names(Segment::AllSegmentsWithOutMissOutChange()), Names(Segment::AllSegments().first(82)));
    // Without the outer singles each number takes three places, so index 56 is the last one of 19.
    EXPECT_EQ(Names(Segment::AllSegmentsWithoutSingleOut().subspan(56)),
              u"T19 S20_In D20 T20 SBull_Out DBull_In"_s);
    EXPECT_EQ(Names(Segment::ClockwiseSegments().subspan(3, 3)), u"T1 S18_In S18_Out"_s);
    EXPECT_TRUE(std::ranges::is_permutation(Segment::ClockwiseSegments(), Segment::AllSegments()));
}

TEST(Segment, IsFoundByNameOrNumber)
{
    EXPECT_EQ(Segment::StringtoSgment(u"DBull_In"_s), Segment::BullIn());
    EXPECT_EQ(Segment::StringtoSgment(u"Miss"_s), Segment::Miss());
    EXPECT_EQ(Segment::StringtoSgment(std::nullopt), std::nullopt);
    // Out and Change are names of real segments, yet the parser refuses them just like the
    // nonexistent T21. A missing name, in contrast, gives a missing result and no exception.
    for (const QString& name : {u"Out"_s, u"Change"_s, u"T21"_s})
        EXPECT_THROW(Segment::StringtoSgment(name), MissingValue);

    EXPECT_EQ(Segment::Triple(20), (Segment{SegmentCode::T20, 5}));
    EXPECT_THROW(Segment::Double(21), ArgumentOutOfRange);
}

} // namespace kemu::test
