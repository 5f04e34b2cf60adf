#include "requests/playdata/Inputs.h"

#include "application/ApplicationMemoryCache.h"

namespace kemu::requests {

int CurrentPlayerId()
{
    return application::ApplicationMemoryCache::CurrentPlayer()->ID;
}

Json PlayerInput(int playerId)
{
    return {{"playerId", playerId}};
}

Json AnalysisInput(int playerId, int games)
{
    return {{"playerId", playerId}, {"playsCountToBeAnalyzed", games}};
}

Json OptionAnalysisInput(int playerId, Json option, int games)
{
    return {{"playerId", playerId}, {"option", std::move(option)}, {"playsCountToBeAnalyzed", games}};
}

} // namespace kemu::requests
