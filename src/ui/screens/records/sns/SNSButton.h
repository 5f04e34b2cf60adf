#pragma once

#include "domain/player/SNS.h"
#include "ui/navigation/viewmodel/ViewModel.h"

#include <functional>

namespace kemu::ui {

/// One social service of a profile, in full colour when it is linked. `SNSButtonView` draws it.
class SNSButton : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    KEMU_PROPERTY(QString, serviceName, ServiceName)
    KEMU_PROPERTY(QString, monogram, Monogram)
    KEMU_PROPERTY(bool, hasConnectionToService, HasConnectionToService)

public:
    using OnClickDelegate = std::function<void(bool hasConnectionToService)>;

    OnClickDelegate OnClick;

    void Bind(const domain::ISNS& sns);

    /// Does nothing before the first `Bind`.
    Q_INVOKABLE void Click() const;

private:
    bool _isBound = false;
};

} // namespace kemu::ui
