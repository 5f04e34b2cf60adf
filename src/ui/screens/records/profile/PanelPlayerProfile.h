#pragma once

#include "domain/player/PlayerProfile.h"
#include "platform/Task.h"
#include "ui/components/params/PlayerProfileParam.h"
#include "ui/components/pictures/PlayerProfileThumbnail.h"
#include "ui/components/rank/PlayerDetailRankModel.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/navigation/viewmodel/LoadState.h"
#include "ui/screens/records/playerdetail/PlayerItemInPlayerDetailModel.h"
#include "ui/screens/records/playerdetail/PlayerStatusViewModel.h"
#include "ui/screens/records/sns/SNSButton.h"

namespace kemu::ui {

/// One player's profile and what the current player can do about that player. The relationship stays as the
/// opener gave it until the next opening; only the header's heart follows a change.
class PanelPlayerProfile : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::LoadStatus* load READ Load CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::PlayerItemInPlayerDetailModel* head READ Head CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::PlayerDetailRankModel* rank READ Rank CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::PlayerStatusViewModel* status READ Status CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::PlayerProfileThumbnail* thumbnail READ Thumbnail CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SNSButton* facebook READ Facebook CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SNSButton* twitter READ Twitter CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SNSButton* instagram READ Instagram CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SNSButton* discord READ Discord CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SNSButton* line READ Line CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SNSButton* tumblr READ Tumblr CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SNSButton* weibo READ Weibo CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::SNSButton* whatsapp READ WhatsApp CONSTANT FINAL)
    KEMU_PROPERTY(kemu::ui::PlayerValue, player, Player)
    KEMU_PROPERTY(bool, isSelf, IsSelf)
    // A player who never played has no ranks.
    KEMU_PROPERTY(bool, hasRank, HasRank)
    // Compare, the record against the player and the two analyses are for friends.
    KEMU_PROPERTY(bool, isFriend, IsFriend)
    KEMU_PROPERTY(bool, canEdit, CanEdit)
    KEMU_PROPERTY(bool, isBlockMenuShown, IsBlockMenuShown)
    KEMU_PROPERTY(QString, blockButtonText, BlockButtonText)
    KEMU_PROPERTY(QString, introductionComment, IntroductionComment)
    KEMU_PROPERTY(QString, playLocation, PlayLocation)
    KEMU_PROPERTY(QString, onlineTime, OnlineTime)
    KEMU_PROPERTY(QString, dartsHistory, DartsHistory)
    KEMU_PROPERTY(QString, favoriteMaker, FavoriteMaker)
    KEMU_PROPERTY(QString, favoriteGame, FavoriteGame)
    KEMU_PROPERTY(QString, favoriteTarget, FavoriteTarget)

public:
    using Param = PlayerProfileParam;
    static constexpr auto PanelName = Param::PanelName;
    static constexpr auto SlideUpAnimationName = Transitions::SlideUp;
    /// Stands for every field that the player left empty.
    static constexpr auto EmptyFieldText = "----"_L1;

    LoadStatus* Load() const { return _load.get(); }
    PlayerItemInPlayerDetailModel* Head() const { return _head.get(); }
    PlayerDetailRankModel* Rank() const { return _rank.get(); }
    PlayerStatusViewModel* Status() const { return _status.get(); }
    PlayerProfileThumbnail* Thumbnail() const { return _thumbnail.get(); }
    SNSButton* Facebook() const { return _links[0].get(); }
    SNSButton* Twitter() const { return _links[1].get(); }
    SNSButton* Instagram() const { return _links[2].get(); }
    SNSButton* Discord() const { return _links[3].get(); }
    SNSButton* Line() const { return _links[4].get(); }
    SNSButton* Tumblr() const { return _links[5].get(); }
    SNSButton* Weibo() const { return _links[6].get(); }
    SNSButton* WhatsApp() const { return _links[7].get(); }

    /// Shows a profile of the player on show; also what the editor hands back after a save.
    void Bind(const domain::PlayerProfile& profile);

    Q_INVOKABLE void Back();
    Q_INVOKABLE void Reload() { Forget(LoadProfile()); }
    /// A second tap while a room is being found or made does nothing.
    Q_INVOKABLE void MessageButtonClicked() { Forget(ToChatRoomAsync()); }
    Q_INVOKABLE void ToEdit() { Forget(ToEditAsync()); }
    Q_INVOKABLE void OpenBlockMenu() { SetIsBlockMenuShown(true); }
    Q_INVOKABLE void CloseBlockMenu() { SetIsBlockMenuShown(false); }
    /// Blocks after a question, or unblocks at once.
    Q_INVOKABLE void ToRequestPlayerBlock() { Forget(RequestPlayerBlockAsync()); }
    Q_INVOKABLE void ToContactUs();
    Q_INVOKABLE void ToCompare();
    Q_INVOKABLE void ToMatchHistory();
    Q_INVOKABLE void OpenZeroOneAnalysis();
    Q_INVOKABLE void OpenCricketAnalysis();

signals:
    /// A new player is on show: the layout returns to the top.
    void opened();

protected:
    void OnOpen(const PanelParam& param) override;
    void OnHidden() override { _head->ClearPlayer(); }

private:
    Task<> LoadProfile();
    Task<> ToChatRoomAsync();
    Task<> EnterChatRoom(int roomId);
    Task<> ToEditAsync();
    Task<> RequestPlayerBlockAsync();
    Task<> BlockAsync();
    Task<> UnBlockAsync();
    /// Shows the refusal, or the outcome, on whose OK the opener is told and the profile closes.
    Task<> Conclude(std::optional<QString> refusal, QString messageKey,
                    domain::PlayerRelationShip relationShip);
    void Leave(domain::PlayerRelationShip relationShip);
    void Clear();
    void TellOpener(domain::PlayerRelationShip relationShip);

    std::shared_ptr<LoadStatus> _load = MakeViewModel<LoadStatus>();
    std::shared_ptr<PlayerItemInPlayerDetailModel> _head = MakeViewModel<PlayerItemInPlayerDetailModel>();
    std::shared_ptr<PlayerDetailRankModel> _rank = MakeViewModel<PlayerDetailRankModel>();
    std::shared_ptr<PlayerStatusViewModel> _status = MakeViewModel<PlayerStatusViewModel>();
    std::shared_ptr<PlayerProfileThumbnail> _thumbnail = MakeViewModel<PlayerProfileThumbnail>();
    std::array<std::shared_ptr<SNSButton>, 8> _links = {
        MakeViewModel<SNSButton>(), MakeViewModel<SNSButton>(), MakeViewModel<SNSButton>(),
        MakeViewModel<SNSButton>(), MakeViewModel<SNSButton>(), MakeViewModel<SNSButton>(),
        MakeViewModel<SNSButton>(), MakeViewModel<SNSButton>()};

    domain::PlayerPtr _shown;
    std::optional<domain::PlayerProfile> _profile;
    domain::PlayerRelationShip _relationShip = domain::PlayerRelationShip::None;
    /// As the header's heart last left it.
    domain::PlayerRelationShip _lastRelationShip = domain::PlayerRelationShip::None;
    Param::OnRelationShipChangedDelegate _onRelationShipChanged;
    bool _isEnteringChat = false;
};

} // namespace kemu::ui
