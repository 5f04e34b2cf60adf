/*
 * Builds the ranking menu from a fixed table and opens the board for the entry tapped. OnOpen
 * folds the table into titled groups for the view; OpenRankingBoard finds the tapped kind in the
 * same table, so menu and board share their titles. The week picked with SelectWeek goes along to
 * the board. The repository is asked for its filters on creation and cleared on leaving.
 */
#include "ui/screens/community/ranking/PanelRankingList.h"

#include "foundation/localization/LocalizedString.h"
#include "storage/caches/InMemoryRankingRepository.h"
#include "ui/kit/theme/Theme.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/community/ranking/RankingParams.h"

#include <array>

namespace kemu::ui {

namespace {

using domain::RankingType;

// One menu entry; Group is an index into GroupTitles, and Label is a key for LocalizedString, not
// text to show.
struct Entry
{
    int Group;
    const char* Label;
    RankingType Kind;
};

constexpr std::array GroupTitles{"ui_RankingGroupOnlineMatches", "ui_RankingGroupOnlineWins",
                                 "ui_RankingGroupHits", "ui_RankingGroupAwards", "ui_RankingGroupPractice"};

/// The groups' titles, in the menu and above the board that an entry opens.
constexpr QColor GroupTitleColor = Theme::TextPrimary;

// Entries must stay sorted by group, from 0 up without a gap, because OnOpen starts a new group
// whenever the number changes.
constexpr std::array Menu{
    Entry{0, "ui_RankingZeroOneMatches", RankingType::OnlineZeroOneGameCount},
    Entry{0, "ui_RankingCricketMatches", RankingType::OnlineCricketGameCount},
    Entry{1, "ui_RankingZeroOneWins", RankingType::OnlineZeroOneGameWinCount},
    Entry{1, "ui_RankingCricketWins", RankingType::OnlineCricketGameWinCount},
    Entry{2, "ui_RankingBulls", RankingType::BullCount},
    Entry{2, "ui_RankingTriple20s", RankingType::Triple20Count},
    Entry{3, "ui_RankingHatTricks", RankingType::HatTrick},
    Entry{3, "ui_RankingThreeInTheBlack", RankingType::ThreeInTheBlack},
    Entry{3, "ui_RankingTon80s", RankingType::Ton80},
    Entry{3, "ui_RankingThreeInABed", RankingType::ThreeInABed},
    Entry{3, "ui_RankingWhiteHorses", RankingType::WhiteHorse},
    Entry{4, "ui_RankingCountUp", RankingType::CountUp},
    Entry{4, "ui_RankingCrCountUp", RankingType::CRCountUp},
    Entry{4, "ui_RankingHalfIt", RankingType::HalfIt},
    Entry{4, "ui_RankingDeltaShoot", RankingType::DeltaShoot},
    Entry{4, "ui_RankingShootForce", RankingType::ShootForce},
};

QString LabelText(const char* key)
{
    return LocalizedString::Get(Table::Label, QString::fromLatin1(key));
}

} // namespace

PanelRankingList::PanelRankingList() : _rankingRepository(storage::InMemoryRankingRepository::Create()) {}

void PanelRankingList::OnCreated()
{
    Forget(_rankingRepository->LoadFilterList());
}

void PanelRankingList::OnOpen(const PanelParam& /*param*/)
{
    // In the language in force, which may have changed since the last visit.
    std::vector<RankingGroup> groups;
    groups.reserve(GroupTitles.size());
    for (const Entry& entry : Menu) {
        // The last group's index is compared with the entry's: after two groups it is 1, so the
        // bulls entry with 2 opens a third, and the triple 20s entry then finds 2 and joins it. A
        // group number without a title would make at() throw.
        if (groups.empty() || static_cast<int>(groups.size()) - 1 != entry.Group) {
            groups.push_back({.Title = LabelText(GroupTitles.at(static_cast<std::size_t>(entry.Group))),
                              .TitleColor = GroupTitleColor,
                              .Entries = {}});
        }
        groups.back().Entries.push_back(QVariant::fromValue(
            RankingEntry{.Label = LabelText(entry.Label), .Kind = static_cast<int>(entry.Kind)}));
    }
    _groups.Reset(std::move(groups));
}

void PanelRankingList::SelectWeek(int week)
{
    // Any number but last week's counts as this week.
    SetWeekType(week == static_cast<int>(domain::RankingWeekType::PreviousWeek) ? week : 0);
}

void PanelRankingList::OpenRankingBoard(int kind)
{
    const auto entry =
        std::ranges::find(Menu, kind, [](const Entry& item) { return static_cast<int>(item.Kind); });
    // A kind that the menu does not have opens nothing.
    if (entry == Menu.end()) {
        return;
    }
    // The texts are looked up at the tap and travel as finished strings, so the board needs no
    // keys of its own.
    Forget(Panels().OpenAsync(
        RankingBoardParam{.TitleText = LabelText(GroupTitles.at(static_cast<std::size_t>(entry->Group))),
                          .TitleColor = GroupTitleColor,
                          .TypeName = LabelText(entry->Label),
                          .RankingType = entry->Kind,
                          .RankingWeekType = WeekType() == 1 ? domain::RankingWeekType::PreviousWeek
                                                             : domain::RankingWeekType::CurrentWeek},
        Transitions::SlideUp, PanelOpenOption::Replace));
}

void PanelRankingList::Back()
{
    Forget(_rankingRepository->Clear());
    Forget(Panels().BackAsync(QString(Transitions::SlideOut), true));
}

} // namespace kemu::ui
