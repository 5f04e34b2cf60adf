/*
 * Files panel entries under their scenes in a category list that the table only points to, so the
 * list must outlive it. A name may occur once across all scenes, and a scene holds either global
 * or stacked panels.
 */
#include "ui/navigation/PanelTable.h"

#include "platform/Exception.h"
#include "platform/Text.h"

#include <algorithm>

namespace kemu::ui {

PanelTable::PanelTable(std::vector<PanelCategory>& categories, QString module)
    : _categories(&categories)
    , _module(std::move(module))
{}

void PanelTable::Add(const QString& scene, bool isGlobal, PanelEntry entry)
{
    if (std::ranges::any_of(*_categories, [&](const auto& other) { return other.HasPanel(entry.Name); })) {
        throw InvalidOperation(u"%1 is listed twice."_s.arg(entry.Name));
    }
    auto category = std::ranges::find(*_categories, scene, &PanelCategory::Name);
    if (category == _categories->end()) {
        // Inserting may move the vector's storage, so the iterator is replaced by the one
        // returned.
        category = _categories->insert(category, {.Name = scene, .IsGlobal = isGlobal, .Panels = {}});
    }
    if (category->IsGlobal != isGlobal) {
        throw InvalidOperation(u"The scene %1 mixes global and stacked panels."_s.arg(scene));
    }
    category->Panels.push_back(std::move(entry));
}

QString PanelTable::CheckedName(QLatin1StringView name, const QMetaObject& type)
{
    // Drops the namespaces: `kemu::ui::PanelX` becomes `PanelX`.
    const QString className = QString::fromLatin1(type.className()).section(u"::"_s, -1);
    if (className != name) {
        throw InvalidOperation(u"%1 is named %2."_s.arg(className, name));
    }
    return className;
}

} // namespace kemu::ui
