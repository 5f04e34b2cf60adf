#pragma once

#include "platform/Task.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/LatestLoad.h"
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
    KEMU_PROPERTY(bool, empty, Empty)
    KEMU_PROPERTY(bool, failed, Failed)

public:
    static constexpr auto PopupAnimationName = "PopUp"_L1;

    EnhancedNewsScrollController* NewsScrollController() const { return _newsScrollController.get(); }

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
    LatestLoad _latestLoad;
    /// Whose news the banners are.
    int _userId = 0;
};

} // namespace kemu::ui
