/*
 * Copies one service's name, letters and link state into bindable properties, and passes that link
 * state to the click callback once bound.
 */
#include "ui/screens/records/sns/SNSButton.h"

#include "ui/components/Notify.h"
#include "ui/screens/records/sns/SNSMonogram.h"

namespace kemu::ui {

void SNSButton::Bind(const domain::ISNS& sns)
{
    _isBound = true;
    SetServiceName(sns.ServiceName());
    SetMonogram(SNSMonogram(sns));
    SetHasConnectionToService(sns.IsConnecting());
}

void SNSButton::Click() const
{
    if (_isBound) {
        Notify(OnClick, _hasConnectionToService);
    }
}

} // namespace kemu::ui
