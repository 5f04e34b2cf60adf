#pragma once

#include "domain/social/IRankingRepository.h"
#include "ui/components/params/PanelNames.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/RowModel.h"

#include <QColor>
#include <QVariantList>

namespace kemu::ui {

/// One entry of the ranking menu.
struct RankingEntry
{
    Q_GADGET
    QML_VALUE_TYPE(rankingEntry)
    Q_PROPERTY(QString label MEMBER Label CONSTANT)
    /// The `RankingType` that it opens.
    Q_PROPERTY(int kind MEMBER Kind CONSTANT)

public:
    QString Label;
    int Kind = 0;
};

/// The entries of the ranking menu under one title.
struct RankingGroup
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER Title CONSTANT)
    Q_PROPERTY(QColor titleColor MEMBER TitleColor CONSTANT)
    /// `RankingEntry` values, in the menu's order.
    Q_PROPERTY(QVariantList entries MEMBER Entries CONSTANT)

public:
    QString Title;
    QColor TitleColor;
    QVariantList Entries;
};

/// The way into the weekly rankings: this week or last, and an entry for each of the 16 rankings in five
/// groups. Leaving it forgets the pages that the boards loaded.
class PanelRankingList : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::RowModelBase* groups READ Groups CONSTANT FINAL)
    /// 0 this week, 1 last week: a `RankingWeekType`, kept across visits.
    KEMU_PROPERTY(int, weekType, WeekType)

public:
    static constexpr auto PanelName = PanelNames::RankingList;

    PanelRankingList();

    RowModelBase* Groups() { return &_groups; }

    Q_INVOKABLE void SelectWeek(int week);
    Q_INVOKABLE void OpenRankingBoard(int kind);
    Q_INVOKABLE void Back();

protected:
    void OnCreated() override;
    void OnOpen(const PanelParam& param) override;

private:
    RowModel<RankingGroup> _groups;
    std::shared_ptr<domain::IRankingRepository> _rankingRepository;
};

} // namespace kemu::ui
