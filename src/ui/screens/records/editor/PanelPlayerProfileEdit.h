/*
 * Declares the model behind the profile editing form. QML reads the child models through constant
 * properties and calls the invokables, which pass text edits, picture picking and saving on to the
 * private methods. The children are made together with the panel and their properties announce no
 * change, so each opening has to refill them in place instead of swapping the pointers. Edits
 * gather in the draft, the chosen country and the new icon, while three separate flags record
 * which parts were touched.
 */
#pragma once

#include "domain/account/UserSession.h"
#include "domain/player/PlayerProfile.h"
#include "ui/components/params/PlayerProfileEditParam.h"
#include "ui/components/pictures/PlayerProfileThumbnail.h"
#include "ui/components/players/PlayerEditModels.h"
#include "ui/kit/inputs/SelectButtonModel.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/records/sns/SNSButton.h"
#include "ui/screens/records/sns/SNSURLInputPopup.h"
#include "ui/screens/records/sns/SNSUnLinkPopup.h"

namespace kemu::ui {

/// The current player's own profile, edited on a copy that only Save sends: the profile first, then the flag
/// and the player's name and icon, all under one loading indicator. Once the profile is saved the opener is
/// given it, whatever the flag does; a failed profile or player update keeps the editor open with its edits.
class PanelPlayerProfileEdit : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::PlayerProfileThumbnail* thumbnail READ Thumbnail CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::PlayerItemInPlayerEditModel* playerItem READ PlayerItem CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SelectButtonModel* onlineTimeFrom READ OnlineTimeFrom CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SelectButtonModel* onlineTimeTo READ OnlineTimeTo CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SelectButtonModel* startDartsYear READ StartDartsYear CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SelectButtonModel* startDartsMonth READ StartDartsMonth CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SelectButtonModel* favoriteGame READ FavoriteGame CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SelectButtonModel* favoriteTarget READ FavoriteTarget CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SNSButton* facebook READ Facebook CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SNSButton* twitter READ Twitter CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SNSButton* instagram READ Instagram CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SNSButton* weChat READ WeChat CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SNSButton* weibo READ Weibo CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SNSButton* tumblr READ Tumblr CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SNSButton* discord READ Discord CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SNSButton* line READ Line CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SNSURLInputPopup* urlInputPopup READ UrlInputPopup CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SNSUnLinkPopup* unLinkPopup READ UnLinkPopup CONSTANT FINAL)
    KEMU_PROPERTY(QString, introductionComment, IntroductionComment)
    KEMU_PROPERTY(QString, playLocation, PlayLocation)
    KEMU_PROPERTY(QString, favoriteMaker, FavoriteMaker)

public:
    using Param = PlayerProfileEditParam;
    static constexpr auto PanelName = Param::PanelName;
    static constexpr auto SlidUpAnimationName = Transitions::SlideUp;
    static constexpr int PictureSizeLimit = 512;

    // The getters lend raw pointers while the panel's shared pointers keep the ownership, so a
    // caller must neither delete a child model nor hold it longer than the panel lives.
    PlayerProfileThumbnail* Thumbnail() const { return _thumbnail.get(); }
    PlayerItemInPlayerEditModel* PlayerItem() const { return _playerItem.get(); }
    SelectButtonModel* OnlineTimeFrom() const { return _onlineTimeFrom.get(); }
    SelectButtonModel* OnlineTimeTo() const { return _onlineTimeTo.get(); }
    SelectButtonModel* StartDartsYear() const { return _startDartsYear.get(); }
    SelectButtonModel* StartDartsMonth() const { return _startDartsMonth.get(); }
    SelectButtonModel* FavoriteGame() const { return _favoriteGame.get(); }
    SelectButtonModel* FavoriteTarget() const { return _favoriteTarget.get(); }
    // A network is tied to its button by its position in `_links` alone: 0 is Facebook, 6 is
    // Discord, 7 is Line. Whatever addresses a link by number has to keep this same order, or one
    // network's button would show another's link.
    SNSButton* Facebook() const { return _links[0].get(); }
    SNSButton* Twitter() const { return _links[1].get(); }
    SNSButton* Instagram() const { return _links[2].get(); }
    SNSButton* WeChat() const { return _links[3].get(); }
    SNSButton* Weibo() const { return _links[4].get(); }
    SNSButton* Tumblr() const { return _links[5].get(); }
    SNSButton* Discord() const { return _links[6].get(); }
    SNSButton* Line() const { return _links[7].get(); }
    SNSURLInputPopup* UrlInputPopup() const { return _urlInputPopup.get(); }
    SNSUnLinkPopup* UnLinkPopup() const { return _unLinkPopup.get(); }

    Q_INVOKABLE void EditIntroductionComment(const QString& text);
    Q_INVOKABLE void EditPlayLocation(const QString& text);
    Q_INVOKABLE void EditFavoriteMaker(const QString& text);
    // Like OnSaveClicked, returns nothing, so QML can neither wait for the task nor learn its
    // outcome from the call; the result has to show through the properties.
    Q_INVOKABLE void OnThumbnailEditButtonClicked() { Forget(GetCameraRollThumbnailImage()); }
    Q_INVOKABLE void OnSaveClicked() { Forget(SaveAsync()); }
    Q_INVOKABLE void Back();

signals:
    /// The form was bound afresh: the layout returns to its top.
    void opened();

protected:
    void OnCreated() override;
    void OnOpen(const PanelParam& param) override;

private:
    void Bind();
    void BindLinks();
    Task<> SNSButtonClickAction(std::size_t link);
    // One method serves both start buttons: true for the year, false for the month.
    Task<QString> StartDartsSelect(bool isYear);
    Task<QString> GameCodeSelect();
    Task<QString> SegmentSelect();
    // Shared in the same way by the two time buttons: true for the start of the range, false for
    // its end.
    Task<QString> OnlineTimeSelect(bool isFrom);
    // The country is optional here and in OnSelectCountry, so both have to cope with a player for
    // whom none is set.
    void OpenFlagSelect(const std::optional<domain::Country>& shown);
    void OnSelectCountry(const std::optional<domain::Country>& chosen);
    // Sets only the flag for the nick name and the icon. A changed country or profile picture has
    // a flag of its own and must not be reported through this method.
    void MarkEdited() { _isEdited = true; }
    // Neither invokable nor a slot, so QML cannot start it directly, unlike the thumbnail's
    // counterpart, which has OnThumbnailEditButtonClicked.
    Task<> GetCameraRollPlayerIconImage();
    Task<> GetCameraRollThumbnailImage();
    Task<> SaveAsync();
    // The icon and the name come by value because a coroutine keeps its own copy of such
    // parameters. References could dangle once the caller has moved on while the request is
    // suspended. Copying a QImage is cheap, as its pixels are shared until written.
    Task<> UpdatePlayerRequest(QImage icon, domain::NickName nickName);
    Task<> ChangeFlag(domain::Country country);
    void ShowStartDarts();
    void ShowOnlineTime();

    // The child models are built by member initialisers, so the getters have objects to give
    // before OnCreated or OnOpen runs.
    std::shared_ptr<PlayerProfileThumbnail> _thumbnail = MakeViewModel<PlayerProfileThumbnail>();
    std::shared_ptr<PlayerItemInPlayerEditModel> _playerItem = MakeViewModel<PlayerItemInPlayerEditModel>();
    std::shared_ptr<SelectButtonModel> _onlineTimeFrom = MakeViewModel<SelectButtonModel>();
    std::shared_ptr<SelectButtonModel> _onlineTimeTo = MakeViewModel<SelectButtonModel>();
    std::shared_ptr<SelectButtonModel> _startDartsYear = MakeViewModel<SelectButtonModel>();
    std::shared_ptr<SelectButtonModel> _startDartsMonth = MakeViewModel<SelectButtonModel>();
    std::shared_ptr<SelectButtonModel> _favoriteGame = MakeViewModel<SelectButtonModel>();
    std::shared_ptr<SelectButtonModel> _favoriteTarget = MakeViewModel<SelectButtonModel>();
    // Needs one initialiser for each slot. An array with fewer would still compile, but the slots
    // left over would hold empty pointers: with seven entries, `_links[7]` would be empty and
    // Line() would return null.
    std::array<std::shared_ptr<SNSButton>, 8> _links = {
        MakeViewModel<SNSButton>(), MakeViewModel<SNSButton>(), MakeViewModel<SNSButton>(),
        MakeViewModel<SNSButton>(), MakeViewModel<SNSButton>(), MakeViewModel<SNSButton>(),
        MakeViewModel<SNSButton>(), MakeViewModel<SNSButton>()};
    std::shared_ptr<SNSURLInputPopup> _urlInputPopup = MakeViewModel<SNSURLInputPopup>();
    std::shared_ptr<SNSUnLinkPopup> _unLinkPopup = MakeViewModel<SNSUnLinkPopup>();

    Param::OnUpdateDelegate _onUpdate;
    // Empty until a profile has been put in, so it has to be tested before it is read.
    std::optional<domain::PlayerProfile> _draft;
    domain::PlayerPtr _currentPlayer;
    domain::ApplicationSession _session;
    // An empty value means that no country is chosen, which is different from an unchanged one;
    // `_isFlagEdited` tells whether it was changed.
    std::optional<domain::Country> _selectedCountry;
    /// The nick name or the icon changed.
    bool _isEdited = false;
    // Kept apart from `_isEdited` because the country travels in ChangeFlag, while the name and
    // the icon go together in UpdatePlayerRequest.
    bool _isFlagEdited = false;
    /// A picture was cropped for the profile since the opening.
    bool _isThumbnailEdited = false;
    // A null image until an icon has been picked; isNull() tells the two states apart.
    QImage _newIcon;
};

} // namespace kemu::ui
