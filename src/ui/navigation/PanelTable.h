#pragma once

#include "ui/navigation/Panel.h"
#include "ui/navigation/PanelCategory.h"

namespace kemu::ui {

/// Where an area of screens lists its panels. Areas that name the same scene share it.
class PanelTable
{
public:
    /// `module` is the QML module that holds the area's layouts.
    PanelTable(std::vector<PanelCategory>& categories, QString module);

    /// A panel of the navigation stack.
    template <std::derived_from<Panel> T>
    void Add(const QString& scene)
    {
        Add(scene, false, {NameOf(T::staticMetaObject), _module, PanelLayer::Screen, MakeViewModel<T>});
    }

    /// A panel that is opened with `OpenAsGlobalAsync` and closed with `CloseAsync`.
    template <std::derived_from<Panel> T>
    void AddGlobal(const QString& scene, PanelLayer layer = PanelLayer::Screen)
    {
        Add(scene, true, {NameOf(T::staticMetaObject), _module, layer, MakeViewModel<T>});
    }

    /// Throws `InvalidOperation` if the name is taken or the scene would mix global and stacked panels.
    void Add(const QString& scene, bool isGlobal, PanelEntry entry);

private:
    static QString NameOf(const QMetaObject& type);

    std::vector<PanelCategory>* _categories;
    QString _module;
};

} // namespace kemu::ui
