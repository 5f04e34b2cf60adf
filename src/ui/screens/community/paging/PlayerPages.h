#pragma once

#include "requests/social/PlayerPageRequests.h"
#include "ui/components/lists/PlayerListItemData.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/screens/community/paging/FriendPage.h"

#include <stop_token>

namespace kemu::ui {

/// A list of players shown one page at a time, with its page bar. A page takes its place only once it has
/// arrived, and only the newest load draws: a failed one leaves the page shown and its number. A load that
/// the screen itself cancels ends in silence. A page past the first that comes back empty, as after the
/// players of the last page were removed, gives way to the last page that still has players.
class PlayerPages : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(kemu::ui::RowModelBase* rows READ Rows CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::FriendPage* pageBar READ PageBar CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::LoadStatus* load READ Load CONSTANT FINAL)
    /// How far the list is pulled down to start it again, where it may be.
    Q_PROPERTY(int pullingDistance READ PullingDistance CONSTANT FINAL)
    /// A page is on its way.
    KEMU_PROPERTY(bool, busy, Busy)

public:
    static constexpr int OnePageNum = 20;

    static int PullingDistance() { return 100; }

    /// Asks for the page that begins after `cursor`, none for the first.
    using Fetch = std::function<Task<requests::PlayerPage>(std::optional<QString> cursor, std::stop_token)>;

    Fetch FetchPage;
    /// Whether each page shows from its top; if not, the list stays where it was scrolled to.
    bool ScrollsBack = true;

    RowModelBase* Rows() { return &_rows; }
    FriendPage* PageBar() const { return _pageBar.get(); }
    LoadStatus* Load() const { return _load.get(); }
    const std::vector<PlayerListItemData>& Players() const { return _rows.Rows(); }

    int CurrentPage() const { return _currentPage; }
    int TotalPage() const { return _totalPage; }

    /// The cursor of a page: none for the first, else the number of players before it.
    static std::optional<QString> CursorOf(int page);
    /// How many pages `totalCount` players fill.
    static int PageCount(int totalCount);

    /// Forgets the list and ends every load under way: page 1, no total, no rows.
    void Clear();
    /// Ends the loads under way without a word, as a tab change or leaving does.
    void Cancel();

    /// Loads `page` of the list; a failure of the newest load reaches the caller.
    Task<> LoadAsync(int page, FlippingType flipping = FlippingType::None);
    /// Page 1 of a list whose players have changed, as for a new search: the total is worked out anew once it
    /// has arrived, and until then, or after a failure, the page shown stays.
    Task<> RestartAsync() { return LoadAsync(1, FlippingType::None, true); }
    /// The page shown, again, as after a change of the players or of the search: its number and the total
    /// stay, unless the page comes back empty.
    Task<> ReloadAsync() { return LoadAsync(_currentPage, _flippingType); }
    /// Loads the tapped page, unless it is the one shown.
    Q_INVOKABLE void ClickPage(int page);

signals:
    /// A page has taken the place of the one before, to show from its top.
    void backToTop();

private:
    Task<> LoadAsync(int page, FlippingType flipping, bool restart);

    RowModel<PlayerListItemData> _rows;
    std::shared_ptr<FriendPage> _pageBar = MakeViewModel<FriendPage>();
    std::shared_ptr<LoadStatus> _load = MakeViewModel<LoadStatus>();
    std::stop_source _cancel;
    int _currentPage = 1;
    int _totalPage = 0;
    FlippingType _flippingType = FlippingType::None;
};

} // namespace kemu::ui
