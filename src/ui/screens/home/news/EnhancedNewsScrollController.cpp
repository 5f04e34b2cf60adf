/*
 * Keeps the news items and their rows in the same order, so that the index of a tapped row finds
 * its address. Both are filled and emptied together.
 */
#include "ui/screens/home/news/EnhancedNewsScrollController.h"

#include "platform/Browser.h"

namespace kemu::ui {

void EnhancedNewsScrollController::Init(std::vector<domain::News> news)
{
    ClearContent();
    _data = std::move(news);
    for (int index = 0; index < std::ssize(_data); ++index) {
        _rows.Append(GetCellView(index));
    }
    // Comes last, so that a listener finds the rows complete.
    emit rebuilt();
}

void EnhancedNewsScrollController::ClearContent()
{
    _rows.Reset();
    _data.clear();
}

NewsRow EnhancedNewsScrollController::GetCellView(int index) const
{
    const domain::News& news = At(_data, index);
    return {.Id = news.Id, .ImageAddress = news.NewsImageUrl, .HasLink = !news.Url.isEmpty()};
}

void EnhancedNewsScrollController::GoLink(int index) const
{
    if (const QString& url = At(_data, index).Url; !url.isEmpty()) {
        Browser::Open(url);
    }
}

} // namespace kemu::ui
