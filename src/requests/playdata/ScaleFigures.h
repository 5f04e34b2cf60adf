#pragma once

#include "graphql/types/CricketStats.h"
#include "graphql/types/OverallRating.h"
#include "graphql/types/ZeroOneStats.h"

namespace kemu::requests {

/// One figure on both scales: PPR and PPD, the two MPRs, or the two ratings.
struct ScaleFigures
{
    double Of80 = 0;
    double Of100 = 0;
};

inline ScaleFigures FiguresOf(const graphql::GraphQLTypes::ZeroOneStats& stats)
{
    return {stats.ppr80, stats.ppd100};
}

inline ScaleFigures FiguresOf(const graphql::GraphQLTypes::CricketStats& stats)
{
    return {stats.mpr80, stats.mpr100};
}

inline ScaleFigures FiguresOf(const graphql::GraphQLTypes::OverallRating& rating)
{
    return {rating.rating80, rating.rating100};
}

} // namespace kemu::requests
