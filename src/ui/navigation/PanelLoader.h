#pragma once

#include "ui/navigation/PanelCategory.h"

namespace kemu::ui {

class PanelStage;

/// Creates scenes on first use and releases them.
///
/// Loading a scene creates its panels; each layout, which costs far more, waits until its panel is opened.
class PanelLoader
{
public:
    PanelLoader(PanelStage& stage, std::vector<PanelCategory> categories);

    const std::vector<PanelCategory>& Categories() const { return _categories; }

    /// Throws `NoCategoryFound`.
    const PanelCategory& CategoryOf(const QString& panelName) const;

    /// The panel, from its scene, which is loaded if need be. Throws `NoCategoryFound`, `SceneLoadFailed`
    /// or, for a disposed panel, `NoPanelFound`.
    std::shared_ptr<Panel> Load(const QString& panelName);

    /// The same, with its layout.
    std::shared_ptr<Panel> LoadWithLayout(const QString& panelName);

    /// The panel if its scene is loaded, else null.
    std::shared_ptr<Panel> Find(const QString& panelName) const;

    /// Does nothing if the scene is loaded. Throws `SceneLoadFailed`.
    void LoadScene(const QString& sceneName);

    /// In the order of loading.
    std::vector<QString> LoadedSceneNames() const;

    /// Makes the panel's scene the latest opened one, and releases the former if none of its panels shows.
    void SwitchScene(const QString& panelName);

    /// The highest sorting order in the latest opened scene; 0 without one.
    int CurrentPanelsMaxSiblingIndex() const;

    void UnloadAll();

private:
    struct Scene
    {
        const PanelCategory* Category = nullptr;
        std::vector<std::shared_ptr<Panel>> Panels;
    };

    void Unload(std::vector<Scene>::iterator scene);

    PanelStage* _stage;
    std::vector<PanelCategory> _categories;
    std::vector<Scene> _scenes;
    const PanelCategory* _latestOpened = nullptr;
};

} // namespace kemu::ui
