#pragma once

#include "ui/components/params/ModalParams.h"
#include "ui/navigation/Panel.h"

namespace kemu::ui {

/// A message with one button and, optionally, a link. Each starts the closing before it runs its action.
class PanelMessageModal : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(QString, message, Message)
    KEMU_PROPERTY(QString, buttonLabel, ButtonLabel)
    KEMU_PROPERTY(QString, urlLinkLabel, UrlLinkLabel)
    KEMU_PROPERTY(bool, hasUrlLink, HasUrlLink)

public:
    using Param = MessageModalParam;
    static constexpr auto PanelName = Param::PanelName;

    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void FollowLink();

protected:
    void OnOpen(const PanelParam& param) override;

private:
    void CloseAndRun(ModalAction action);

    ModalAction _onClickButton;
    ModalAction _onClickUrlButton;
};

} // namespace kemu::ui
