#pragma once

#include "ui/components/params/PanelNames.h"
#include "ui/components/players/PlayerEditModels.h"
#include "ui/navigation/Panel.h"

namespace kemu::ui {

/// Shows the current player, and leads to the edit modal and to the switch screen.
class Panel_EditPlayer : public kemu::ui::Panel // NOLINT(readability-identifier-naming)
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::PlayerItemInPlayerEditModel* playerItem READ PlayerItem CONSTANT FINAL)
    KEMU_PROPERTY(kemu::ui::PlayerValue, player, Player)
    KEMU_PROPERTY(bool, isInEditMode, IsInEditMode)
    KEMU_PROPERTY(bool, isEdited, IsEdited)

public:
    static constexpr auto PanelName = PanelNames::EditPlayer;

    /// Shows the inputs in place. No control leads here, as only the modal saves.
    void StartEdit();
    Q_INVOKABLE void EndEdit() { SetIsInEditMode(false); }
    /// The choice is discarded.
    Q_INVOKABLE static void SelectFlag();
    Q_INVOKABLE static void ToEditModal();
    Q_INVOKABLE void ToSwitchPlayer();
    Q_INVOKABLE static void Back();

    PlayerItemInPlayerEditModel* PlayerItem() const { return _playerItem.get(); }

protected:
    void OnCreated() override;
    void OnOpen(const PanelParam& param) override;

private:
    void MarkEdited() { SetIsEdited(true); }

    std::shared_ptr<PlayerItemInPlayerEditModel> _playerItem = MakeViewModel<PlayerItemInPlayerEditModel>();
};

} // namespace kemu::ui
