/*
 * Clicks the heart of a profile head, held by the test itself, through a follow and an unfollow
 * that each fail once before they succeed. The look after an attempt and the reports collected in
 * `told` must both give the relationship that really holds.
 */
#include "support/app/Journey.h"
#include "ui/screens/records/playerdetail/PlayerItemInPlayerDetailModel.h"

namespace kemu::test {
namespace {

using domain::PlayerRelationShip;
using testing::ElementsAre;
using Look = ui::HeartIconButtonModel::Look;

class ProfileHeart : public Journey
{
protected:
    ProfileHeart()
    {
        ArriveHome();
        // Set before the binding, so `told` would also catch a report made by the binding itself.
        head->OnRelationShipChanged = [this](PlayerRelationShip relationShip) {
            told.push_back(relationShip);
        };
        head->Bind(domain::MakePlayer({.ID = RivalAccount.MainPlayer155}));
        head->BindRelationShip(PlayerRelationShip::None);
    }

    void TapHeart()
    {
        head->Heart()->Click();
        app.Settle();
        // Looked for after settling, when a question that the click raises is on show.
        if (app.IsShown("PanelSelectMessageModal")) {
            app.Tap("positiveButton");
        }
    }

    std::shared_ptr<ui::PlayerItemInPlayerDetailModel> head =
        ui::MakeViewModel<ui::PlayerItemInPlayerDetailModel>();
    std::vector<PlayerRelationShip> told;
};

TEST_F(ProfileHeart, ShowsAndReportsTheRealRelationshipAfterEveryAttempt)
{
    sandbox.Fail(u"Follow"_s, u"RDBError"_s);
    TapHeart();
    app.DismissMessage();
    EXPECT_EQ(head->Heart()->CurrentLook(), Look::NoRelation);

    TapHeart();
    EXPECT_EQ(head->Heart()->CurrentLook(), Look::Following);

    sandbox.Fail(u"Unfollow"_s, u"RDBError"_s);
    TapHeart();
    EXPECT_EQ(app.FrontPanel(), u"PanelDashBoard"_s) << "A failed unfollow shows no message.";
    EXPECT_EQ(head->Heart()->CurrentLook(), Look::Following);

    TapHeart();
    using enum PlayerRelationShip;
    // One report per attempt, failed ones included: follow fails, follow succeeds, unfollow fails,
    // unfollow succeeds.
    EXPECT_THAT(told, ElementsAre(None, Following, Following, None));
}

} // namespace
} // namespace kemu::test
