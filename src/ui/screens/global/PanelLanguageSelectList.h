#pragma once

#include "ui/components/params/SelectListParams.h"
#include "ui/screens/global/SelectListPanel.h"

namespace kemu::ui {

/// Lists the languages with the one in use marked, switches the app's texts to the chosen one, reports it and
/// closes.
class PanelLanguageSelectList : public kemu::ui::SelectListPanel
{
    Q_OBJECT

public:
    using Param = LanguageSelectListParam;
    static constexpr auto PanelName = Param::PanelName;

    SelectableItemScrollControllerBase* ScrollController() const override { return _scrollController.get(); }

protected:
    void OnOpen(const PanelParam& param) override;

private:
    static bool IsInUse(const domain::LocalizeLocale& language);
    void Select(const std::optional<domain::LocalizeLocale>& choice);

    std::shared_ptr<SelectableLanguageItemScrollController> _scrollController =
        MakeViewModel<SelectableLanguageItemScrollController>();
    Param::Callback _onSelectLanguageCallback;
};

} // namespace kemu::ui
