#include "ui/screens/global/PanelWheelPicker.h"

#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/pickers/Pickers.h"

namespace kemu::ui {

void PanelWheelPicker::Pick(const QList<int>& rows)
{
    const auto answer = std::exchange(_answer, std::nullopt);
    if (!answer) {
        return;
    }
    Param::Picks picks;
    for (const int row : rows) {
        picks.push_back(row > 0 ? std::optional(row - 1) : std::nullopt);
    }
    // Before the answer, which may show the next picker.
    Forget(WheelPicker::Hide());
    answer->TrySetResult(std::move(picks));
}

void PanelWheelPicker::OnOpen(const PanelParam& param)
{
    const auto& request = RequireParam<Param>(param);
    QVariantList wheels;
    for (const auto& texts : request.Wheels) {
        wheels.append(QStringList{u"--"_s} + texts);
    }
    // Emptied first, so that the same wheels as last time also start from their first row.
    SetWheels({});
    SetWheels(wheels);
    SetSeparator(request.Separator);
    Cancel(std::exchange(_answer, request.Answer));
}

void PanelWheelPicker::OnHidden()
{
    Cancel(std::exchange(_answer, std::nullopt));
}

// Not answered with "--": the caller would take that for the player's choice, and clear what it holds.
void PanelWheelPicker::Cancel(const Answer& answer)
{
    if (answer) {
        answer->TrySetException(std::make_exception_ptr(OperationCanceled()));
    }
}

} // namespace kemu::ui
