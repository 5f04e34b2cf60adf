#pragma once

#include "ui/navigation/PanelLayer.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace kemu::ui {

class Panel;

/// How to make one panel. Its layout is the type `<Name>Layout` of the QML module `Module`.
struct PanelEntry
{
    QString Name;
    QString Module;
    PanelLayer Layer = PanelLayer::Screen;
    std::function<std::shared_ptr<Panel>()> Create;
};

/// The panels that are created and released together, as the scene of the same name.
struct PanelCategory
{
    QString Name;
    /// Global panels can be closed by name, and their scene is never released.
    bool IsGlobal = false;
    std::vector<PanelEntry> Panels;

    bool HasPanel(const QString& panelName) const;

    /// Throws `NoPanelFound`.
    const PanelEntry& FindPanel(const QString& panelName) const;
};

} // namespace kemu::ui
