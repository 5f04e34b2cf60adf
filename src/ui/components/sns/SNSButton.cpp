#include "ui/components/sns/SNSButton.h"

#include "ui/components/sns/SNSMonogram.h"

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
    // A copy, because the callback may assign its successor.
    if (const auto onClick = OnClick; _isBound && onClick) {
        onClick(_hasConnectionToService);
    }
}

} // namespace kemu::ui
