#pragma once

#include "foundation/localization/LocalizedString.h"
#include "ui/components/params/ModalParams.h"
#include "ui/components/params/SelectListParams.h"
#include "ui/navigation/PanelManager.h"

/// The global panels that every screen shares. Texts are resolved at the moment of the call.
namespace kemu::ui::PanelUtility {

/// Shows the loading indicator, which blocks input before this returns. Calls are not counted: the first
/// `CloseLoading` hides it.
Task<std::shared_ptr<Panel>> Loading();
Task<> CloseLoading();

/// Holds the loading indicator until it goes out of scope, however that happens. Scopes are counted: the
/// indicator stays until the last of them ends.
class [[nodiscard]] LoadingScope
{
public:
    LoadingScope();
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;
    ~LoadingScope();

private:
    std::weak_ptr<int> _holders;
};

/// A second message replaces the first.
Task<std::shared_ptr<Panel>> OpenMessageModal(const LocalizedString& message,
                                              const LocalizedString& buttonLabel, ModalAction action = {});

/// `argument` fills the message's `{0}`.
Task<std::shared_ptr<Panel>> OpenMessageModal(const LocalizedString& message, const QString& argument,
                                              const LocalizedString& buttonLabel, ModalAction action = {});

Task<std::shared_ptr<Panel>> OpenMessageUrlLinkModal(const LocalizedString& message,
                                                     const LocalizedString& buttonLabel,
                                                     const LocalizedString& linkLabel, ModalAction action,
                                                     ModalAction linkAction);

/// A button whose close flag is false leaves the modal open, for `CloseSelectMessageModal` to close.
Task<std::shared_ptr<Panel>> OpenSelectMessageModal(const QString& message,
                                                    const LocalizedString& positiveLabel,
                                                    const LocalizedString& negativeLabel,
                                                    ModalAction positiveAction,
                                                    ModalAction negativeAction = {},
                                                    bool isPositiveClose = true, bool isNegativeClose = true);
Task<> CloseSelectMessageModal();

Task<std::shared_ptr<Panel>> OpenFlagSelect(FlagSelectListParam::Callback onSelect, bool hasAll);
Task<std::shared_ptr<Panel>> OpenLanguageSelect(LanguageSelectListParam::Callback onSelect);

} // namespace kemu::ui::PanelUtility
