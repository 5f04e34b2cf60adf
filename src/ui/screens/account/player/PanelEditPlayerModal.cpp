/*
 * Collects edits of the current player's name, icon and flag, and sends them to the server only on
 * Save. The item's delegates and the flag selection feed _isEdited, _newIcon and _selectedCountry,
 * and SaveEdits turns these into at most two requests. Each request, once it succeeds, updates the
 * cached player records and clears its own part of the pending state. OnOpen resets that state, so
 * edits that were left unsaved are gone at the next opening.
 */
#include "ui/screens/account/player/PanelEditPlayerModal.h"

#include "application/ApplicationMemoryCache.h"
#include "foundation/localization/LabelKeys.h"
#include "foundation/localization/MessageKeys.h"
#include "foundation/logging/Log.h"
#include "platform/FrameClock.h"
#include "requests/Fetch.h"
#include "requests/account/UserRequests.h"
#include "requests/player/PlayerRequests.h"
#include "storage/CSVCountriesRepository.h"
#include "ui/components/PanelUtility.h"
#include "ui/components/pictures/ImageCropper.h"
#include "ui/components/pictures/PicturePicker.h"
#include "ui/navigation/transitions/TransitionNames.h"

namespace kemu::ui {

namespace {

namespace Cache = application::ApplicationMemoryCache;

constexpr int MaxPictureSize = 1024;
constexpr std::chrono::milliseconds PickerDelay(1);

/// Reloading the current player makes a new record of it and leaves the older one in the account's list.
std::vector<domain::PlayerPtr> RecordsOf(const domain::PlayerPtr& player)
{
    // The same record may be in the list more than once, which does no harm where the callers only
    // assign fields.
    std::vector records{player, Cache::LoginUser()->FindPlayer(player->ID)};
    // Another player may be current by the time a request has ended, and that record must not be
    // changed.
    if (Cache::FindCurrentPlayerId() == player->ID) {
        records.push_back(Cache::CurrentPlayer());
    }
    return records;
}

} // namespace

void PanelEditPlayerModal::SelectFlag()
{
    Forget(PanelUtility::OpenFlagSelect(Callback(this, &PanelEditPlayerModal::OnSelectCountry), false));
}

void PanelEditPlayerModal::Save()
{
    // Comes before the check, so that a name change reported while the input is being ended still
    // counts as an edit.
    _playerItem->EndEditName();
    if (_isEdited || _selectedCountry) {
        Forget(SaveEdits());
    } else {
        Back();
    }
}

void PanelEditPlayerModal::Back()
{
    Forget(Panels().BackAsync(Transitions::SlideDown, true));
}

void PanelEditPlayerModal::OnCreated()
{
    _playerItem->CountrySelectDelegate = Callback(this, &PanelEditPlayerModal::OnFlagTapped);
    _playerItem->IconSelectDelegate = Callback(this, &PanelEditPlayerModal::GetImage);
    _playerItem->NickNameChangeDelegate = Callback(this, &PanelEditPlayerModal::MarkEdited);
}

void PanelEditPlayerModal::OnOpen(const PanelParam& /*param*/)
{
    _session = storage::PpUserSessionRepository().Get();
    _currentPlayer = Cache::CurrentPlayer();
    _playerItem->InitPlayer(_currentPlayer);
    // Reset after InitPlayer, so that a change reported while the item is being filled is not
    // taken for an edit.
    _isEdited = false;
    _newIcon = {};
    _selectedCountry.reset();
    SetShowsIconMask(true);
}

void PanelEditPlayerModal::OnSelectCountry(const std::optional<domain::Country>& country)
{
    // Without a country, an earlier choice stays pending.
    if (country) {
        _selectedCountry = country;
        _playerItem->RefreshCountry(*country);
    }
}

Task<> PanelEditPlayerModal::GetImage()
{
    co_await Delay(PickerDelay);
    if (const auto picture = co_await PicturePicker::Show(u"pickImage"_s, MaxPictureSize)) {
        co_await OpenEditImage(*picture);
    }
}

Task<> PanelEditPlayerModal::OpenEditImage(QImage picture)
{
    try {
        // Assigned only when the crop succeeds: after an exception an earlier crop is still
        // waiting to be saved.
        _newIcon = co_await ImageCropper::CropAsPlayerIcon(std::move(picture));
        _playerItem->RefreshPlayerIcon(_newIcon);
        MarkEdited();
        SetShowsIconMask(false);
    } catch (...) {
        // A cancelled crop arrives here as well, so it is only logged and the modal stays open.
        Log::w(u"Pick image failed or canceled. "_s + ExceptionMessage(std::current_exception()));
    }
}

// The two requests run side by side and are reported as one, lest a success hide the other's failure.
Task<> PanelEditPlayerModal::SaveEdits()
{
    // Chosen before the requests run, as they clear _isEdited. When both the name and the flag
    // have changed, the message is the one for the nick name.
    const QString message = _isEdited ? LocalizeKey::Message::ChangeNicknameCompleted
                                      : LocalizeKey::Message::ChangeNationalFlagCompleted;
    const PanelUtility::LoadingScope loading;
    std::vector<Task<>> saves;
    if (_selectedCountry) {
        // Passed by value, since ChangeFlag resets the member before it ends.
        saves.push_back(ChangeFlag(*_selectedCountry));
    }
    if (_isEdited) {
        saves.push_back(UpdatePlayerRequest(_newIcon, {_playerItem->GetInputName()}));
    }
    // A failure leaves here as an exception, so the modal neither reports success nor closes. If
    // the flag was saved but the name was not, _selectedCountry is empty and _isEdited still true,
    // and the next Save sends the name alone.
    co_await WhenAll(std::move(saves));
    Forget(PanelUtility::OpenMessageModal({Table::Message, message}, {Table::Label, LocalizeKey::Label::OK},
                                          &PanelEditPlayerModal::Back));
}

Task<> PanelEditPlayerModal::UpdatePlayerRequest(QImage icon, domain::NickName nickName)
{
    const domain::PlayerPtr saved = co_await requests::FetchAsync(std::make_shared<requests::UpdatePlayer>(
        _currentPlayer, nickName, std::move(icon), storage::CSVCountriesRepository::Create()));
    for (const domain::PlayerPtr& record : RecordsOf(_currentPlayer)) {
        // The icon's address comes from the server's reply, the name from what was sent.
        record->IconUrl = saved->IconUrl;
        record->NickName = nickName;
    }
    _isEdited = false;
    _newIcon = {};
}

Task<> PanelEditPlayerModal::ChangeFlag(domain::Country country)
{
    co_await requests::FetchAsync(
        std::make_shared<requests::UpdateUserFlag>(_session.UserId, _session.UserSession, country));
    for (const domain::PlayerPtr& record : RecordsOf(_currentPlayer)) {
        record->Country = country;
    }
    _selectedCountry.reset();
}

} // namespace kemu::ui
