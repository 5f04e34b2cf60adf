#pragma once

#include "platform/Task.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/PanelLoader.h"
#include "ui/navigation/PanelStack.h"
#include "ui/navigation/Transition.h"

#include <list>

namespace kemu::ui {

enum class PanelOpenOption
{
    /// The previous panel is hidden; going back returns to it.
    Replace = 0,
    /// The previous panel stays shown beneath.
    Additive = 1,
    /// There is no way back.
    WithAllClearHistory = 2,
};

/// Shows panels by name, or by the parameter record that names its panel.
///
/// Stack navigations (`OpenAsync`, `BackAsync`) run one after another, and one that fails leaves the stack
/// and the current panel as they were. Global panels open and close at once; of two calls the later wins.
class PanelManager : public std::enable_shared_from_this<PanelManager>
{
public:
    /// Makes the manager that `Instance` returns. Call `Shutdown` before `stage` goes.
    static std::shared_ptr<PanelManager> Create(PanelStage& stage, std::vector<PanelCategory> categories);

    /// Throws `OperationCanceled` when there is none, so that a task that outlives the window just ends.
    static PanelManager& Instance();
    static bool HasInstance();

    PanelManager(PanelStage& stage, std::vector<PanelCategory> categories);

    /// Puts the panel on the stack and shows it in front of all other screens, global ones included. Asking
    /// again while that opening is under way, as a double tap does, joins it.
    Task<std::shared_ptr<Panel>> OpenAsync(QString name, Transition animation = {}, PanelParam param = {},
                                           PanelOpenOption option = PanelOpenOption::Replace,
                                           Transition previousAnimation = {});

    /// Opens the panel that `param` names and hands it `param`.
    template <NamedPanelParam Param>
    Task<std::shared_ptr<Panel>> OpenAsync(Param param, Transition animation = {},
                                           PanelOpenOption option = PanelOpenOption::Replace,
                                           Transition previousAnimation = {})
    {
        return OpenAsync(QString(Param::PanelName), std::move(animation), PanelParam(std::move(param)),
                         option, std::move(previousAnimation));
    }

    /// Returns to the previous entry of the stack while the current panel plays `animation`.
    Task<std::shared_ptr<Panel>> BackAsync(Transition animation, bool callPreviousOnOpen,
                                           Transition revealedAnimation = {});

    /// Shows the panel in front of its layer and leaves the stack and the current panel alone.
    Task<std::shared_ptr<Panel>> OpenAsGlobalAsync(QString name, Transition animation = {},
                                                   PanelParam param = {});

    /// Shows the global panel that `param` names and hands it `param`.
    template <NamedPanelParam Param>
    Task<std::shared_ptr<Panel>> OpenAsGlobalAsync(Param param, Transition animation = {})
    {
        return OpenAsGlobalAsync(QString(Param::PanelName), std::move(animation),
                                 PanelParam(std::move(param)));
    }

    /// Hides a panel of a global category.
    Task<> CloseAsync(QString name, Transition animation = {});

    /// Hides at once every global panel that covers the stack as a screen; modals stay.
    void CloseGlobalScreens();

    std::shared_ptr<Panel> CurrentPanel() const;
    bool HasPreviousPanel() const { return _localPanelStack.ItemCount() > 1; }
    bool IsNavigating() const { return !_navigations.empty(); }

    /// The frontmost shown panel beneath the toasts, if any.
    Panel* FrontPanel() const;

    PanelLoader& Loader() { return _loader; }

    /// Releases every panel. Later calls fail with `OperationCanceled`, but for closing, which has nothing
    /// left to do.
    void Shutdown();

private:
    struct Navigation;
    class Turn;

    static Task<bool> Play(std::shared_ptr<Panel> panel, Transition animation);
    static void SetLocked(Panel& panel, bool isLocked);
    static void Activate(Panel& panel);

    void ThrowIfShutDown() const;
    void PlaceBehind(Panel& panel, const Panel* inFront);
    void HideScreensIf(const std::function<bool(const Panel&)>& condition);

    PanelStage* _stage;
    PanelLoader _loader;
    PanelStack _localPanelStack;
    std::weak_ptr<Panel> _currentPanel;
    /// The running stack navigation, then those waiting for it.
    std::list<std::shared_ptr<Navigation>> _navigations;
    bool _isShutDown = false;
};

inline PanelManager& Panels()
{
    return PanelManager::Instance();
}

} // namespace kemu::ui
