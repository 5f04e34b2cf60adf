#pragma once

#include "ui/navigation/PanelParam.h"
#include "ui/navigation/viewmodel/ViewModel.h"

#include <stop_token>

namespace kemu::ui {

class PanelFrame;
class TransitionAnimation;

/// The state and behaviour of one screen.
///
/// A panel is notified in this order: `OnCreated` and one `OnClose` when its scene loads; then for each
/// opening `OnOpen` (still hidden), `OnShown`, `OnFirstShown` (once), `OnTransitionStarted`,
/// `OnTransitionEnded` and, when it is left, `OnClose` and `OnHidden`. A failing `OnOpen` fails the
/// navigation; any other failure goes to the log handler.
class Panel : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Panels are created with their scene.")
    Q_PROPERTY(bool active READ IsActive NOTIFY activeChanged FINAL)

public:
    /// The name of the panel's class.
    const QString& Name() const { return _name; }

    bool IsActive() const { return _isActive; }

    /// Whether the panel has been disposed, by itself or with its scene. It lives on until its tasks end.
    bool IsReleased() const { return _lifetime.stop_requested(); }

    /// Fires when the panel is released.
    std::stop_token Lifetime() const { return _lifetime.get_token(); }

    /// The first animation of that name in the layout; null, with a warning, if there is none.
    TransitionAnimation* FindTransitionAnimation(const QString& animationName) const;

    int SortingOrder() const { return _sortingOrder; }
    void ChangeOrderToFront(const Panel& other) { ChangeVisibleOrder(other.SortingOrder() + 1); }
    void ChangeOrderToBack(const Panel& other) { ChangeVisibleOrder(other.SortingOrder() - 1); }

    /// Destroys the layout and fires `Lifetime`.
    void Dispose();

signals:
    void activeChanged();

protected:
    Panel() = default;

    /// The place for what a constructor cannot do: starting a task or handing out the panel.
    virtual void OnCreated() {}
    virtual void OnOpen(const PanelParam& /*param*/) {}
    /// Also when going back reveals the panel without `OnOpen`.
    virtual void OnShown() {}
    virtual void OnFirstShown() {}
    virtual void OnTransitionStarted() {}
    virtual void OnTransitionEnded() {}
    virtual void OnClose() {}
    virtual void OnHidden() {}

private:
    friend class PanelLoader;
    friend class PanelManager;
    friend class PanelStage;

    void DeActivate();
    void SwitchActivate(bool isActive);
    void ChangeVisibleOrder(int order);

    QString _name;
    /// Absent until the panel is first needed on screen, and again once it is released.
    PanelFrame* _frame = nullptr;
    std::stop_source _lifetime;
    int _sortingOrder = 0;
    bool _isActive = false;
    bool _wasShown = false;
};

} // namespace kemu::ui
