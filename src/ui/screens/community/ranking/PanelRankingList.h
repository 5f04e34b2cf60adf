#pragma once

#include "domain/social/IRankingRepository.h"
#include "ui/components/params/PanelNames.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/RowModel.h"

#include <QColor>

namespace kemu::ui {

/// One entry of the ranking menu.
struct RankingEntry
{
    Q_GADGET
    Q_PROPERTY(int group MEMBER Group CONSTANT)
    Q_PROPERTY(QString groupTitle MEMBER GroupTitle CONSTANT)
    Q_PROPERTY(QColor groupTitleColor MEMBER GroupTitleColor CONSTANT)
    Q_PROPERTY(QString label MEMBER Label CONSTANT)
    /// The `RankingType` that it opens.
    Q_PROPERTY(int kind MEMBER Kind CONSTANT)
    /// The first entry of its group, under the group's title.
    Q_PROPERTY(bool startsGroup MEMBER StartsGroup CONSTANT)

public:
    int Group = 0;
    bool StartsGroup = false;
    QString GroupTitle;
    QColor GroupTitleColor;
    QString Label;
    int Kind = 0;
};

/// The way into the weekly rankings: this week or last, and an entry for each of the 16 rankings in five
/// groups. Leaving it forgets the pages that the boards loaded.
class PanelRankingList : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::RowModelBase* entries READ Entries CONSTANT FINAL)
    /// 0 this week, 1 last week: a `RankingWeekType`, kept across visits.
    KEMU_PROPERTY(int, weekType, WeekType)

public:
    static constexpr auto PanelName = PanelNames::RankingList;

    PanelRankingList();

    RowModelBase* Entries() { return &_entries; }

    Q_INVOKABLE void SelectWeek(int week);
    Q_INVOKABLE void OpenRankingBoard(int kind);
    Q_INVOKABLE void Back();

protected:
    void OnCreated() override;
    void OnOpen(const PanelParam& param) override;

private:
    RowModel<RankingEntry> _entries;
    std::shared_ptr<domain::IRankingRepository> _rankingRepository;
};

} // namespace kemu::ui
