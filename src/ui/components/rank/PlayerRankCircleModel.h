#pragma once

#include "domain/rank/RankTable.h"
#include "ui/kit/theme/Palette.h"
#include "ui/navigation/viewmodel/ViewModel.h"

namespace kemu::ui {

/// A rank as a ring that fills to how far a rating has come within its rank. `PlayerRankCircle` draws it.
class PlayerRankCircleModel : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(QString rankTypeName READ RankTypeName CONSTANT FINAL)
    KEMU_PROPERTY(QString, rankName, RankName)
    KEMU_PROPERTY(kemu::ui::ColorRamp, gradient, Gradient)
    KEMU_PROPERTY(float, progress, Progress)

public:
    /// At the bottom of a rank the ring still shows a dot.
    static constexpr float SmallestProgress = 0.005F;

    /// The progress comes from the row that holds `rating`, whatever `rank` is. A negative rating throws
    /// `ArgumentOutOfRange` and leaves the ring empty.
    void Bind(domain::Rank rank, float rating, bool is100Percent);

    QString RankTypeName() const { return _kind.Name; }

signals:
    /// The ring fills anew, also when nothing has changed.
    void bound();

protected:
    /// Which figure of the rank tables the ring measures.
    struct Kind
    {
        QString Name;
        const domain::RankTableRow& (domain::RankTable::*FindRow)(float) const = nullptr;
        FloatRange domain::RankTableRow::* Range = nullptr;
    };

    explicit PlayerRankCircleModel(Kind kind) : _kind(std::move(kind)) {}

private:
    float GetRankProgress(float rating, bool is100Percent) const;

    Kind _kind;
};

class Player01RankCircle : public PlayerRankCircleModel
{
public:
    Player01RankCircle();
};

class PlayerCRRankCircle : public PlayerRankCircleModel
{
public:
    PlayerCRRankCircle();
};

class PlayerOverallRankCircle : public PlayerRankCircleModel
{
public:
    PlayerOverallRankCircle();
};

} // namespace kemu::ui
