#pragma once

#include <QString>

namespace kemu::domain {

// clang-format off
/// Four codes for each board number: inner single, outer single, double, triple.
enum class SegmentCode {
    Change = 0,
    S1_In = 1,   S1_Out = 2,   D1 = 3,   T1 = 4,
    S2_In = 5,   S2_Out = 6,   D2 = 7,   T2 = 8,
    S3_In = 9,   S3_Out = 10,  D3 = 11,  T3 = 12,
    S4_In = 13,  S4_Out = 14,  D4 = 15,  T4 = 16,
    S5_In = 17,  S5_Out = 18,  D5 = 19,  T5 = 20,
    S6_In = 21,  S6_Out = 22,  D6 = 23,  T6 = 24,
    S7_In = 25,  S7_Out = 26,  D7 = 27,  T7 = 28,
    S8_In = 29,  S8_Out = 30,  D8 = 31,  T8 = 32,
    S9_In = 33,  S9_Out = 34,  D9 = 35,  T9 = 36,
    S10_In = 37, S10_Out = 38, D10 = 39, T10 = 40,
    S11_In = 41, S11_Out = 42, D11 = 43, T11 = 44,
    S12_In = 45, S12_Out = 46, D12 = 47, T12 = 48,
    S13_In = 49, S13_Out = 50, D13 = 51, T13 = 52,
    S14_In = 53, S14_Out = 54, D14 = 55, T14 = 56,
    S15_In = 57, S15_Out = 58, D15 = 59, T15 = 60,
    S16_In = 61, S16_Out = 62, D16 = 63, T16 = 64,
    S17_In = 65, S17_Out = 66, D17 = 67, T17 = 68,
    S18_In = 69, S18_Out = 70, D18 = 71, T18 = 72,
    S19_In = 73, S19_Out = 74, D19 = 75, T19 = 76,
    S20_In = 77, S20_Out = 78, D20 = 79, T20 = 80,
    DBull_In = 81,
    SBull_Out = 82,
    Miss = 83,
    Out = 84,
};
// clang-format on

/// The enumerator's name, such as "S1_In" or "T20".
QString NameOf(SegmentCode code);

/// The board number: 1 to 20, 25 for both bulls, 0 for `Miss`, `Out` and `Change`.
int PositionOf(SegmentCode code);

/// The outer bull is a single and the inner bull a double.
bool IsSingle(SegmentCode code);
bool IsDouble(SegmentCode code);
bool IsTriple(SegmentCode code);
bool IsBull(SegmentCode code);
bool IsDBull(SegmentCode code);
bool IsSBull(SegmentCode code);
/// The inner singles and the inner bull.
bool IsInner(SegmentCode code);
/// The outer singles, the outer bull and `Out`.
bool IsOuter(SegmentCode code);

} // namespace kemu::domain
