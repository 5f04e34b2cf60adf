#pragma once

#include "ui/components/params/SelectListParams.h"
#include "ui/components/selection/SelectableItemScrollController.h"
#include "ui/navigation/Panel.h"

namespace kemu::ui {

/// Lists the languages, switches the app's texts to the chosen one, reports it and closes.
class PanelLanguageSelectList : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(
        kemu::ui::SelectableItemScrollControllerBase* scrollController READ ScrollController CONSTANT FINAL)

public:
    using Param = LanguageSelectListParam;

    SelectableItemScrollControllerBase* ScrollController() const { return _scrollController.get(); }
    Q_INVOKABLE void Close();

protected:
    void OnOpen(const PanelParam& param) override;

private:
    void Select(const std::optional<domain::LocalizeLocale>& choice);

    std::shared_ptr<SelectableLanguageItemScrollController> _scrollController =
        MakeViewModel<SelectableLanguageItemScrollController>();
    Param::Callback _onSelectLanguageCallback;
};

} // namespace kemu::ui
