/*
 * Lets Toggle show one item at a time, using a list of the living instances that the constructor
 * joins and the destructor leaves. SetShown is the common way to change the state, and an item
 * that becomes invisible hides all of them.
 */
#include "ui/screens/playdata/stats/GlyphsetToggle.h"

#include <algorithm>

namespace kemu::ui {
namespace {

std::vector<GlyphsetToggle*>& Toggles()
{
    static std::vector<GlyphsetToggle*> toggles;
    return toggles;
}

} // namespace

GlyphsetToggle::GlyphsetToggle(QQuickItem* parent) : QQuickItem(parent)
{
    Toggles().push_back(this);
}

GlyphsetToggle::~GlyphsetToggle()
{
    // Without this the loops in Toggle and HideAll would call through a dangling pointer.
    std::erase(Toggles(), this);
}

const std::vector<GlyphsetToggle*>& GlyphsetToggle::All()
{
    return Toggles();
}

void GlyphsetToggle::Toggle()
{
    if (_shown) {
        SetShown(false);
        return;
    }
    // Those that exist now: some of earlier screens are gone, others have come since.
    for (GlyphsetToggle* other : Toggles()) {
        if (other != this) {
            other->SetShown(false);
        }
    }
    SetShown(true);
}

void GlyphsetToggle::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && !value.boolValue) {
        HideAll();
    }
}

void GlyphsetToggle::SetShown(bool shown)
{
    // The exchange stores the new value and returns the old one, so the signal goes out only on a
    // real change, and after the state is set.
    if (std::exchange(_shown, shown) != shown) {
        emit shownChanged();
    }
}

void GlyphsetToggle::HideAll()
{
    for (GlyphsetToggle* toggle : Toggles()) {
        toggle->SetShown(false);
    }
}

} // namespace kemu::ui
