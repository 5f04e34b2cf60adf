/*
 * Creates board segments from a number and ring, a throw number or a name, and serves the fixed
 * segment lists. `InRing` does the code arithmetic and `ListOf` builds the lists from it. Each
 * list is a static local, built on first use and kept, because the returned spans don't own their
 * elements.
 */
#include "domain/game/Segment.h"

#include "platform/Checked.h"
#include "platform/Text.h"

#include <QHashFunctions>

#include <algorithm>
#include <array>
#include <vector>

namespace kemu::domain {

namespace {

using enum SegmentCode;
using BoardNumbers = std::array<int, 20>;

constexpr BoardNumbers Ascending{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
// Runs clockwise around the board but starts at 1, which puts 20 last.
constexpr BoardNumbers Clockwise{1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5, 20};
constexpr int CodesPerNumber = 4;

/// The segment of `number` in the same ring as `ringOfOne`, a code of the number 1.
Segment InRing(SegmentCode ringOfOne, int number)
{
    // Without this check, 21 in the inner single ring would give code 81, which is the inner bull.
    if (number < Ascending.front() || number > Ascending.back())
        throw ArgumentOutOfRange(u"%1 is not a board number."_s.arg(number));
    // Neighbouring numbers lie four codes apart in the same ring: `T1` is 4, so triple 20 is 4 +
    // 19 * 4 = 80, which is `T20`.
    return {static_cast<SegmentCode>(static_cast<int>(ringOfOne) + (number - 1) * CodesPerNumber), number};
}

// Groups by number first, then by ring, both in the order given; `rest` follows once at the end.
std::vector<Segment> ListOf(const BoardNumbers& numbers, std::initializer_list<SegmentCode> rings,
                            std::initializer_list<SegmentCode> rest)
{
    std::vector<Segment> segments;
    for (const int number : numbers) {
        for (const SegmentCode ring : rings)
            segments.push_back(InRing(ring, number));
    }
    for (const SegmentCode code : rest)
        segments.push_back(Segment::FromSegmentCode(code));
    return segments;
}

std::vector<Segment> WholeBoard(const BoardNumbers& numbers)
{
    return ListOf(numbers, {S1_In, S1_Out, D1, T1}, {SBull_Out, DBull_In, Miss, Out, Change});
}

} // namespace

Segment Segment::SingleIn(int number)
{
    return InRing(S1_In, number);
}

Segment Segment::SingleOut(int number)
{
    return InRing(S1_Out, number);
}

Segment Segment::Double(int number)
{
    return InRing(D1, number);
}

Segment Segment::Triple(int number)
{
    return InRing(T1, number);
}

Segment Segment::GetSegmentByValue(int throwNumber)
{
    const auto segments = SegmentsByThrowNumber();
    // Throw numbers start at 1, so 0 is rejected before the subtraction below.
    if (throwNumber < 1 || throwNumber > std::ssize(segments))
        throw kemu::InvalidOperation(u"%1 is not a throw number."_s.arg(throwNumber));
    return At(segments, throwNumber - 1);
}

std::optional<Segment> Segment::StringtoSgment(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    const auto segments = AllSegments();
    // Matches the exact, case-sensitive name by a linear search that builds each segment's name as
    // it goes.
    const auto named = std::ranges::find(segments, *text, &Segment::ToString);
    // The end test must come first, since the others dereference the iterator. "Miss" is accepted.
    if (named == segments.end() || *named == Out() || *named == Change())
        throw MissingValue(u"No segment is named %1."_s.arg(*text));
    return *named;
}

std::span<const Segment> Segment::AllSegments()
{
    static const auto segments = WholeBoard(Ascending);
    return segments;
}

std::span<const Segment> Segment::AllSegmentsWithOutMissOutChange()
{
    static const auto segments = ListOf(Ascending, {S1_In, S1_Out, D1, T1}, {SBull_Out, DBull_In});
    return segments;
}

std::span<const Segment> Segment::AllSegmentsWithoutSingleOut()
{
    static const auto segments = ListOf(Ascending, {S1_In, D1, T1}, {SBull_Out, DBull_In});
    return segments;
}

std::span<const Segment> Segment::ClockwiseSegments()
{
    static const auto segments = WholeBoard(Clockwise);
    return segments;
}

std::span<const Segment> Segment::SegmentsByThrowNumber()
{
    // The order is the protocol: the triple comes before the outer single and the inner bull
    // before the outer. Throw number 2 is thus `T1`, while segment code 2 is `S1_Out`, and 81 to
    // 84 are the entries after the 80 number segments.
    static const auto segments = ListOf(Ascending, {S1_In, T1, S1_Out, D1},
                                        {DBull_In, SBull_Out, SegmentCode::Out, SegmentCode::Miss});
    return segments;
}

bool Segment::IsStandardCRNumberSegmentCode() const
{
    // One range is enough because codes 57 to 82 run without a gap from 15's inner single through
    // both bulls.
    return Code >= S15_In && Code <= SBull_Out;
}

int Segment::Multiplier() const
{
    if (IsSingle())
        return 1;
    if (IsDouble())
        return 2;
    return IsTriple() ? 3 : 0;
}

std::size_t qHash(const Segment& segment, std::size_t seed)
{
    // Hashes the code alone, as equality does; adding `PositionCode` could give equal segments
    // different hashes.
    return qHashMulti(seed, static_cast<int>(segment.Code));
}

} // namespace kemu::domain
