#pragma once

#include "platform/Task.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/screens/home/news/EnhancedNewsScrollController.h"

namespace kemu::ui {

/// The service's news as banners. Which of them have been seen is the home screen's business.
class PanelNews : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(
        kemu::ui::EnhancedNewsScrollController* newsScrollController READ NewsScrollController CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::LoadStatus* newsLoad READ NewsLoad CONSTANT FINAL)

public:
    static constexpr auto PanelName = "PanelNews"_L1;
    EnhancedNewsScrollController* NewsScrollController() const { return _newsScrollController.get(); }
    LoadStatus* NewsLoad() const { return _newsLoad.get(); }

    Q_INVOKABLE void Reload() { Forget(ShowNewsList()); }
    Q_INVOKABLE static void Back();
    Q_INVOKABLE static void OnSwipeLeft();

protected:
    void OnOpen(const PanelParam& param) override;

private:
    /// A failure is only logged, and leaves the banners as they are.
    Task<> ShowNewsList();

    std::shared_ptr<EnhancedNewsScrollController> _newsScrollController =
        MakeViewModel<EnhancedNewsScrollController>();
    std::shared_ptr<LoadStatus> _newsLoad = MakeViewModel<LoadStatus>();
    /// Whose news the banners are.
    int _userId = 0;
};

} // namespace kemu::ui
