/*
 * Looks up the entries of one category by exact name; of two entries with the same name the first
 * wins.
 */
#include "ui/navigation/PanelCategory.h"

#include "ui/navigation/PanelErrors.h"

#include <algorithm>

namespace kemu::ui {

bool PanelCategory::HasPanel(const QString& panelName) const
{
    return std::ranges::find(Panels, panelName, &PanelEntry::Name) != Panels.end();
}

const PanelEntry& PanelCategory::FindPanel(const QString& panelName) const
{
    // The returned reference points into Panels, so it holds only until that vector changes.
    const auto entry = std::ranges::find(Panels, panelName, &PanelEntry::Name);
    if (entry == Panels.end()) {
        throw NoPanelFound(Name, panelName);
    }
    return *entry;
}

} // namespace kemu::ui
