/*
 * Lets the current player edit a draft of their profile and save it. OnCreated wires up the
 * controls; OnOpen clones the profile into the draft, resets the edit marks and shows it through
 * Bind. Text edits, pickers and link popups write to the draft, while the flag, the name and the
 * icon are kept apart because they go out in requests of their own. SaveAsync sends the profile
 * first, then whichever of the others is marked as edited, and closes the panel unless the profile
 * request or the name and icon request throws.
 */
#include "ui/screens/records/editor/PanelPlayerProfileEdit.h"

#include "application/ApplicationMemoryCache.h"
#include "foundation/NumberExtensions.h"
#include "foundation/localization/LocalizeKey.h"
#include "foundation/logging/Log.h"
#include "platform/Console.h"
#include "platform/FrameClock.h"
#include "requests/Fetch.h"
#include "requests/account/UserRequests.h"
#include "requests/player/PlayerRequests.h"
#include "requests/player/ProfileRequests.h"
#include "storage/CSVCountriesRepository.h"
#include "storage/PpUserSessionRepository.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/display/GameCodeExtensions.h"
#include "ui/components/display/SegmentExtensions.h"
#include "ui/components/pickers/Pickers.h"
#include "ui/components/pictures/ImageCropper.h"
#include "ui/components/pictures/PicturePicker.h"
#include "ui/navigation/PanelManager.h"

namespace kemu::ui {
namespace {

namespace Cache = application::ApplicationMemoryCache;
using domain::SNSService;

/// In the order of the panel's link properties. The editor has no WhatsApp link; the profile keeps it as it
/// is.
constexpr std::array EditedServices{SNSService::Facebook, SNSService::Twitter, SNSService::Instagram,
                                    SNSService::WeChat,   SNSService::Weibo,   SNSService::Tumblr,
                                    SNSService::Discord,  SNSService::LINE};

const QString NoSelection = SelectButtonModel::NoSelectionText.toString();

QString HourText(std::optional<int> hour)
{
    // A missing or negative hour shows as no selection; 0 passes, since it is midnight.
    return hour && *hour >= 0 ? IntExtensions::ToTimeString(*hour) : NoSelection;
}

/// Every record of the player that the app holds.
std::vector<domain::PlayerPtr> RecordsOf(const domain::PlayerPtr& player)
{
    // The same player may be held as separate objects, and a change has to reach each of them. One
    // object can also be listed twice, which does no harm as the callers only assign the same
    // values again. The lookups may give null, so nulls are erased before anyone dereferences the
    // list.
    std::vector records{player, Cache::LoginUser()->FindPlayer(player->ID)};
    if (Cache::FindCurrentPlayerId() == player->ID) {
        records.push_back(Cache::CurrentPlayer());
    }
    std::erase(records, nullptr);
    return records;
}

} // namespace

void PanelPlayerProfileEdit::OnCreated()
{
    // The select buttons are the panel's own, and live no longer than it.
    _startDartsYear->SelectionAction = [this] { return StartDartsSelect(true); };
    _startDartsMonth->SelectionAction = [this] { return StartDartsSelect(false); };
    _favoriteGame->SelectionAction = [this] { return GameCodeSelect(); };
    _favoriteTarget->SelectionAction = [this] { return SegmentSelect(); };
    _onlineTimeFrom->SelectionAction = [this] { return OnlineTimeSelect(true); };
    _onlineTimeTo->SelectionAction = [this] { return OnlineTimeSelect(false); };
    _playerItem->CountrySelectDelegate = Callback(this, &PanelPlayerProfileEdit::OpenFlagSelect);
    _playerItem->IconSelectDelegate = Callback(this, &PanelPlayerProfileEdit::GetCameraRollPlayerIconImage);
    _playerItem->NickNameChangeDelegate = Callback(this, &PanelPlayerProfileEdit::MarkEdited);
}

void PanelPlayerProfileEdit::OnOpen(const PanelParam& param)
{
    _currentPlayer = Cache::CurrentPlayer();
    _session = storage::PpUserSessionRepository().Get();
    const auto& opening = RequireParam<Param>(param);
    // Only one's own profile can be edited.
    if (!opening.Profile.Player || opening.Profile.Player->ID != _currentPlayer->ID) {
        throw InvalidPanelParameter();
    }
    // Edits go to this clone, so leaving without a save does not hand them to the screen that
    // opened the editor.
    _draft = opening.Profile.Clone();
    _onUpdate = opening.OnUpdate;
    // The marks, the chosen country and the new icon start afresh, so that nothing picked during
    // an earlier opening is sent by SaveAsync.
    _isEdited = false;
    _isFlagEdited = false;
    _isThumbnailEdited = false;
    _selectedCountry.reset();
    _newIcon = {};
    Bind();
    _playerItem->InitPlayer(_currentPlayer);
    emit opened();
}

void PanelPlayerProfileEdit::Bind()
{
    const domain::PlayerProfile& draft = *_draft;
    _thumbnail->Bind(draft);
    SetIntroductionComment(draft.IntroductionComment);
    SetPlayLocation(draft.MainPlayLocation);
    SetFavoriteMaker(draft.FavoriteMakerName);
    ShowOnlineTime();
    ShowStartDarts();
    _favoriteGame->SetText(draft.FavoriteGame ? GameCodeExtensions::GameName(*draft.FavoriteGame)
                                              : NoSelection);
    _favoriteTarget->SetText(draft.FavoriteTarget ? SegmentExtensions::SegmentNameWithoutConsiderInnerOrOuter(
                                                        *draft.FavoriteTarget)
                                                  : NoSelection);
    BindLinks();
}

void PanelPlayerProfileEdit::ShowOnlineTime()
{
    const auto hours = _draft->GoodHourRangeForOnlinePlayAsLocal();
    const bool isSet = _draft->HasGoodHourRangeForOnlinePlay();
    _onlineTimeFrom->SetText(isSet ? HourText(hours.Min) : NoSelection);
    _onlineTimeTo->SetText(isSet ? HourText(hours.Max) : NoSelection);
}

void PanelPlayerProfileEdit::ShowStartDarts()
{
    const auto& started = _draft->UTCTimeWhenStartedDarts;
    _startDartsYear->SetText(started ? QString::number(started->Year()) : NoSelection);
    _startDartsMonth->SetText(started ? IntExtensions::ToLocalizedMonthName(started->Month()) : NoSelection);
}

void PanelPlayerProfileEdit::BindLinks()
{
    for (std::size_t i = 0; i < EditedServices.size(); ++i) {
        // The index ties the service, its link item and the click together, so EditedServices and
        // _links must keep the same order and length.
        _links.at(i)->Bind(_draft->Connection(EditedServices.at(i)));
        _links.at(i)->OnClick = [click = Callback(this, &PanelPlayerProfileEdit::SNSButtonClickAction),
                                 i](bool /*isLinked*/) { click(i); };
    }
}

// This and the next two methods write the draft as well as the property, because SaveAsync sends
// the draft and does not read the properties.
void PanelPlayerProfileEdit::EditIntroductionComment(const QString& text)
{
    SetIntroductionComment(text);
    _draft->IntroductionComment = text;
}

void PanelPlayerProfileEdit::EditPlayLocation(const QString& text)
{
    SetPlayLocation(text);
    _draft->MainPlayLocation = text;
}

void PanelPlayerProfileEdit::EditFavoriteMaker(const QString& text)
{
    SetFavoriteMaker(text);
    _draft->FavoriteMakerName = text;
}

// Year and month come from one picker, so both buttons run this method; isYear only decides whose
// text is returned.
Task<QString> PanelPlayerProfileEdit::StartDartsSelect(bool isYear)
{
    const auto picked = co_await YearAndMonthPicker::ShowAndSelectAsync();
    if (picked) {
        // The first of the month at midnight UTC stands for the whole month: 2015 and 4 are stored
        // as 1 April 2015, 00:00. Only the year and the month are read back for display.
        _draft->UTCTimeWhenStartedDarts =
            DateTime(picked->Year, picked->Month, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    } else {
        // An empty pick clears the date set earlier instead of keeping it.
        _draft->UTCTimeWhenStartedDarts.reset();
    }
    // One pick changes both values, so the button that was not pressed needs its new text too.
    ShowStartDarts();
    co_return isYear ? _startDartsYear->Text() : _startDartsMonth->Text();
}

Task<QString> PanelPlayerProfileEdit::GameCodeSelect()
{
    // The answer replaces the favourite even when it is empty, which is how an earlier choice is
    // cleared. SegmentSelect works the same way.
    _draft->FavoriteGame = co_await GameCodePicker::ShowAndPickAsync();
    co_return _draft->FavoriteGame ? GameCodeExtensions::GameName(*_draft->FavoriteGame) : NoSelection;
}

Task<QString> PanelPlayerProfileEdit::SegmentSelect()
{
    _draft->FavoriteTarget = co_await SegmentPicker::ShowAndPickAsync();
    co_return _draft->FavoriteTarget
        ? SegmentExtensions::SegmentNameWithoutConsiderInnerOrOuter(*_draft->FavoriteTarget)
        : NoSelection;
}

Task<QString> PanelPlayerProfileEdit::OnlineTimeSelect(bool isFrom)
{
    const auto hours = co_await TimeRangePicker::ShowAndSelectAsync();
    // "--" on either wheel leaves the player without online hours, rather than at midnight.
    if (hours.From == TimeRangePicker::NoneItem || hours.To == TimeRangePicker::NoneItem) {
        _draft->SetNoneToGoodHourRangeForOnlinePlay();
    } else {
        _draft->SetGoodHourRangeForOnlinePlayWithLocalTime(hours.From, hours.To);
    }
    // Both ends come from one pick, so both buttons are refreshed. With an hour on the first wheel
    // and "--" on the second, both show no selection.
    ShowOnlineTime();
    co_return isFrom ? _onlineTimeFrom->Text() : _onlineTimeTo->Text();
}

void PanelPlayerProfileEdit::OpenFlagSelect(const std::optional<domain::Country>& /*shown*/)
{
    Forget(PanelUtility::OpenFlagSelect(Callback(this, &PanelPlayerProfileEdit::OnSelectCountry), false));
}

void PanelPlayerProfileEdit::OnSelectCountry(const std::optional<domain::Country>& chosen)
{
    if (!chosen) {
        return;
    }
    const domain::Country& country = *chosen;
    _selectedCountry = country;
    _playerItem->RefreshCountry(country);
    // Picking the country that the player already has does not mark the flag, so it causes no
    // request by itself.
    if (!_currentPlayer->Country || _currentPlayer->Country->Name != country.Name) {
        _isFlagEdited = true;
    }
}

Task<> PanelPlayerProfileEdit::GetCameraRollPlayerIconImage()
{
    co_await Delay(1ms);
    const auto picture = co_await PicturePicker::Show(u"PlayerIcon"_s, PictureSizeLimit);
    if (!picture) {
        co_return;
    }
    try {
        // If the crop throws, neither the icon nor the mark below is touched, and an icon picked
        // before stays in place.
        _newIcon = co_await ImageCropper::CropAsPlayerIcon(*picture);
        _playerItem->RefreshPlayerIcon(_newIcon);
        // Shares its mark with the nickname, because both go out in the same UpdatePlayer request.
        _isEdited = true;
    } catch (...) {
        Log::w(u"Pick image failed or canceled. "_s + ExceptionMessage(std::current_exception()));
    }
}

Task<> PanelPlayerProfileEdit::GetCameraRollThumbnailImage()
{
    const auto picture = co_await PicturePicker::Show(u"ThumbnailImage"_s, PictureSizeLimit);
    if (!picture) {
        co_return;
    }
    try {
        _draft->Thumbnail = co_await ImageCropper::CropAsProfileThumbnail(*picture);
        // Without this mark SaveAsync sends a null image in place of the draft's thumbnail.
        _isThumbnailEdited = true;
        _thumbnail->Bind(*_draft);
    } catch (...) {
        Log::w(u"Pick up failed or canceled. "_s + ExceptionMessage(std::current_exception()));
    }
}

// Adds a link where the service has none and offers to remove one that is set; the state of the
// current link decides which popup opens.
Task<> PanelPlayerProfileEdit::SNSButtonClickAction(std::size_t link)
{
    const SNSService service = EditedServices.at(link);
    const domain::URLTypeSNS current = _draft->Connection(service);
    // The limit holds for a link to add; a set link can always be removed.
    if (!current.IsConnecting() && _draft->IsReachMaxConnectionSNSCount()) {
        co_await PanelUtility::OpenMessageModal({Table::Error, LocalizeKey::Error::SNSConnectionReachedMax},
                                                QString::number(domain::PlayerProfile::MaxConnectionSNSCount),
                                                {Table::Label, LocalizeKey::Label::OK});
        co_return;
    }
    // The popups answer through this source, and the coroutine waits on it below. For a set link
    // the answer is either an empty text or its present address; for a new one it is the text that
    // was entered.
    CompletionSource<QString> completion;
    if (current.IsConnecting()) {
        _unLinkPopup->Show(
            current, [completion] { completion.TrySetResult(QString()); },
            [completion, address = current.ProfileURL()] { completion.TrySetResult(address); });
    } else {
        _urlInputPopup->Show(
            current, [completion](const QString& url) { completion.TrySetResult(url); },
            [current](const QString& url) { return current.ValidProfileURL(url); });
    }
    const QString text = co_await completion.GetTask();
    // A text that passes ValidProfileURL becomes the link. Any other answer leaves the service
    // without an address, so handing back the present address is what keeps a set link.
    _draft->SetConnection(current.ValidProfileURL(text) ? domain::URLTypeSNS(service, text)
                                                        : domain::URLTypeSNS(service));
    _links.at(link)->Bind(_draft->Connection(service));
}

Task<> PanelPlayerProfileEdit::SaveAsync()
{
    // Lives until the coroutine ends, also when an exception ends it.
    const PanelUtility::LoadingScope loading;
    // If this request throws, nothing below runs: the flag and the name are not sent, and
    // _onUpdate is not called.
    auto saved = co_await requests::FetchAsync(std::make_shared<requests::UpdateProfile>(
        *_draft, _isThumbnailEdited ? _draft->Thumbnail : QImage()));
    // The answer may carry no thumbnail address; the draft's then goes to _onUpdate in its place.
    if (saved.ThumbnailURL.isEmpty()) {
        saved.ThumbnailURL = _draft->ThumbnailURL;
    }
    // The server holds the profile now, so the screen beneath shows it whatever follows. A refused flag is
    // told and leaves the rest of the save standing; a refused name or icon keeps the editor open for
    // another try.
    std::exception_ptr flagFailure;
    if (_isFlagEdited && _selectedCountry) {
        try {
            co_await ChangeFlag(*_selectedCountry);
        } catch (...) {
            // Kept and not thrown, so that the name request and _onUpdate still get their turn.
            flagFailure = std::current_exception();
        }
    }
    std::exception_ptr playerFailure;
    if (_isEdited) {
        try {
            // The name is read from the input only now; typing merely set the mark. When only the
            // name changed, _newIcon is still null.
            co_await UpdatePlayerRequest(_newIcon, {_playerItem->GetInputName()});
        } catch (...) {
            playerFailure = std::current_exception();
        }
    }
    if (_onUpdate) {
        _onUpdate(saved);
    }
    if (flagFailure) {
        Console::LogException(flagFailure);
    }
    // The throw comes after _onUpdate and before Back. The edit mark is still set, so another save
    // sends the name and icon again, while a flag that went through has cleared its own mark and
    // is not repeated.
    if (playerFailure) {
        std::rethrow_exception(playerFailure);
    }
    Back();
}

// The country is taken by value, so a new choice made during the wait cannot alter what is written
// to the records.
Task<> PanelPlayerProfileEdit::ChangeFlag(domain::Country country)
{
    co_await requests::FetchAsync(
        std::make_shared<requests::UpdateUserFlag>(_session.UserId, _session.UserSession, country));
    // Reached only when the request succeeded; a refusal leaves the records and the mark as they
    // were.
    for (const domain::PlayerPtr& record : RecordsOf(_currentPlayer)) {
        record->Country = country;
    }
    _isFlagEdited = false;
}

Task<> PanelPlayerProfileEdit::UpdatePlayerRequest(QImage icon, domain::NickName nickName)
{
    // A null icon keeps the one that the player has.
    const domain::PlayerPtr saved = co_await requests::FetchAsync(std::make_shared<requests::UpdatePlayer>(
        _currentPlayer, nickName, std::move(icon), storage::CSVCountriesRepository::Create()));
    for (const domain::PlayerPtr& record : RecordsOf(_currentPlayer)) {
        // The icon's address comes from the server's answer, while the name is the one that was
        // sent.
        record->IconUrl = saved->IconUrl;
        record->NickName = nickName;
    }
    _isEdited = false;
}

void PanelPlayerProfileEdit::Back()
{
    Forget(Panels().CloseAsync(Name(), Transitions::SlideDown));
}

} // namespace kemu::ui
