#pragma once

#include "domain/social/IRankingRepository.h"
#include "storage/CSVCountriesRepository.h"
#include "ui/components/players/PlayerValue.h"
#include "ui/components/selection/FilterButtons.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/screens/community/ranking/RankingParams.h"
#include "ui/screens/community/ranking/RankingRow.h"

namespace kemu::ui {

/// One weekly ranking, 25 places a page up to the 100th, with the player's own place below, narrowed to a
/// country and, for all but the online matches, to a board size. Pages are kept until the ranking menu is
/// left; a pull asks the server again.
class PanelRankingBoard : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::RowModelBase* rows READ Rows CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::RowModelBase* ownRow READ OwnRow CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::LoadStatus* load READ Load CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::CountrySelectButtonModel* countryButton READ CountryButton CONSTANT FINAL)
    /// How far the list is pulled down to ask the server again.
    Q_PROPERTY(int pullingDistance READ PullingDistanceValue CONSTANT FINAL)
    KEMU_PROPERTY(QString, titleText, TitleText)
    /// The colour of the group's title in the ranking menu.
    KEMU_PROPERTY(QColor, titleColor, TitleColor)
    KEMU_PROPERTY(QString, subTitle, SubTitle)
    KEMU_PROPERTY(bool, hasBoardFilter, HasBoardFilter)
    /// The board filter's label, the same in every language.
    KEMU_PROPERTY(QString, boardLabel, BoardLabel)
    /// The page shown.
    KEMU_PROPERTY(int, pageId, PageId)
    KEMU_PROPERTY(int, maxPageNum, MaxPageNum)
    /// A page is on its way.
    KEMU_PROPERTY(bool, busy, Busy)

public:
    using Param = RankingBoardParam;
    static constexpr auto PanelName = Param::PanelName;
    static constexpr int PullingDistance = 100;

    PanelRankingBoard();

    static int PullingDistanceValue() { return PullingDistance; }
    RowModelBase* Rows() { return &_rows; }
    RowModelBase* OwnRow() { return &_ownRow; }
    LoadStatus* Load() const { return _load.get(); }
    CountrySelectButtonModel* CountryButton() const { return _countryButton.get(); }

    /// Does nothing for the page shown.
    Q_INVOKABLE void ClickPage(int page);
    Q_INVOKABLE void OpenBoardSelect();
    /// Asks the server again for the page shown; once at a time.
    Q_INVOKABLE void PullReload();
    /// Opens the profile, except for the own row and a deleted account's.
    Q_INVOKABLE void OpenPlayer(const kemu::ui::PlayerValue& player, bool tappable);
    /// Remembers the filter, and makes the next opening a fresh one.
    Q_INVOKABLE void Back();

protected:
    void OnCreated() override;
    void OnOpen(const PanelParam& param) override;

private:
    /// The cache's name of the country in force: two letters, or empty for all.
    QString CountryCode() const;
    Task<> FreshOpenAsync(int opening);
    void ReGetRanking(int pageId, bool isClear);
    /// Shows the page once it is there, unless a later load began meanwhile.
    Task<> LoadAsync(int pageId, bool isClear);
    /// From the pages kept, or else from the server; `load` tells whether a later one began meanwhile.
    Task<domain::RankingDetailsData> FetchPageAsync(int load, int pageId, bool isClear);
    void UpdateRanking(const domain::RankingDetailsData& page, int pageId);
    void ShowNoRanking();
    void OnSelectCountry(const domain::Country& country);
    void OnSelectAllCountries();
    void OnSelectBoard(domain::RankingFilterBoardType board);
    Task<> OpenPlayerAsync(domain::PlayerPtr player);

    RowModel<RankingRow> _rows;
    RowModel<RankingRow> _ownRow;
    std::shared_ptr<LoadStatus> _load = MakeViewModel<LoadStatus>();
    std::shared_ptr<CountrySelectButtonModel> _countryButton = MakeViewModel<CountrySelectButtonModel>();
    std::shared_ptr<domain::IRankingRepository> _rankingRepository;
    domain::CountriesRepositoryPtr _countriesRepository = storage::CSVCountriesRepository::Create();
    domain::RankingType _rankingType = domain::RankingType::OnlineZeroOneGameCount;
    domain::RankingWeekType _rankingWeekType = domain::RankingWeekType::CurrentWeek;
    std::optional<domain::Country> _country;
    domain::RankingFilterBoardType _boardType = domain::RankingFilterBoardType::None;
    /// The page of the newest load; the page shown once it has arrived.
    int _wantedPage = 1;
    bool _isUpdate = false;
    bool _isFirst = true;
    int _opening = 0;
    /// The number of the latest page load.
    int _pageLoads = 0;
    Subscription _selectCountry;
    Subscription _selectAllCountries;
};

} // namespace kemu::ui
