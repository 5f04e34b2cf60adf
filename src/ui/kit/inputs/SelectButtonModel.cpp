/*
 * Runs an asynchronous selection on a click and shows its text, signalling only when the text
 * changes.
 */
#include "ui/kit/inputs/SelectButtonModel.h"

namespace kemu::ui {

void SelectButtonModel::SetText(const QString& text)
{
    if (Assign(_text, text)) {
        emit textChanged();
    }
}

void SelectButtonModel::Click()
{
    if (SelectionAction) {
        Forget(Select(SelectionAction));
    }
}

// Holds its own copy of the action, which stays alive while suspended even if `SelectionAction` is
// replaced.
Task<> SelectButtonModel::Select(SelectionActionDelegate action)
{
    SetText(co_await action());
}

} // namespace kemu::ui
