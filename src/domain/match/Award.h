#pragma once

#include <QString>

#include <array>

namespace kemu::domain {

enum class Award
{
    ThreeInTheBlack = 0,
    Ton80 = 1,
    WhiteHorse = 2,
    ThreeInTheBed = 3,
    HatTrick = 4,
    HighTon = 5,
    LowTon = 6,
    Mark9 = 7,
    Mark8 = 8,
    Mark7 = 9,
    Mark6 = 10,
    Mark5 = 11,
};

inline constexpr std::array AllAwards{Award::ThreeInTheBlack, Award::Ton80,    Award::WhiteHorse,
                                      Award::ThreeInTheBed,   Award::HatTrick, Award::HighTon,
                                      Award::LowTon,          Award::Mark9,    Award::Mark8,
                                      Award::Mark7,           Award::Mark6,    Award::Mark5};

/// The award as it is shown, such as "3 In The Black". Throws `NotSupported` for an unknown value.
QString NameOf(Award award);

struct AwardCount
{
    domain::Award Award = domain::Award::ThreeInTheBlack;
    int Count = 0;

    bool operator==(const AwardCount&) const = default;
};

} // namespace kemu::domain
