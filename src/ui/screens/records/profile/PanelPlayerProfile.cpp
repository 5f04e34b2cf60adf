/*
 * Shows one player's profile and runs the actions on it: chat, edit, block, compare, history and
 * analyses. OnOpen takes the player and relationship from the opener, wipes what the last opening
 * left and starts the load, whose result goes through Bind. The editor's result comes back through
 * the same Bind, so both fill the fields alike. Block and unblock share Conclude, which on success
 * leads to Leave, where the opener is told and the panel closes. The methods share _shown, so
 * OnOpen must set it before anything else runs.
 */
#include "ui/screens/records/profile/PanelPlayerProfile.h"

#include "application/ApplicationMemoryCache.h"
#include "application/Errors.h"
#include "foundation/NumberExtensions.h"
#include "foundation/localization/LocalizeKey.h"
#include "platform/Browser.h"
#include "platform/BuildSettings.h"
#include "requests/Fetch.h"
#include "requests/chat/ChatRoomRequests.h"
#include "requests/player/ProfileRequests.h"
#include "requests/social/RelationshipRequests.h"
#include "storage/preferences/PPDefaultStatsRepository.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/display/DateTimeExtensions.h"
#include "ui/components/display/GameCodeExtensions.h"
#include "ui/components/display/SegmentExtensions.h"
#include "ui/components/params/AnalysisParams.h"
#include "ui/components/params/ChatMessageParam.h"
#include "ui/components/params/PlayerProfileEditParam.h"
#include "ui/components/params/RecordsParams.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "usecases/account/Links.h"

namespace kemu::ui {
namespace {

using application::ApplicationMemoryCache::CurrentPlayer;
using domain::PlayerRelationShip;
using domain::SNSService;

/// In the order of the panel's link properties. The profile shows no WeChat link.
constexpr std::array ShownServices{SNSService::Facebook, SNSService::Twitter, SNSService::Instagram,
                                   SNSService::Discord,  SNSService::LINE,    SNSService::Tumblr,
                                   SNSService::Weibo,    SNSService::WhatsApp};

QString OrEmptyField(const QString& text)
{
    return text.isEmpty() ? QString(PanelPlayerProfile::EmptyFieldText) : text;
}

/// Nothing of it was filled in but, perhaps, the picture.
bool IsBlank(const domain::PlayerProfile& profile)
{
    // LoadProfile and Bind both use this test, so a fetched profile and an edited one are judged
    // by the same rule.
    return !profile.HasIntroductionComment() && profile.MainPlayLocation.isEmpty() &&
           !profile.HasGoodHourRangeForOnlinePlay() && !profile.UTCTimeWhenStartedDarts &&
           !profile.HasFavoriteMakerName() && !profile.FavoriteTarget && !profile.FavoriteGame &&
           std::ranges::none_of(profile.Connections(), &domain::URLTypeSNS::IsConnecting);
}

QString OnlineTimeText(const domain::PlayerProfile& profile)
{
    // The empty text becomes the placeholder in Bind, through OrEmptyField.
    if (!profile.HasGoodHourRangeForOnlinePlay()) {
        return {};
    }
    // The hours are converted to local time first. A missing bound counts as hour 0: with Min 20
    // and no Max, the text joins the time strings of 20 and 0.
    const auto hours = profile.GoodHourRangeForOnlinePlayAsLocal();
    return IntExtensions::ToTimeString(hours.Min.value_or(0)) + u" - "_s +
           IntExtensions::ToTimeString(hours.Max.value_or(0));
}

QString DartsHistoryText(const domain::PlayerProfile& profile)
{
    // Without an offset the result is empty, and Bind shows the placeholder instead of an
    // experience of zero.
    const auto played = profile.OffsetNowFromDartsStartDate();
    return played ? DateTimeExtensions::ToExperienceYearAndMonthText(played->Years, played->Months)
                  : QString();
}

} // namespace

void PanelPlayerProfile::OnOpen(const PanelParam& param)
{
    _thumbnail->Reset();
    // The panel object is reused between openings, so a menu left open for the last player has to
    // be closed.
    SetIsBlockMenuShown(false);
    emit opened();
    const auto& opening = RequireParam<Param>(param);
    // A missing player throws here, before _shown and the relationships of the last opening are
    // replaced.
    Require(opening.Player);
    _shown = opening.Player;
    _relationShip = opening.RelationShip;
    // Both start equal and then part: the heart moves _lastRelationShip through TellOpener, while
    // _relationShip keeps deciding the chat and block actions.
    _lastRelationShip = opening.RelationShip;
    _onRelationShipChanged = opening.OnRelationShipChanged;
    // Wiping before the load keeps the last player's fields and links from standing under the new
    // player's name while the request runs.
    Clear();

    const bool isSelf = _shown->ID == CurrentPlayer()->ID;
    SetPlayer({_shown});
    SetIsSelf(isSelf);
    SetIsFriend(_relationShip == PlayerRelationShip::Friend);
    // Only Blocking, where the current player is the one who blocks, offers Unblock. Blocked, the
    // other direction, still offers Block.
    SetBlockButtonText(LocalizedString::Get(Table::Label, _relationShip == PlayerRelationShip::Blocking
                                                              ? LocalizeKey::Label::Unblock
                                                              : LocalizeKey::Label::Block));
    _status->Bind(_shown);
    // All three sets of stats must be present. With one missing the rank model is not bound and
    // keeps its earlier content, so hasRank must be checked before showing it.
    SetHasRank(_shown->OverallStats && _shown->ZeroOneStats && _shown->CRStats);
    if (HasRank()) {
        storage::PPDefaultStatsRepository stats;
        _rank->Bind(_shown, CurrentPlayer()->GetDefaultStats(stats));
    }
    _head->Bind(_shown);
    // MySelf goes to the header alone; _relationShip keeps the value that the opener gave.
    _head->BindRelationShip(isSelf ? PlayerRelationShip::MySelf : _relationShip);
    _head->OnRelationShipChanged = Callback(this, &PanelPlayerProfile::TellOpener);
    // The request is made for _shown, so this must come after the player is set. It must also
    // follow Clear, which resets the load status.
    Reload();
}

void PanelPlayerProfile::Clear()
{
    // Dropping the profile together with canEdit closes both conditions that ToEditAsync checks,
    // so nothing can be edited until Bind has run again.
    _profile.reset();
    _load->Reset();
    SetCanEdit(false);
    SetIntroductionComment({});
    // The setters share one signature, so a list of member pointers gives each text field the same
    // placeholder. The introduction comment is left empty instead.
    for (const auto& text : {&PanelPlayerProfile::SetPlayLocation, &PanelPlayerProfile::SetOnlineTime,
                             &PanelPlayerProfile::SetDartsHistory, &PanelPlayerProfile::SetFavoriteMaker,
                             &PanelPlayerProfile::SetFavoriteGame, &PanelPlayerProfile::SetFavoriteTarget}) {
        (this->*text)(QString(EmptyFieldText));
    }
    // Buttons and services are paired by index: 4 is LINE here and Line() in the header. A ninth
    // service needs a ninth button, since at() throws past the end.
    for (std::size_t i = 0; i < ShownServices.size(); ++i) {
        _links.at(i)->Bind(domain::URLTypeSNS(ShownServices.at(i)));
        // A tap before the profile arrives finds no handler from the last player's link.
        _links.at(i)->OnClick = nullptr;
    }
}

Task<> PanelPlayerProfile::LoadProfile()
{
    // The player's figures are on show from the opening; the indicator stands over them, in view, while the
    // fields below the fold load.
    const PanelUtility::LoadingScope loading;
    auto profile =
        co_await _load->Track(requests::FetchAsync(std::make_shared<requests::GetProfile>(_shown)), IsBlank);
    // Without a profile the fields stay as they were, which after an opening means the
    // placeholders from Clear.
    if (profile) {
        Bind(*profile);
    }
}

void PanelPlayerProfile::Bind(const domain::PlayerProfile& profile)
{
    // ToEditAsync opens the editor from this copy, so a second edit starts from the last saved
    // state.
    _profile = profile;
    _thumbnail->Bind(profile);
    // Editing needs both the player's own profile and a loaded one, so it is enabled here and not
    // in OnOpen.
    SetCanEdit(IsSelf());
    // The editor hands its profile back after it may have renamed the player or changed the icon.
    SetPlayer({_shown});
    _head->Bind(_shown);

    SetPlayLocation(OrEmptyField(profile.MainPlayLocation));
    SetOnlineTime(OrEmptyField(OnlineTimeText(profile)));
    SetDartsHistory(OrEmptyField(DartsHistoryText(profile)));
    SetFavoriteMaker(OrEmptyField(profile.HasFavoriteMakerName() ? profile.FavoriteMakerName : QString()));
    SetFavoriteGame(
        OrEmptyField(profile.FavoriteGame ? GameCodeExtensions::GameName(*profile.FavoriteGame) : QString()));
    SetFavoriteTarget(
        OrEmptyField(profile.FavoriteTarget
                         ? SegmentExtensions::SegmentNameWithoutConsiderInnerOrOuter(*profile.FavoriteTarget)
                         : QString()));
    SetIntroductionComment(profile.HasIntroductionComment() ? profile.IntroductionComment : QString());

    for (std::size_t i = 0; i < ShownServices.size(); ++i) {
        const auto& link = profile.Connection(ShownServices.at(i));
        _links.at(i)->Bind(link);
        // The link is captured by value because a tap comes long after this call, when the profile
        // passed in may be gone.
        _links.at(i)->OnClick = [link](bool isLinked) {
            if (isLinked) {
                link.JumpToService();
            }
        };
    }
    // The editor's result arrives without passing through Track. If the profile was blank and now
    // has, say, a play location, the load status has to be moved here.
    if (_load->State() != LoadState::Ready && !IsBlank(profile)) {
        _load->Show(false);
    }
}

void PanelPlayerProfile::TellOpener(PlayerRelationShip relationShip)
{
    // Recorded before the opener is looked at, so ToMatchHistory gets the new value even when the
    // opener gave no callback.
    _lastRelationShip = relationShip;
    if (_onRelationShipChanged && _shown) {
        _onRelationShipChanged(_shown->ID, relationShip);
    }
}

void PanelPlayerProfile::Back()
{
    Forget(Panels().CloseAsync(Name(), Transitions::SlideDown));
}

Task<> PanelPlayerProfile::ToChatRoomAsync()
{
    // A block in either direction ends the attempt with its own message, before any request for a
    // room.
    if (_relationShip == PlayerRelationShip::Blocked || _relationShip == PlayerRelationShip::Blocking) {
        const auto key = _relationShip == PlayerRelationShip::Blocked
                             ? LocalizeKey::Error::UnabletoSendMessageYouAreBlocked
                             : LocalizeKey::Error::UnabletoSendMessageBlockingPlayer;
        co_await PanelUtility::OpenMessageModal({Table::Error, key}, {Table::Label, LocalizeKey::Label::OK});
        co_return;
    }
    // The exchange tests and raises the flag in one step: the first tap reads false and goes on,
    // and a second reads true and returns.
    if (std::exchange(_isEnteringChat, true)) {
        co_return;
    }
    const auto self = CurrentPlayer();
    // The panel may be opened for another player while a request is pending. This copy keeps the
    // room requests on one player and allows the check below.
    const auto shown = _shown;
    std::exception_ptr failure;
    try {
        auto room =
            co_await requests::FetchAsync(std::make_shared<requests::GetPrivateChatRoom>(self, shown));
        // A room is created only when the lookup finds none, so an existing conversation is
        // continued.
        if (!room) {
            room =
                co_await requests::FetchAsync(std::make_shared<requests::CreatePrivateChatRoom>(self, shown));
        }
        // If another player is on show by now, the room is left alone, as entering it would close
        // the wrong profile.
        if (shown == _shown) {
            co_await EnterChatRoom(room->RoomId);
        }
    } catch (...) {
        // The failure is held so that the flag is lowered on this path too; otherwise one failed
        // request would block the message button for good.
        failure = std::current_exception();
    }
    _isEnteringChat = false;
    if (failure) {
        std::rethrow_exception(failure);
    }
}

Task<> PanelPlayerProfile::EnterChatRoom(int roomId)
{
    // The close is started but not awaited, so the chat opens while the profile slides away.
    Back();
    co_await Panels().OpenAsGlobalAsync(ChatMessageParam{.ChatInfo = domain::ChatInfo(_shown, {}, roomId, 0)},
                                        Transitions::SlideUp);
}

Task<> PanelPlayerProfile::ToEditAsync()
{
    if (!CanEdit() || !_profile) {
        co_return;
    }
    // The callback is Bind itself, so a save shows on this profile without another request.
    co_await Panels().OpenAsGlobalAsync(
        PlayerProfileEditParam{.Profile = *_profile, .OnUpdate = Callback(this, &PanelPlayerProfile::Bind)},
        Transitions::SlideUp);
}

Task<> PanelPlayerProfile::RequestPlayerBlockAsync()
{
    if (_relationShip == PlayerRelationShip::Blocking) {
        co_await UnBlockAsync();
        co_return;
    }
    // BlockAsync is handed over as the action of the Block button; this method sends no block
    // request itself.
    co_await PanelUtility::OpenSelectMessageModal(
        LocalizedString::Get(Table::Message, LocalizeKey::Message::RelationStatusCanceledWhenBlocked),
        {Table::Label, LocalizeKey::Label::Block}, {Table::Label, LocalizeKey::Label::Cancel},
        Callback(this, &PanelPlayerProfile::BlockAsync));
}

Task<> PanelPlayerProfile::BlockAsync()
{
    const int self = CurrentPlayer()->ID;
    const int shown = _shown->ID;
    bool changed = false;
    // A co_await is not allowed inside a catch handler, so the message key is carried out of it
    // and shown by Conclude.
    std::optional<QString> refusal;
    {
        // The inner braces end the loading scope before a message opens.
        const PanelUtility::LoadingScope loading;
        try {
            changed = co_await requests::FetchAsync(std::make_shared<requests::Block>(self, shown));
        } catch (const application::AlreadyBlocked&) {
            // This case has a message of its own and is not logged, unlike the failures caught
            // below.
            refusal = LocalizeKey::Error::AlreadyBlocked;
        } catch (...) {
            Console::Write(LogType::Warning, u"Block e: "_s + ExceptionMessage(std::current_exception()));
            refusal = LocalizeKey::Error::BlockFailed;
        }
    }
    // The request ended without an exception but changed nothing: the menu closes, the opener is
    // not told and the profile stays.
    if (!changed && !refusal) {
        CloseBlockMenu();
        co_return;
    }
    co_await Conclude(refusal, LocalizeKey::Message::BlockedThisPlayer, PlayerRelationShip::Blocking);
}

Task<> PanelPlayerProfile::UnBlockAsync()
{
    const int self = CurrentPlayer()->ID;
    const int shown = _shown->ID;
    bool changed = false;
    std::optional<QString> refusal;
    {
        const PanelUtility::LoadingScope loading;
        try {
            changed = co_await requests::FetchAsync(std::make_shared<requests::UnBlock>(self, shown));
        } catch (...) {
            Console::Write(LogType::Warning, u"UnBlock e: "_s + ExceptionMessage(std::current_exception()));
            refusal = LocalizeKey::Error::UnBlockFailed;
        }
    }
    if (!changed && !refusal) {
        CloseBlockMenu();
        co_return;
    }
    // The relationship after unblocking is None, whatever it was before the block.
    co_await Conclude(refusal, LocalizeKey::Message::PlayerUnblocked, PlayerRelationShip::None);
}

Task<> PanelPlayerProfile::Conclude(std::optional<QString> refusal, QString messageKey,
                                    PlayerRelationShip relationShip)
{
    if (refusal) {
        co_await PanelUtility::OpenMessageModal({Table::Error, *refusal},
                                                {Table::Label, LocalizeKey::Label::OK});
    } else {
        // The lambda carries the new relationship to Leave, which needs it when OK is tapped. A
        // refusal gets no such action, so the profile stays open.
        co_await PanelUtility::OpenMessageModal(
            {Table::Message, messageKey}, {Table::Label, LocalizeKey::Label::OK},
            [done = Callback(this, &PanelPlayerProfile::Leave), relationShip] { done(relationShip); });
    }
    CloseBlockMenu();
}

void PanelPlayerProfile::Leave(PlayerRelationShip relationShip)
{
    // Going through TellOpener also updates _lastRelationShip, as a change made with the heart
    // does.
    TellOpener(relationShip);
    Back();
}

void PanelPlayerProfile::ToContactUs()
{
    CloseBlockMenu();
    Browser::Open(usecases::Links::InSelectedLanguage(BuildSettings::Current().PlayerReportPage));
}

void PanelPlayerProfile::ToCompare()
{
    // The comparison and the analyses below open over this profile, which stays open for the
    // return.
    Forget(Panels().OpenAsGlobalAsync(ComparisonParam{.Player = _shown}, Transitions::SlideUp));
}

void PanelPlayerProfile::ToMatchHistory()
{
    // The latest relationship goes along: after opening as None and a successful follow, the
    // history gets the followed state, although _relationShip is still None.
    Forget(Panels().OpenAsync(FriendMatchHistoryParam{.Player = _shown, .RelationShip = _lastRelationShip},
                              Transitions::SlideUp, PanelOpenOption::Replace));
    // Runs once the history has started to open, without waiting for it to finish.
    Back();
}

void PanelPlayerProfile::OpenZeroOneAnalysis()
{
    Forget(Panels().OpenAsGlobalAsync(PanelAnalysis01Param{.Player = _shown}, Transitions::SlideUp));
}

void PanelPlayerProfile::OpenCricketAnalysis()
{
    Forget(Panels().OpenAsGlobalAsync(PanelAnalysisCricketParam{.Player = _shown},
                                      PanelAnalysisCricketParam::SlideUpAnimationName));
}

} // namespace kemu::ui
