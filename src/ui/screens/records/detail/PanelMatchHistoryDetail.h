#pragma once

#include "domain/match/MatchInfo.h"
#include "ui/components/params/RecordsParams.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/screens/records/detail/MatchHistoryPlayerIcon.h"

namespace kemu::ui {

/// One leg toggle of a medley: legs that were not played stay disabled.
struct MedleyLegToggleRow
{
    Q_GADGET
    Q_PROPERTY(QString label MEMBER Label CONSTANT FINAL)
    Q_PROPERTY(bool isPlayed MEMBER IsPlayed CONSTANT FINAL)
    Q_PROPERTY(bool isOn MEMBER IsOn CONSTANT FINAL)

public:
    QString Label;
    bool IsPlayed = false;
    bool IsOn = false;
};

/// One round of a leg: up to three darts a side, each in the colour of whether it counted.
struct RoundRow
{
    Q_GADGET
    Q_PROPERTY(QString round MEMBER Round CONSTANT FINAL)
    Q_PROPERTY(QStringList leftDarts MEMBER LeftDarts CONSTANT FINAL)
    Q_PROPERTY(QList<bool> leftFails MEMBER LeftFails CONSTANT FINAL)
    Q_PROPERTY(QStringList rightDarts MEMBER RightDarts CONSTANT FINAL)
    Q_PROPERTY(QList<bool> rightFails MEMBER RightFails CONSTANT FINAL)

public:
    /// "R1".
    QString Round;
    /// Three texts, blank for a dart that was not thrown.
    QStringList LeftDarts;
    QList<bool> LeftFails;
    QStringList RightDarts;
    QList<bool> RightFails;
};

/// A line of a side's figures: one for each player, blank where a player has none.
struct StatsLineRow
{
    Q_GADGET
    Q_PROPERTY(QString text MEMBER Text CONSTANT FINAL)
    Q_PROPERTY(QStringList figures MEMBER Figures CONSTANT FINAL)

public:
    /// The figures two spaces apart, as a reader hears them.
    QString Text;
    QStringList Figures;
};

/// A line of a side's awards: a player's name, then one line for each award that the player earned.
struct AwardLineRow
{
    Q_GADGET
    Q_PROPERTY(QString playerName MEMBER PlayerName CONSTANT FINAL)
    Q_PROPERTY(QString awardName MEMBER AwardName CONSTANT FINAL)
    Q_PROPERTY(QString count MEMBER Count CONSTANT FINAL)

public:
    QString PlayerName;
    QString AwardName;
    QString Count;
};

/// One finished match: for the leg chosen, both sides with their scores and figures, the darts of every round
/// and the awards, and for a medley the toggles of its legs.
class PanelMatchHistoryDetail : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::MatchHistoryPlayerIcon* leftUnit READ LeftUnit CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::MatchHistoryPlayerIcon* rightUnit READ RightUnit CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::RowModelBase* legToggles READ LegToggles CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::RowModelBase* rounds READ Rounds CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::RowModelBase* leftStats READ LeftStats CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::RowModelBase* rightStats READ RightStats CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::RowModelBase* leftAwards READ LeftAwards CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::RowModelBase* rightAwards READ RightAwards CONSTANT FINAL)
    KEMU_PROPERTY(QString, title, Title)
    KEMU_PROPERTY(bool, isMedley, IsMedley)
    KEMU_PROPERTY(QString, legTitle, LegTitle)
    KEMU_PROPERTY(QString, leftScore, LeftScore)
    KEMU_PROPERTY(QString, rightScore, RightScore)
    KEMU_PROPERTY(QString, statsTitle, StatsTitle)
    // Any of the five badges.
    KEMU_PROPERTY(bool, hasOption, HasOption)
    KEMU_PROPERTY(bool, separate, Separate)
    KEMU_PROPERTY(bool, doubleIn, DoubleIn)
    KEMU_PROPERTY(bool, masterIn, MasterIn)
    KEMU_PROPERTY(bool, doubleOut, DoubleOut)
    KEMU_PROPERTY(bool, masterOut, MasterOut)

public:
    using Param = MatchHistoryDetailParam;
    static constexpr auto PanelName = Param::PanelName;
    /// The leg groups that a medley can have.
    static constexpr std::array LegCounts{3, 5, 7, 9, 11, 13};

    MatchHistoryPlayerIcon* LeftUnit() const { return _leftUnit.get(); }
    MatchHistoryPlayerIcon* RightUnit() const { return _rightUnit.get(); }
    RowModelBase* LegToggles() { return &_legToggles; }
    RowModelBase* Rounds() { return &_rounds; }
    RowModelBase* LeftStats() { return &_leftStats; }
    RowModelBase* RightStats() { return &_rightStats; }
    RowModelBase* LeftAwards() { return &_leftAwards; }
    RowModelBase* RightAwards() { return &_rightAwards; }

    /// Shows a leg that was played; any other does nothing.
    Q_INVOKABLE void SelectLeg(int legIndex);
    Q_INVOKABLE void Back();

    /// "S20" for "S20_In", "DB" for the inner bull, "SB" for the outer one.
    static QString FixShowName(const QString& segmentName);

signals:
    /// Another leg is on show: the layout returns to its top.
    void legShown();

protected:
    void OnOpen(const PanelParam& param) override;

private:
    void ShowLeg(int legIndex);
    void BindLegToggles(int legIndex);
    void ShowOption(const domain::LegInfo& leg);
    void SetGameResultData(const domain::LegInfo& leg, const domain::UnitInfo& left,
                           const domain::UnitInfo& right);

    std::shared_ptr<MatchHistoryPlayerIcon> _leftUnit = MakeViewModel<MatchHistoryPlayerIcon>();
    std::shared_ptr<MatchHistoryPlayerIcon> _rightUnit = MakeViewModel<MatchHistoryPlayerIcon>();
    RowModel<MedleyLegToggleRow> _legToggles;
    RowModel<RoundRow> _rounds;
    RowModel<StatsLineRow> _leftStats;
    RowModel<StatsLineRow> _rightStats;
    RowModel<AwardLineRow> _leftAwards;
    RowModel<AwardLineRow> _rightAwards;
    std::optional<domain::MatchInfo> _matchInfo;
    bool _isDashBoardMatchHistory = false;
};

} // namespace kemu::ui
