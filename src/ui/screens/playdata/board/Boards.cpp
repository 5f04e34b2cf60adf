/*
 * Reads the current player's board size afresh at each call, sets the two visibility flags and
 * picks the drawing by them.
 */
#include "ui/screens/playdata/board/Boards.h"

#include "application/ApplicationMemoryCache.h"

namespace kemu::ui {

void Boards::Choose()
{
    const auto player = application::ApplicationMemoryCache::CurrentPlayer();
    SetShows155(player->Is155Player());
    SetShows132(player->Is132Player());
}

Board& Boards::ActiveBoard()
{
    Choose();
    return Shows132() ? *_132 : *_155;
}

} // namespace kemu::ui
