#pragma once

#include "ui/navigation/Panel.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/playdata/calendar/CalendarScrollerController.h"
#include "ui/screens/playdata/calendar/PanelCalendarParam.h"

namespace kemu::ui {

/// The current player's days as a list of months: 01 and Cricket days are marked by how the games went
/// against the previous day's figure, overall days show their rating. Pulling at the top adds a year.
class PanelCalendar : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::CalendarScrollerController* list READ List CONSTANT FINAL)
    /// The tapped day's detail, while `detailShown`.
    KEMU_PROPERTY(bool, detailShown, DetailShown)
    KEMU_PROPERTY(QPointF, detailPosition, DetailPosition)
    KEMU_PROPERTY(QString, detailDay, DetailDay)
    KEMU_PROPERTY(QString, detailBorderline, DetailBorderline)
    KEMU_PROPERTY(QString, detailUpCount, DetailUpCount)
    KEMU_PROPERTY(QString, detailDownCount, DetailDownCount)

public:
    using Param = PanelCalendarParam;
    static constexpr auto PanelName = Param::PanelName;
    static constexpr auto SlideUpAnimationName = Transitions::SlideUp;
    static constexpr auto SlideDownAnimationName = Transitions::SlideDown;
    /// How far the detail lies beside its day: to the right early in the week, to the left late in it.
    static constexpr qreal DetailOffset = 105;

    /// Where the detail of a day goes, from the top centre of its cell.
    static QPointF DetailPosition(const DateTime& day, QPointF cell);

    Q_INVOKABLE void Back() const;
    /// A press anywhere closes the detail.
    Q_INVOKABLE void HideDetail() { SetDetailShown(false); }

    CalendarScrollerController* List() const { return _list.get(); }
    domain::CalendarType Type() const { return _calendarType; }

protected:
    void OnCreated() override;
    void OnOpen(const PanelParam& param) override;
    void OnShown() override;

private:
    void InitializeCalendar();
    void OnLoadLast12Months();
    void DayClick(const domain::DailyActivity& day, QPointF position);

    std::shared_ptr<CalendarScrollerController> _list = MakeViewModel<CalendarScrollerController>();
    domain::CalendarType _calendarType = domain::CalendarType::ZeroOne;
    /// Whose months are listed, and on which scale.
    std::optional<int> _playerId;
    domain::StatsType _scale = domain::StatsType::Use80;
    bool _isOpened = false;
};

} // namespace kemu::ui
