/*
 * Loads the news each time the screen opens and hands it to the scroll controller as banners.
 * Opening, Reload and the load state work together so that a superseded load changes nothing on
 * show.
 */
#include "ui/screens/home/news/PanelNews.h"

#include "application/ApplicationMemoryCache.h"
#include "requests/Fetch.h"
#include "requests/social/GetInAppInformationListByUser.h"
#include "ui/components/PanelUtility.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

void PanelNews::Back()
{
    Forget(Panels().BackAsync(Transitions::PopDown, true));
}

void PanelNews::OnSwipeLeft()
{
    Forget(Panels().BackAsync(Transitions::Popup, true));
}

void PanelNews::OnOpen(const PanelParam& /*param*/)
{
    // For another user the old banners go first, because a failed load would otherwise leave them
    // standing.
    if (Assign(_userId, application::ApplicationMemoryCache::LoginUser()->UserId)) {
        _newsScrollController->ClearContent();
        _newsLoad->Reset();
    }
    Reload();
}

Task<> PanelNews::ShowNewsList()
{
    const PanelUtility::LoadingScope loading;
    try {
        if (auto news = co_await _newsLoad->Track(
                requests::FetchAsync(std::make_shared<requests::GetInAppInformationListByUser>()))) {
            // Reached just with a result; an empty list of news is one too, and clears the
            // banners.
            _newsScrollController->Init(std::move(*news));
        }
    } catch (...) {
        Console::Write(LogType::Error, u"ShowNewsList e: "_s + ExceptionMessage(std::current_exception()));
    }
}

} // namespace kemu::ui
