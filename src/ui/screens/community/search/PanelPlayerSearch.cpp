/*
 * The keyword, the country and the rank are kept as state of the panel, and FetchPage reads them
 * when `_pages` asks for a page, so a filter has to be stored before the pager is restarted. A new
 * keyword, a country choice and an opening restart it at once, while a rank choice just stores the
 * value. Closing cancels the pager and leaves the country and the rank as they are.
 */
#include "ui/screens/community/search/PanelPlayerSearch.h"

#include "application/ApplicationMemoryCache.h"
#include "requests/Fetch.h"
#include "ui/components/players/PlayerProfiles.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

namespace Cache = application::ApplicationMemoryCache;

PanelPlayerSearch::PanelPlayerSearch()
{
    _pages->FetchPage = [this](std::optional<QString> cursor, std::stop_token token) {
        return FetchPage(std::move(cursor), std::move(token));
    };
}

void PanelPlayerSearch::OnCreated()
{
    const auto restart = Callback(this, &PanelPlayerSearch::Back2FirstPage);
    _filters.push_back(
        _countryButton->OnSelectCountry.Subscribe([this, restart](const domain::Country& country) {
            // Stored first, because the restart builds its request from this member.
            _searchCountry = country;
            restart();
        }));
    _filters.push_back(_countryButton->OnSelectAllCountries.Subscribe([this, restart] {
        _searchCountry = std::nullopt;
        restart();
    }));
    // The rank sheet goes back right after the choice, and the opening that follows searches.
    _filters.push_back(
        _rankButton->OnSelectRank.Subscribe([this](domain::Rank rank) { _searchRank = rank; }));
    _filters.push_back(_rankButton->OnSelectAll.Subscribe([this] { _searchRank = std::nullopt; }));
}

void PanelPlayerSearch::OnOpen(const PanelParam& /*param*/)
{
    // The keyword is emptied before the restart, or page 1 would still be for the last visit's
    // keyword.
    SetSearchKeyword({});
    Back2FirstPage();
}

void PanelPlayerSearch::OnClose()
{
    _pages->Cancel();
}

void PanelPlayerSearch::Search(const QString& keyword)
{
    SetSearchKeyword(keyword);
    Back2FirstPage();
}

void PanelPlayerSearch::Back2FirstPage()
{
    Forget(_pages->RestartAsync());
}

Task<requests::PlayerPage> PanelPlayerSearch::FetchPage(std::optional<QString> cursor,
                                                        std::stop_token token) const
{
    // An unset country or rank goes out as nullopt, not as an empty string. The cache must hold a
    // login user here, as its id is part of the request.
    return requests::FetchAsync(
        std::make_shared<requests::SearchPlayerLoadNextPage>(
            SearchKeyword(), _searchCountry ? std::optional(_searchCountry->ShortenedTo2Name) : std::nullopt,
            _countriesRepository, _searchRank ? std::optional(domain::NameOf(*_searchRank)) : std::nullopt,
            PlayerPages::OnePageNum, Cache::LoginUser()->UserId, std::move(cursor)),
        std::move(token));
}

void PanelPlayerSearch::OpenPlayer(const PlayerValue& player)
{
    // A value without a player opens nothing.
    if (player.Player) {
        Forget(PlayerProfiles::OpenWithRelationShip(player.Player));
    }
}

void PanelPlayerSearch::Back()
{
    Forget(Panels().BackAsync(QString(Transitions::SlideOut), true));
}

} // namespace kemu::ui
