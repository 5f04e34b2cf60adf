#pragma once

#include "ui/components/params/ToastParam.h"
#include "ui/components/players/PlayerValue.h"
#include "ui/navigation/Panel.h"

namespace kemu::ui {

/// Holds the chat toasts. It lets input through, so it need not close when the last one has gone.
class PanelToaster : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Param = ToastParam;
    static constexpr auto PanelName = Param::PanelName;

    Q_INVOKABLE void OpenChatRoom(const kemu::ui::PlayerValue& sender, int roomId);

signals:
    void toastRequested(const kemu::ui::PlayerValue& player, int roomId);

protected:
    void OnCreated() override;
    void OnOpen(const PanelParam& param) override;
};

} // namespace kemu::ui
