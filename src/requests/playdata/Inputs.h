#pragma once

#include "platform/Json.h"

namespace kemu::requests {

/// The number of games that an analysis covers, and that of the recent form it is compared with.
inline constexpr int AnalyzedGames = 30;
inline constexpr int RecentGames = 10;

/// Throws as `ApplicationMemoryCache::CurrentPlayer` does.
int CurrentPlayerId();

Json PlayerInput(int playerId);
Json AnalysisInput(int playerId, int games = AnalyzedGames);
/// For the games that were played with `option`.
Json OptionAnalysisInput(int playerId, Json option, int games = AnalyzedGames);

} // namespace kemu::requests
