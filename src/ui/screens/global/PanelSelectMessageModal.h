#pragma once

#include "ui/components/params/ModalParams.h"
#include "ui/navigation/Panel.h"

namespace kemu::ui {

/// A question with two answers. Each runs its action and then, unless told to stay, closes the modal.
class PanelSelectMessageModal : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(QString, message, Message)
    KEMU_PROPERTY(QString, positiveLabel, PositiveLabel)
    KEMU_PROPERTY(QString, negativeLabel, NegativeLabel)

public:
    using Param = SelectMessageModalParam;
    static constexpr auto PanelName = Param::PanelName;

    Q_INVOKABLE void ChoosePositive();
    Q_INVOKABLE void ChooseNegative();

protected:
    void OnOpen(const PanelParam& param) override;

private:
    void Answer(ModalAction Param::* action, bool Param::* closes);

    std::shared_ptr<const Param> _question = std::make_shared<Param>();
};

} // namespace kemu::ui
