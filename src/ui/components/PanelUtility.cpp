/*
 * Opens and closes the shared global panels through the `PanelManager`. Each opening function
 * resolves its localized texts, packs them with the callbacks into the panel's parameter and
 * returns the manager's task. `LoadingScope` adds counting on top of `Loading` and `CloseLoading`,
 * with a counter kept in the process state.
 */
#include "ui/components/PanelUtility.h"

#include "platform/ProcessState.h"
#include "ui/components/params/PanelNames.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui::PanelUtility {
namespace {

// The one way in for all message variants, so they share the same panel and transition.
Task<std::shared_ptr<Panel>> ShowMessage(MessageModalParam param)
{
    return Panels().OpenAsGlobalAsync(std::move(param), Transitions::Popup);
}

} // namespace

Task<std::shared_ptr<Panel>> Loading()
{
    return Panels().OpenAsGlobalAsync(PanelNames::LoadingModal);
}

Task<> CloseLoading()
{
    return Panels().CloseAsync(PanelNames::LoadingModal);
}

namespace {

/// Scopes that outlive a reset of the process state count for nothing afterwards.
struct LoadingHolders
{
    // The process state is the lasting owner, and scopes hold only weak references. A reset
    // therefore frees the old counter, and a scope from before it cannot lower the new one. The
    // count is a plain `int`, so scopes should begin and end on one thread.
    std::shared_ptr<int> Count = std::make_shared<int>(0);
};

} // namespace

LoadingScope::LoadingScope() : _holders(ProcessWide<LoadingHolders>().Count)
{
    // Only the step from 0 to 1 opens the indicator. With two nested scopes the count goes 0, 1, 2
    // and back 1, 0: the first opens it, the second does nothing, and the last to end closes it. A
    // constructor cannot await, so the task is left to itself.
    if ((*ProcessWide<LoadingHolders>().Count)++ == 0)
        Forget(Loading());
}

LoadingScope::~LoadingScope()
{
    // Empty once the counter is gone, and then this scope closes nothing.
    const auto count = _holders.lock();
    // The count is lowered even without a manager. The manager check comes last and keeps a scope
    // that ends after the manager has gone from asking for it.
    if (count && --*count == 0 && PanelManager::HasInstance())
        Forget(CloseLoading());
}

Task<std::shared_ptr<Panel>> OpenMessageModal(const LocalizedString& message,
                                              const LocalizedString& buttonLabel, ModalAction action)
{
    return ShowMessage(
        {.Message = message.Text(), .ButonLabel = buttonLabel.Text(), .OnClickButton = std::move(action)});
}

Task<std::shared_ptr<Panel>> OpenMessageModal(const LocalizedString& message, const QString& argument,
                                              const LocalizedString& buttonLabel, ModalAction action)
{
    // The text is resolved before it is filled: `Room {0}` with the argument `12` becomes `Room
    // 12`.
    return ShowMessage({.Message = LocalizedString::FillPlaceholders(message.Text(), {argument}),
                        .ButonLabel = buttonLabel.Text(),
                        .OnClickButton = std::move(action)});
}

Task<std::shared_ptr<Panel>> OpenMessageUrlLinkModal(const LocalizedString& message,
                                                     const LocalizedString& buttonLabel,
                                                     const LocalizedString& linkLabel, ModalAction action,
                                                     ModalAction linkAction)
{
    // Only this variant sets the link's label and action; the others leave both at their defaults.
    return ShowMessage({.Message = message.Text(),
                        .ButonLabel = buttonLabel.Text(),
                        .OnClickButton = std::move(action),
                        .URLButonLabel = linkLabel.Text(),
                        .OnClickURLButton = std::move(linkAction)});
}

Task<std::shared_ptr<Panel>> OpenSelectMessageModal(const QString& message,
                                                    const LocalizedString& positiveLabel,
                                                    const LocalizedString& negativeLabel,
                                                    ModalAction positiveAction, ModalAction negativeAction,
                                                    bool isPositiveClose, bool isNegativeClose)
{
    // The message arrives as finished text, unlike the labels, so the caller has to resolve it and
    // fill any placeholders.
    return Panels().OpenAsGlobalAsync(
        SelectMessageModalParam{.Message = message,
                                .PositiveLabel = positiveLabel.Text(),
                                .NegativeLabel = negativeLabel.Text(),
                                .OnClickPositiveAction = std::move(positiveAction),
                                .OnClickNegativeAction = std::move(negativeAction),
                                .IsPositiveClose = isPositiveClose,
                                .IsNegativeClose = isNegativeClose},
        Transitions::Popup);
}

Task<> CloseSelectMessageModal()
{
    // Closes by panel name, so the caller need not keep the panel it got on opening.
    return Panels().CloseAsync(SelectMessageModalParam::PanelName, Transitions::PopDown);
}

Task<std::shared_ptr<Panel>> OpenFlagSelect(FlagSelectListParam::Callback onSelect, bool hasAll)
{
    // The choice comes back through the callback; the returned task yields only the panel.
    return Panels().OpenAsGlobalAsync(
        FlagSelectListParam{.OnParamSelectContryCallback = std::move(onSelect), .HasAll = hasAll},
        FlagSelectListParam::SlideUpAnimationName);
}

Task<std::shared_ptr<Panel>> OpenLanguageSelect(LanguageSelectListParam::Callback onSelect)
{
    return Panels().OpenAsGlobalAsync(
        LanguageSelectListParam{.OnParamSelectLanguageCallback = std::move(onSelect)},
        LanguageSelectListParam::SlideUpAnimationName);
}

} // namespace kemu::ui::PanelUtility
