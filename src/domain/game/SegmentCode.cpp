/*
 * Derives a segment code's ring, board number and name from its numeric value. `RingOf` splits off
 * the 80 number codes, and the other functions handle the bulls and off-board codes separately.
 * The arithmetic holds only while the enum keeps four consecutive codes per number, starting at 1.
 */
#include "domain/game/SegmentCode.h"

#include "domain/EnumNames.h"
#include "platform/Text.h"

#include <array>
#include <optional>

namespace kemu::domain {

namespace {

/// In the order of a board number's four codes.
enum class Ring
{
    InnerSingle,
    OuterSingle,
    Double,
    Triple
};

constexpr int RingCount = 4;
constexpr int BullPosition = 25;

std::optional<Ring> RingOf(SegmentCode code)
{
    // `Change` lies below this range; the bulls, `Miss` and `Out` lie above it.
    if (code < SegmentCode::S1_In || code > SegmentCode::T20)
        return std::nullopt;
    // `T20` is 80, and 79 % 4 = 3 gives `Triple`.
    return static_cast<Ring>((static_cast<int>(code) - 1) % RingCount);
}

} // namespace

QString NameOf(SegmentCode code)
{
    // Indexed by `Ring`, so both must keep the same order.
    constexpr std::array Patterns{"S%1_In"_L1, "S%1_Out"_L1, "D%1"_L1, "T%1"_L1};
    if (const auto ring = RingOf(code))
        return Patterns[static_cast<std::size_t>(*ring)].arg(QString::number(PositionOf(code)));
    switch (code) {
    case SegmentCode::DBull_In:
        return u"DBull_In"_s;
    case SegmentCode::SBull_Out:
        return u"SBull_Out"_s;
    case SegmentCode::Miss:
        return u"Miss"_s;
    case SegmentCode::Out:
        return u"Out"_s;
    default:
        return NameAt(code, {"Change"});
    }
}

int PositionOf(SegmentCode code)
{
    // `D5` is 19, and 18 / 4 + 1 = 5.
    if (RingOf(code))
        return (static_cast<int>(code) - 1) / RingCount + 1;
    return IsBull(code) ? BullPosition : 0;
}

bool IsSingle(SegmentCode code)
{
    // An empty optional equals no ring, so codes without a ring fail both comparisons.
    return RingOf(code) == Ring::InnerSingle || RingOf(code) == Ring::OuterSingle || IsSBull(code);
}

bool IsDouble(SegmentCode code)
{
    return RingOf(code) == Ring::Double || IsDBull(code);
}

bool IsTriple(SegmentCode code)
{
    return RingOf(code) == Ring::Triple;
}

bool IsBull(SegmentCode code)
{
    return IsDBull(code) || IsSBull(code);
}

bool IsDBull(SegmentCode code)
{
    return code == SegmentCode::DBull_In;
}

bool IsSBull(SegmentCode code)
{
    return code == SegmentCode::SBull_Out;
}

bool IsInner(SegmentCode code)
{
    return RingOf(code) == Ring::InnerSingle || IsDBull(code);
}

bool IsOuter(SegmentCode code)
{
    // `Out` counts as outer although its board number is 0.
    return RingOf(code) == Ring::OuterSingle || IsSBull(code) || code == SegmentCode::Out;
}

} // namespace kemu::domain
