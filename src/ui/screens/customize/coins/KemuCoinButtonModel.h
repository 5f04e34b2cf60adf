#pragma once

#include "platform/Event.h"
#include "ui/navigation/viewmodel/ViewModel.h"

namespace kemu::ui {

/// What a `KemuCoinButton` shows and does.
class KemuCoinButtonModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    KEMU_PROPERTY(QString, kemuCoinText, KemuCoinText)

public:
    using QObject::QObject;

    /// Shows and from now on follows the balance of whoever is signed in at this moment.
    Q_INVOKABLE void Activate();
    Q_INVOKABLE static void OpenShop();

private:
    Subscription _balanceChanged;
};

} // namespace kemu::ui
