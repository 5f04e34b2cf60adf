#pragma once

#include "domain/rank/Rank.h"

namespace kemu::domain {

// Each record takes its ranks from the rank tables when it is built, keeps the unrounded figures,
// and throws `ArgumentOutOfRange` for a negative one.

struct ZeroOneStats
{
    ZeroOneStats(float ppr, float ppd);

    Rank Rank80 = Rank::C;
    Rank Rank100 = Rank::C;
    float PPR = 0;
    float PPD = 0;
    /// The ratings of the rank rows, which are 0 below the top ranks.
    float Rating80 = 0;
    float Rating100 = 0;
};

struct CRStats
{
    CRStats(float mpr80, float mpr100);

    Rank Rank80 = Rank::C;
    Rank Rank100 = Rank::C;
    float Mpr80 = 0;
    float Mpr100 = 0;
    /// The ratings of the rank rows, which are 0 below the top ranks.
    float Rating80 = 0;
    float Rating100 = 0;
};

struct OverallStats
{
    OverallStats(float rating80, float rating100);

    Rank Rank80 = Rank::C;
    Rank Rank100 = Rank::C;
    float Rating80 = 0;
    float Rating100 = 0;
};

} // namespace kemu::domain
