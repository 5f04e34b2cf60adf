#pragma once

#include "domain/game/SegmentCode.h"

#include <QString>

#include <optional>
#include <span>

namespace kemu::domain {

/// Where a dart landed. Two segments are equal when their codes are.
struct Segment
{
    SegmentCode Code = SegmentCode::Change;
    /// The board number: 1 to 20, 25 for both bulls, 0 off the board.
    int PositionCode = 0;

    /// Of a board number; these throw `ArgumentOutOfRange` outside 1 to 20.
    static Segment SingleIn(int number);
    static Segment SingleOut(int number);
    static Segment Double(int number);
    static Segment Triple(int number);

    static Segment BullIn() { return FromSegmentCode(SegmentCode::DBull_In); }
    static Segment BullOut() { return FromSegmentCode(SegmentCode::SBull_Out); }
    static Segment Miss() { return FromSegmentCode(SegmentCode::Miss); }
    static Segment Out() { return FromSegmentCode(SegmentCode::Out); }
    static Segment Change() { return FromSegmentCode(SegmentCode::Change); }

    static Segment FromSegmentCode(SegmentCode code) { return {code, PositionOf(code)}; }
    /// From the server's throw number, which is not the segment code. Throws
    /// `kemu::InvalidOperation` outside 1 to 84.
    static Segment GetSegmentByValue(int throwNumber);
    /// From a code's name; no text gives no segment. Throws `MissingValue` for "Out", "Change" and
    /// unknown names.
    static std::optional<Segment> StringtoSgment(const std::optional<QString>& text);

    /// Numbers 1 to 20 (inner single, outer single, double, triple), outer and inner bull, then
    /// `Miss`, `Out` and `Change`.
    static std::span<const Segment> AllSegments();
    static std::span<const Segment> AllSegmentsWithOutMissOutChange();
    /// As the last, without the numbers' outer singles.
    static std::span<const Segment> AllSegmentsWithoutSingleOut();
    /// As `AllSegments`, with the numbers as they lie around the board, from 1 to 20.
    static std::span<const Segment> ClockwiseSegments();
    /// The segment of throw number n is at n - 1.
    static std::span<const Segment> SegmentsByThrowNumber();

    bool IsSingle() const { return domain::IsSingle(Code); }
    bool IsDouble() const { return domain::IsDouble(Code); }
    bool IsTriple() const { return domain::IsTriple(Code); }
    bool IsBull() const { return domain::IsBull(Code); }
    bool IsDBull() const { return domain::IsDBull(Code); }
    bool IsSBull() const { return domain::IsSBull(Code); }
    bool IsIn() const { return IsInner(Code); }
    bool IsOuter() const { return domain::IsOuter(Code); }
    bool IsMiss() const { return Code == SegmentCode::Miss; }
    /// 15 to 20 and the bulls.
    bool IsStandardCRNumberSegmentCode() const;

    /// 0 off the board.
    int Multiplier() const;
    int BasicScore() const { return PositionCode * Multiplier(); }
    /// 0 outside the cricket numbers.
    int CRBasicScore() const { return IsStandardCRNumberSegmentCode() ? BasicScore() : 0; }

    QString ToString() const { return NameOf(Code); }

    bool operator==(const Segment& other) const { return Code == other.Code; }
};

std::size_t qHash(const Segment& segment, std::size_t seed = 0);

} // namespace kemu::domain
