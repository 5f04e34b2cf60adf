#pragma once

#include "domain/account/UserSession.h"
#include "ui/components/players/PlayerEditModels.h"
#include "ui/navigation/Panel.h"

namespace kemu::ui {

/// Edits the current player's nick name, icon and flag. An edit lasts until it is saved or the modal is left.
class PanelEditPlayerModal : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::PlayerItemInPlayerEditModel* playerItem READ PlayerItem CONSTANT FINAL)
    KEMU_PROPERTY(bool, showsIconMask, ShowsIconMask)

public:
    static constexpr auto PanelName = "PanelEditPlayerModal"_L1;
    static constexpr auto SlideUpAnimationName = "SlideUpEditPlayer"_L1;

    Q_INVOKABLE void SelectFlag();
    /// Without an edit, goes back.
    Q_INVOKABLE void Save();
    Q_INVOKABLE static void Back();

    PlayerItemInPlayerEditModel* PlayerItem() const { return _playerItem.get(); }

protected:
    void OnCreated() override;
    void OnOpen(const PanelParam& param) override;

private:
    void MarkEdited() { _isEdited = true; }
    void OnFlagTapped(const std::optional<domain::Country>& /*shown*/) { SelectFlag(); }
    void OnSelectCountry(const std::optional<domain::Country>& country);
    Task<> GetImage();
    Task<> OpenEditImage(QImage picture);

    Task<> SaveEdits();
    Task<> UpdatePlayerRequest(QImage icon, domain::NickName nickName);
    Task<> ChangeFlag(domain::Country country);

    std::shared_ptr<PlayerItemInPlayerEditModel> _playerItem = MakeViewModel<PlayerItemInPlayerEditModel>();
    domain::PlayerPtr _currentPlayer;
    domain::ApplicationSession _session;
    /// Whether the nick name or the icon is waiting to be saved.
    bool _isEdited = false;
    /// Null unless a fresh crop is waiting to be saved: what is merely shown may be the default icon.
    QImage _newIcon;
    /// Waiting to be saved. Choosing the present country counts, too.
    std::optional<domain::Country> _selectedCountry;
};

} // namespace kemu::ui
