#pragma once

#include "ui/navigation/Panel.h"
#include "ui/navigation/PanelCategory.h"

namespace kemu::ui {

/// A panel whose name is spelt once, as `static constexpr auto PanelName = "PanelX"_L1;`, for every opening
/// to use. A panel that other areas open takes its name from `ui/components/params`.
template <typename T>
concept NamedPanel =
    std::derived_from<T, Panel> && std::convertible_to<decltype(T::PanelName), QLatin1StringView>;

/// Where an area of screens lists its panels. Areas that name the same scene share it.
class PanelTable
{
public:
    /// `module` is the QML module that holds the area's layouts.
    PanelTable(std::vector<PanelCategory>& categories, QString module);

    /// A panel of the navigation stack, listed under its `PanelName`.
    template <NamedPanel T>
    void Add(const QString& scene)
    {
        Add(scene, false, {NameOf<T>(), _module, PanelLayer::Screen, MakeViewModel<T>});
    }

    /// A panel that is opened with `OpenAsGlobalAsync` and closed with `CloseAsync`.
    template <NamedPanel T>
    void AddGlobal(const QString& scene, PanelLayer layer = PanelLayer::Screen)
    {
        Add(scene, true, {NameOf<T>(), _module, layer, MakeViewModel<T>});
    }

    /// Throws `InvalidOperation` if the name is taken or the scene would mix global and stacked panels.
    void Add(const QString& scene, bool isGlobal, PanelEntry entry);

private:
    template <NamedPanel T>
    static QString NameOf()
    {
        return CheckedName(T::PanelName, T::staticMetaObject);
    }

    /// Throws `InvalidOperation` unless `name` is the class's own, which its layout and QML type go by.
    static QString CheckedName(QLatin1StringView name, const QMetaObject& type);

    std::vector<PanelCategory>* _categories;
    QString _module;
};

} // namespace kemu::ui
