/*
 * Lists the blocked players page by page, through a fetch function handed to the pager. Searches
 * and reloads keep the page number, while an opening or a changed relationship clears the list and
 * starts again at page 1.
 */
#include "ui/screens/community/blocks/PanelBlockList.h"

#include "application/ApplicationMemoryCache.h"
#include "requests/Fetch.h"
#include "ui/components/players/PlayerProfiles.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

PanelBlockList::PanelBlockList()
{
    // A new page shows where the list was scrolled to.
    _pages->ScrollsBack = false;
    // The player and the search string are read at each fetch, not here, so a fetch follows the
    // search in force when it starts.
    _pages->FetchPage = [this](std::optional<QString> cursor, std::stop_token token) {
        return requests::FetchAsync(std::make_shared<requests::FetchBlocksNextPage>(
                                        application::ApplicationMemoryCache::CurrentPlayer()->ID,
                                        SearchString(), PlayerPages::OnePageNum, _countriesRepository,
                                        std::move(cursor)),
                                    std::move(token));
    };
}

void PanelBlockList::OnOpen(const PanelParam& param)
{
    const auto* opened = param.As<Param>();
    // Opened without a parameter, the list is unfiltered by any earlier search.
    SetSearchString(opened ? opened->SearchString : QString());
    ClearAndLoad();
}

void PanelBlockList::OnClose()
{
    // Pages still being fetched are of no use once the panel is closed.
    _pages->Cancel();
}

void PanelBlockList::SearchKeyword(const QString& text)
{
    // Set before the reload, whose fetch reads it.
    SetSearchString(text);
    Forget(_pages->ReloadAsync());
}

void PanelBlockList::Reload()
{
    Forget(_pages->ReloadAsync());
}

void PanelBlockList::ClearAndLoad()
{
    _pages->Clear();
    Forget(_pages->LoadAsync(1));
}

void PanelBlockList::OpenPlayer(const PlayerValue& player)
{
    if (!player.Player) {
        return;
    }
    Forget(PlayerProfiles::Open(
        {.Player = player.Player,
         .IsBlockList = true,
         .RelationShip = domain::PlayerRelationShip::Blocking,
         .OnRelationShipChanged = Callback(this, &PanelBlockList::OnRelationShipChanged)}));
}

void PanelBlockList::OnRelationShipChanged(int /*playerId*/, domain::PlayerRelationShip /*relationShip*/)
{
    // Whichever player changed, the list is loaded afresh, as one row fewer would shift the pages
    // after it.
    ClearAndLoad();
}

void PanelBlockList::Back()
{
    Forget(Panels().BackAsync(QString(Transitions::SlideOut), true));
}

} // namespace kemu::ui
