#pragma once

#include "domain/match/MatchInfo.h"
#include "graphql/types/MatchPlaySet.h"

namespace kemu::requests::MatchMapper {

enum class Depth
{
    /// Who played what, and who won each leg.
    Outline,
    /// Also the scores, the conditions and each player's results.
    Detail,
};

/// The winner is the side that took the most legs. Nothing when that is undecided: there are no
/// legs, or mostly legs without a winner.
std::optional<domain::MatchInfo> ToMatchInfo(const graphql::GraphQLTypes::MatchPlaySet& match, Depth depth);

} // namespace kemu::requests::MatchMapper
