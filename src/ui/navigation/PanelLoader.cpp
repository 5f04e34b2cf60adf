/*
 * Keeps the list of loaded scenes, each a category with the panels made from its entries. Load
 * goes from a panel's name to its category, loads that scene if need be and then looks the panel
 * up; LoadWithLayout adds the layout on first use. SwitchScene remembers which category was opened
 * last and may unload the one before it. Scenes refer to their category by pointer, so the
 * category list must not change after construction.
 */
#include "ui/navigation/PanelLoader.h"

#include "foundation/logging/Log.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/PanelErrors.h"
#include "ui/navigation/PanelStage.h"

#include <algorithm>

namespace kemu::ui {
namespace {

template <std::invocable Step>
void AsSceneLoad(const QString& sceneName, Step step)
{
    // Whatever the step throws is logged here, since the SceneLoadFailed that replaces it carries
    // only the scene's name.
    try {
        step();
    } catch (...) {
        Log::e(u"Load Scene failed. "_s + ExceptionMessage(std::current_exception()));
        throw SceneLoadFailed(sceneName);
    }
}

} // namespace

PanelLoader::PanelLoader(PanelStage& stage, std::vector<PanelCategory> categories)
    : _stage(&stage)
    , _categories(std::move(categories))
{}

const PanelCategory& PanelLoader::CategoryOf(const QString& panelName) const
{
    const auto category =
        std::ranges::find_if(_categories, [&](const auto& each) { return each.HasPanel(panelName); });
    if (category == _categories.end()) {
        throw NoCategoryFound(panelName);
    }
    return *category;
}

std::shared_ptr<Panel> PanelLoader::Load(const QString& panelName)
{
    const auto& category = CategoryOf(panelName);
    LoadScene(category.Name);
    auto panel = Find(panelName);
    // The scene can be loaded and its panel disposed all the same: Find skips released panels, and
    // LoadScene does not create them again.
    if (!panel) {
        throw NoPanelFound(category.Name, panelName);
    }
    return panel;
}

std::shared_ptr<Panel> PanelLoader::LoadWithLayout(const QString& panelName)
{
    auto panel = Load(panelName);
    if (panel->_frame == nullptr) {
        const auto& category = CategoryOf(panelName);
        AsSceneLoad(category.Name, [&] { _stage->CreateLayout(panel, category.FindPanel(panelName)); });
    }
    return panel;
}

std::shared_ptr<Panel> PanelLoader::Find(const QString& panelName) const
{
    for (const auto& scene : _scenes) {
        const auto panel = std::ranges::find(scene.Panels, panelName, &Panel::Name);
        if (panel != scene.Panels.end() && !(*panel)->IsReleased()) {
            return *panel;
        }
    }
    return nullptr;
}

void PanelLoader::LoadScene(const QString& sceneName)
{
    if (std::ranges::any_of(_scenes, [&](const Scene& scene) { return scene.Category->Name == sceneName; })) {
        return;
    }
    // Built as a local, so a factory that throws halfway leaves no partly filled scene in the
    // list.
    Scene scene;
    AsSceneLoad(sceneName, [&] {
        const auto category = std::ranges::find(_categories, sceneName, &PanelCategory::Name);
        if (category == _categories.end()) {
            throw InvalidOperation(u"No panel belongs to the scene %1."_s.arg(sceneName));
        }
        scene.Category = &*category;
        for (const auto& entry : category->Panels) {
            scene.Panels.push_back(entry.Create());
            scene.Panels.back()->_name = entry.Name;
        }
    });

    // Recorded before anyone is notified: a notification may ask for a panel of this very scene.
    _scenes.push_back(scene);
    // Walks the local copy, because OnCreated may load another scene, and the growth of _scenes
    // would invalidate references into it.
    for (const auto& panel : scene.Panels) {
        ReportingFailures([&] { panel->OnCreated(); });
        // A panel that OnCreated has already activated stays shown.
        if (!panel->IsActive()) {
            panel->DeActivate();
        }
    }
}

std::vector<QString> PanelLoader::LoadedSceneNames() const
{
    std::vector<QString> names;
    names.reserve(_scenes.size());
    for (const auto& scene : _scenes) {
        names.push_back(scene.Category->Name);
    }
    return names;
}

void PanelLoader::SwitchScene(const QString& panelName)
{
    // CategoryOf runs first, so an unknown name throws with the latest category unchanged. On the
    // first call the former is null and matches no scene.
    const auto* former = std::exchange(_latestOpened, &CategoryOf(panelName));
    const auto scene = std::ranges::find(_scenes, former, &Scene::Category);
    if (scene != _scenes.end() && former != _latestOpened && !former->IsGlobal &&
        std::ranges::none_of(scene->Panels, &Panel::IsActive)) {
        Unload(scene);
        _stage->CollectGarbageSoon();
    }
}

int PanelLoader::CurrentPanelsMaxSiblingIndex() const
{
    const auto scene = std::ranges::find(_scenes, _latestOpened, &Scene::Category);
    // The range is not empty: the latest category was found through one of its panels, and its
    // scene has a panel for each entry. Orders 0, 2 and 5 give 5.
    return scene != _scenes.end() ? std::ranges::max(scene->Panels, {}, &Panel::SortingOrder)->SortingOrder()
                                  : 0;
}

void PanelLoader::UnloadAll()
{
    while (!_scenes.empty()) {
        Unload(std::prev(_scenes.end()));
    }
}

void PanelLoader::Unload(std::vector<Scene>::iterator scene)
{
    // The scene leaves the list before its panels are disposed, so code that Dispose runs can no
    // longer find them through the loader.
    const auto panels = std::move(scene->Panels);
    _scenes.erase(scene);
    for (const auto& panel : panels) {
        panel->Dispose();
    }
}

} // namespace kemu::ui
