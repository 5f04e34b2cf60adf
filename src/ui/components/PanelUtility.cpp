#include "ui/components/PanelUtility.h"

namespace kemu::ui::PanelUtility {
namespace {

Task<std::shared_ptr<Panel>> ShowMessage(MessageModalParam param)
{
    return Panels().OpenAsGlobalAsync(u"PanelMessageModal"_s, u"Popup"_s, std::move(param));
}

} // namespace

Task<std::shared_ptr<Panel>> Loading()
{
    return Panels().OpenAsGlobalAsync(u"PanelLoadingModal"_s);
}

Task<> CloseLoading()
{
    return Panels().CloseAsync(u"PanelLoadingModal"_s);
}

LoadingScope::LoadingScope()
{
    Forget(Loading());
}

LoadingScope::~LoadingScope()
{
    if (PanelManager::HasInstance()) {
        Forget(CloseLoading());
    }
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
    return ShowMessage({.Message = LocalizedString::FillPlaceholders(message.Text(), {argument}),
                        .ButonLabel = buttonLabel.Text(),
                        .OnClickButton = std::move(action)});
}

Task<std::shared_ptr<Panel>> OpenMessageUrlLinkModal(const LocalizedString& message,
                                                     const LocalizedString& buttonLabel,
                                                     const LocalizedString& linkLabel, ModalAction action,
                                                     ModalAction linkAction)
{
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
    return Panels().OpenAsGlobalAsync(
        u"PanelSelectMessageModal"_s, u"Popup"_s,
        SelectMessageModalParam{.Message = message,
                                .PositiveLabel = positiveLabel.Text(),
                                .NegativeLabel = negativeLabel.Text(),
                                .OnClickPositiveAction = std::move(positiveAction),
                                .OnClickNegativeAction = std::move(negativeAction),
                                .IsPositiveClose = isPositiveClose,
                                .IsNegativeClose = isNegativeClose});
}

Task<> CloseSelectMessageModal()
{
    return Panels().CloseAsync(u"PanelSelectMessageModal"_s, u"PopDown"_s);
}

Task<std::shared_ptr<Panel>> OpenFlagSelect(FlagSelectListParam::Callback onSelect, bool hasAll)
{
    return Panels().OpenAsGlobalAsync(
        u"PanelFlagSelectList"_s, u"SlideUpFlagSelect"_s,
        FlagSelectListParam{.OnParamSelectContryCallback = std::move(onSelect), .HasAll = hasAll});
}

Task<std::shared_ptr<Panel>> OpenLanguageSelect(LanguageSelectListParam::Callback onSelect)
{
    return Panels().OpenAsGlobalAsync(
        u"PanelLanguageSelectList"_s, u"SlideUpLanguageSelect"_s,
        LanguageSelectListParam{.OnParamSelectLanguageCallback = std::move(onSelect)});
}

} // namespace kemu::ui::PanelUtility
