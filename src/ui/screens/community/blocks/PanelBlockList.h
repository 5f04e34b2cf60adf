#pragma once

#include "domain/social/PlayerRelationShip.h"
#include "storage/CSVCountriesRepository.h"
#include "ui/components/params/CommunityParams.h"
#include "ui/components/players/PlayerValue.h"
#include "ui/navigation/Panel.h"
#include "ui/screens/community/paging/PlayerPages.h"

namespace kemu::ui {

/// The players whom the current player blocks, 20 a page. A row opens the profile, where a block is lifted.
class PanelBlockList : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::PlayerPages* pages READ Pages CONSTANT FINAL)
    KEMU_PROPERTY(QString, searchString, SearchString)

public:
    using Param = BlockListParam;
    static constexpr auto PanelName = Param::PanelName;

    PanelBlockList();

    PlayerPages* Pages() const { return _pages.get(); }

    /// The page shown, of this search, even the one in force: the page number and the page count stay, and
    /// the page shown stays until the new one has arrived.
    Q_INVOKABLE void SearchKeyword(const QString& text);
    Q_INVOKABLE void OpenPlayer(const kemu::ui::PlayerValue& player);
    Q_INVOKABLE void Reload();
    Q_INVOKABLE static void Back();

protected:
    void OnOpen(const PanelParam& param) override;
    void OnClose() override;

private:
    void ClearAndLoad();
    void OnRelationShipChanged(int playerId, domain::PlayerRelationShip relationShip);

    std::shared_ptr<PlayerPages> _pages = MakeViewModel<PlayerPages>();
    domain::CountriesRepositoryPtr _countriesRepository = storage::CSVCountriesRepository::Create();
};

} // namespace kemu::ui
