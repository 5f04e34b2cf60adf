#include "ui/screens/home/news/PanelNews.h"

#include "application/ApplicationMemoryCache.h"
#include "requests/Fetch.h"
#include "requests/social/GetInAppInformationListByUser.h"
#include "ui/components/PanelUtility.h"

namespace kemu::ui {

void PanelNews::Back()
{
    Forget(Panels().BackAsync(u"PopDown"_s, true));
}

void PanelNews::OnSwipeLeft()
{
    Forget(Panels().BackAsync(QString(PopupAnimationName), true));
}

void PanelNews::OnOpen(const PanelParam& /*param*/)
{
    if (Assign(_userId, application::ApplicationMemoryCache::LoginUser()->UserId)) {
        _newsScrollController->ClearContent();
    }
    Reload();
}

Task<> PanelNews::ShowNewsList()
{
    const auto load = _latestLoad.Begin();
    const PanelUtility::LoadingScope loading;
    SetEmpty(false);
    SetFailed(false);
    try {
        auto news =
            co_await requests::FetchAsync(std::make_shared<requests::GetInAppInformationListByUser>());
        if (load.IsLatest()) {
            SetEmpty(news.empty());
            _newsScrollController->Init(std::move(news));
        }
    } catch (...) {
        Console::Write(LogType::Error, u"ShowNewsList e: "_s + ExceptionMessage(std::current_exception()));
        if (load.IsLatest()) {
            SetFailed(_newsScrollController->Rows()->rowCount() == 0);
        }
    }
}

} // namespace kemu::ui
