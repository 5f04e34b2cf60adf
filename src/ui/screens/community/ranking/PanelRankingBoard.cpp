/*
 * Shows one weekly ranking page by page, narrowed by country and board size. Openings, page taps,
 * pulls and filter changes set their state first and then go through ReGetRanking, which starts
 * LoadAsync; that gets the page from the repository or the server through FetchPageAsync and hands
 * it to UpdateRanking. Nothing waits for an earlier load to end, so counters tell old work from
 * new: _opening for openings and _pageLoads for page loads. The filter lives in members while the
 * board is open and in the repository between openings.
 */
#include "ui/screens/community/ranking/PanelRankingBoard.h"

#include "application/Errors.h"
#include "domain/social/PlayerRelationShip.h"
#include "requests/Fetch.h"
#include "requests/player/ProfileRequests.h"
#include "requests/ranking/GetWeeklyRanking.h"
#include "storage/caches/InMemoryRankingRepository.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/players/PlayerProfiles.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

namespace {

using domain::RankingFilterBoardType;

QString LabelOf(RankingFilterBoardType board)
{
    switch (board) {
    case RankingFilterBoardType::None:
        return u"ALL PLAYER"_s;
    case RankingFilterBoardType::SoftTip155:
        return u"155 PLAYER"_s;
    case RankingFilterBoardType::SoftTip132:
        return u"132 PLAYER"_s;
    }
    return {};
}

/// A stored number that names no board counts as all boards.
RankingFilterBoardType BoardOf(int stored)
{
    switch (stored) {
    case static_cast<int>(RankingFilterBoardType::SoftTip155):
        return RankingFilterBoardType::SoftTip155;
    case static_cast<int>(RankingFilterBoardType::SoftTip132):
        return RankingFilterBoardType::SoftTip132;
    default:
        return RankingFilterBoardType::None;
    }
}

} // namespace

PanelRankingBoard::PanelRankingBoard() : _rankingRepository(storage::InMemoryRankingRepository::Create())
{
    SetBoardLabel(LabelOf(_boardType));
    // With page 1 of 1, ClickPage turns down every number until a loaded page brings its total.
    SetPageId(1);
    SetMaxPageNum(1);
}

void PanelRankingBoard::OnCreated()
{
    _selectCountry =
        _countryButton->OnSelectCountry.Subscribe(Callback(this, &PanelRankingBoard::OnSelectCountry));
    _selectAllCountries = _countryButton->OnSelectAllCountries.Subscribe(
        Callback(this, &PanelRankingBoard::OnSelectAllCountries));
}

QString PanelRankingBoard::CountryCode() const
{
    // The empty string that stands for all countries is also what goes to SaveFilter, and
    // FreshOpenAsync tests for it when it reads the filter back.
    return _country ? _country->ShortenedTo2Name : QString();
}

void PanelRankingBoard::OnOpen(const PanelParam& param)
{
    // With a param of another kind, the title, ranking type and week stay as the last opening set
    // them.
    if (const auto* opened = param.As<Param>()) {
        SetTitleText(opened->TitleText);
        SetTitleColor(opened->TitleColor);
        SetSubTitle(opened->TypeName);
        _rankingType = opened->RankingType;
        _rankingWeekType = opened->RankingWeekType;
    }
    _isUpdate = false;
    SetHasBoardFilter(requests::WeeklyRankingKind::Of(_rankingType).HasBoardFilter());
    if (!_isFirst) {
        // Back from the board sheet or from a screen that took the board's place: the page in force again,
        // from the pages kept.
        ReGetRanking(_wantedPage, false);
        return;
    }
    _isFirst = false;
    _rows.Reset();
    _load->Reset();
    ShowNoRanking();
    Forget(FreshOpenAsync(++_opening));
}

// Restores the filter remembered for this week and ranking type, then loads page 1. Only a
// remembered country needs the country list; without one the page load starts with no wait.
Task<> PanelRankingBoard::FreshOpenAsync(int opening)
{
    _country = std::nullopt;
    const domain::RankingFilter filter = _rankingRepository->GetFilter(_rankingWeekType, _rankingType);
    _boardType = BoardOf(filter.BoardType);
    SetBoardLabel(LabelOf(_boardType));
    _countryButton->BindAll();
    if (!filter.Country.isEmpty()) {
        const auto countries = co_await Require(_countriesRepository).LoadAllCountriesAsync();
        // The wait may have let another opening begin: if opening 1 resumes once _opening is 2, it
        // must not put its country over the newer state.
        if (opening != _opening) {
            co_return;
        }
        // A remembered country that the list no longer has counts as all countries.
        const auto country = std::ranges::find(countries, filter.Country, &domain::Country::ShortenedTo2Name);
        if (country != countries.end()) {
            _country = *country;
            _countryButton->Bind(*country);
        }
    }
    ReGetRanking(1, false);
}

void PanelRankingBoard::ReGetRanking(int pageId, bool isClear)
{
    // Noted before the load starts, so a return to the board midway asks for the page on its way:
    // with page 2 shown and 3 loading, OnOpen asks for 3.
    _wantedPage = pageId;
    Forget(LoadAsync(pageId, isClear));
}

Task<> PanelRankingBoard::LoadAsync(int pageId, bool isClear)
{
    const int load = ++_pageLoads;
    SetBusy(true);
    std::optional<domain::RankingDetailsData> page;
    try {
        page = co_await _load->Track(FetchPageAsync(load, pageId, isClear),
                                     [](const auto& loaded) { return loaded.RankingList.empty(); });
    } catch (...) {
        _isUpdate = false;
        SetBusy(false);
        // The page shown is in force again: if page 3 fails while 2 is shown, the next pull or
        // return asks for 2.
        _wantedPage = PageId();
        throw;
    }
    _isUpdate = false;
    // Nothing arrived to draw because a newer load took over; busy is left on for that one to end.
    if (!page) {
        co_return;
    }
    SetBusy(false);
    UpdateRanking(*page, pageId);
}

Task<domain::RankingDetailsData> PanelRankingBoard::FetchPageAsync(int load, int pageId, bool isClear)
{
    // The page is kept under the filter in force when its load starts, whatever comes meanwhile.
    const auto week = _rankingWeekType;
    const auto type = _rankingType;
    const QString country = CountryCode();
    const auto board = _boardType;
    const std::optional<domain::Country> countryFilter = _country;
    // Emptied first, so that the lookup below misses and the server is asked.
    if (isClear) {
        co_await _rankingRepository->ClearItem(week, type, country, board);
    }
    if (co_await _rankingRepository->HasDataAsync(week, type, country, board, pageId)) {
        co_return co_await _rankingRepository->GetAsync(week, type, country, board, pageId);
    }
    // The own row is blanked only before a server request for this week, and only by the newest
    // load, as another may have begun during the waits above.
    if (week == domain::RankingWeekType::CurrentWeek && load == _pageLoads) {
        ShowNoRanking();
    }
    domain::RankingDetailsData page =
        co_await requests::FetchAsync(std::make_shared<requests::GetWeeklyRanking>(
            week, type, pageId, _countriesRepository, countryFilter, board));
    co_await _rankingRepository->SaveAsync(week, type, country, board, pageId, page);
    co_return page;
}

void PanelRankingBoard::UpdateRanking(const domain::RankingDetailsData& page, int pageId)
{
    SetPageId(pageId);
    if (page.SelfRankingData) {
        _ownRow.Reset({RankingRow::Of(*page.SelfRankingData, true, false)});
    } else {
        ShowNoRanking();
    }
    std::vector<RankingRow> rows;
    rows.reserve(page.RankingList.size());
    for (const domain::RankingData& entry : page.RankingList) {
        rows.push_back(RankingRow::Of(entry, false, pageId == 1));
    }
    _rows.Reset(std::move(rows));
    SetMaxPageNum(page.TotalPage);
}

void PanelRankingBoard::ShowNoRanking()
{
    _ownRow.Reset({RankingRow::NoRanking()});
}

void PanelRankingBoard::ClickPage(int page)
{
    // Measured against the page shown, not the one wanted, so a page on its way can be tapped
    // again and starts another load.
    if (page == PageId() || page < 1 || page > MaxPageNum()) {
        return;
    }
    ReGetRanking(page, false);
}

void PanelRankingBoard::PullReload()
{
    if (_isUpdate) {
        return;
    }
    _isUpdate = true;
    ReGetRanking(_wantedPage, true);
}

void PanelRankingBoard::OnSelectCountry(const domain::Country& country)
{
    if (_country && _country->ShortenedTo2Name == country.ShortenedTo2Name) {
        return;
    }
    _country = country;
    // Asks for a clear first, unlike a change of board size, which is content with pages kept
    // earlier.
    ReGetRanking(1, true);
}

void PanelRankingBoard::OnSelectAllCountries()
{
    _country = std::nullopt;
    ReGetRanking(1, true);
}

void PanelRankingBoard::OpenBoardSelect()
{
    const auto choose = Callback(this, &PanelRankingBoard::OnSelectBoard);
    Forget(Panels().OpenAsync(
        RankingBoardSelectParam{.OnSelectBoard = choose,
                                .OnSelectAll = [choose] { choose(RankingFilterBoardType::None); }},
        Transitions::SlideUp, PanelOpenOption::Additive));
}

void PanelRankingBoard::OnSelectBoard(RankingFilterBoardType board)
{
    _boardType = board;
    // A country chosen earlier is stored along with the board here; otherwise it waits for Back.
    Forget(_rankingRepository->SaveFilter(_rankingWeekType, _rankingType, CountryCode(), board));
    SetBoardLabel(LabelOf(board));
    ReGetRanking(1, false);
}

void PanelRankingBoard::OpenPlayer(const PlayerValue& player, bool tappable)
{
    if (tappable && player.Player) {
        Forget(OpenPlayerAsync(player.Player));
    }
}

Task<> PanelRankingBoard::OpenPlayerAsync(domain::PlayerPtr player)
{
    // The indicator covers the fetch alone: the profile shows its own loading look while it opens.
    std::optional<requests::PlayerWithRelationShips> fetched;
    {
        const PanelUtility::LoadingScope loading;
        fetched = co_await requests::FetchAsync(
            std::make_shared<requests::RankingPlayerDetail>(player->ID, _countriesRepository));
    }
    const requests::PlayerWithRelationShips& found = *fetched;
    // The call of front() below needs at least one element, so an empty answer ends here as an
    // error.
    if (found.RelationShips.empty()) {
        throw application::SystemError(u"No relationship came back for player %1"_s.arg(player->ID));
    }
    co_await PlayerProfiles::Open(
        {.Player = found.Player, .RelationShip = domain::CreateRelationShip(found.RelationShips.front())});
}

void PanelRankingBoard::Back()
{
    Forget(_rankingRepository->SaveFilter(_rankingWeekType, _rankingType, CountryCode(), _boardType));
    _isFirst = true;
    Forget(Panels().BackAsync(QString(Transitions::SlideDown), true));
}

} // namespace kemu::ui
