#pragma once

#include "domain/customize/CustomItemKey.h"
#include "platform/Task.h"
#include "ui/components/params/PanelNames.h"
#include "ui/navigation/Panel.h"

namespace kemu::ui {

/// The way to the player's own items, category by category. Each press fetches the player's choices anew.
class PanelCustomizeMenu : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr auto PanelName = PanelNames::CustomizeMenu;

    Q_INVOKABLE void ToMyBackgroundCustomize();
    Q_INVOKABLE void ToMyAwardCustomize();
    Q_INVOKABLE void ToSoundCustomize();
    Q_INVOKABLE void ToHitEffectCustomize();
    Q_INVOKABLE static void OpenHelp();
    Q_INVOKABLE static void Back();

private:
    template <typename Screen>
    Task<> OpenMyItems(domain::CustomCategory category, domain::CustomItemKey key);
};

} // namespace kemu::ui
