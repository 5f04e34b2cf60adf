#pragma once

#include "domain/rank/Rank.h"
#include "storage/CSVCountriesRepository.h"
#include "ui/components/params/PanelNames.h"
#include "ui/components/players/PlayerValue.h"
#include "ui/components/selection/FilterButtons.h"
#include "ui/navigation/Panel.h"
#include "ui/screens/community/paging/PlayerPages.h"

namespace kemu::ui {

/// Finds players by a keyword, a country and a rank, 20 a page. The filters stay across visits; the keyword
/// is emptied on each opening, and every change starts the search again from page 1.
class PanelPlayerSearch : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::PlayerPages* pages READ Pages CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::CountrySelectButtonModel* countryButton READ CountryButton CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::RankSelectButtonModel* rankButton READ RankButton CONSTANT FINAL)
    KEMU_PROPERTY(QString, searchKeyword, SearchKeyword)

public:
    static constexpr auto PanelName = PanelNames::PlayerSearch;

    PanelPlayerSearch();

    PlayerPages* Pages() const { return _pages.get(); }
    CountrySelectButtonModel* CountryButton() const { return _countryButton.get(); }
    RankSelectButtonModel* RankButton() const { return _rankButton.get(); }

    /// The end of an edit of the keyword: page 1 of it, even of the keyword in force.
    Q_INVOKABLE void Search(const QString& keyword);
    /// A pull: page 1 of the search in force again.
    Q_INVOKABLE void Back2FirstPage();
    /// Asks what the player is to the current one, then opens the profile.
    Q_INVOKABLE void OpenPlayer(const kemu::ui::PlayerValue& player);
    Q_INVOKABLE void Back();

protected:
    void OnCreated() override;
    void OnOpen(const PanelParam& param) override;
    void OnClose() override;

private:
    Task<requests::PlayerPage> FetchPage(std::optional<QString> cursor, std::stop_token token) const;

    std::shared_ptr<PlayerPages> _pages = MakeViewModel<PlayerPages>();
    std::shared_ptr<CountrySelectButtonModel> _countryButton = MakeViewModel<CountrySelectButtonModel>();
    std::shared_ptr<RankSelectButtonModel> _rankButton = MakeViewModel<RankSelectButtonModel>();
    domain::CountriesRepositoryPtr _countriesRepository = storage::CSVCountriesRepository::Create();
    std::optional<domain::Country> _searchCountry;
    std::optional<domain::Rank> _searchRank;
    std::vector<Subscription> _filters;
};

} // namespace kemu::ui
