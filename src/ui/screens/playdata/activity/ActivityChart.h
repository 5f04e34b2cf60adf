#pragma once

#include "domain/rank/Stats.h"
#include "ui/kit/theme/Palette.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/navigation/viewmodel/ViewModel.h"

#include <QColor>
#include <QPointF>

#include <vector>

namespace kemu::ui {

/// One game of the day, as a bar from the borderline.
struct ChartBarRow
{
    Q_GADGET
    Q_PROPERTY(int barId MEMBER Id)
    Q_PROPERTY(QString label MEMBER Label)
    Q_PROPERTY(qreal barHeight MEMBER Height)
    Q_PROPERTY(bool isUp MEMBER IsUp)
    Q_PROPERTY(QColor color MEMBER Color)

public:
    /// From 1, in the order of the games.
    int Id = 0;
    /// Counts down: the first game has the highest number.
    QString Label;
    qreal Height = 0;
    /// At or above the borderline.
    bool IsUp = true;
    QColor Color;
};

/// Today's games as bars around the player's borderline, the value of the previous day: games at or
/// above it rise, those below it hang, and the farthest of each side has the full height. A tapped bar
/// shows its game's value. `ActivityChartView` draws it.
class ActivityChart : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(kemu::ui::RowModelBase* bars READ Bars CONSTANT FINAL)
    Q_PROPERTY(qreal maxHeight READ MaxHeight CONSTANT FINAL)
    KEMU_PROPERTY(QString, dayTime, DayTime)
    KEMU_PROPERTY(QString, average, Average)
    /// The bar whose value is on show, from 0; -1 when the pop-up is hidden.
    KEMU_PROPERTY(int, shownBar, ShownBar)
    KEMU_PROPERTY(QString, shownValue, ShownValue)

public:
    /// The height of the farthest game of each side.
    static constexpr float FullHeight = 65;
    /// A game on the borderline, or the only one on its side at no distance, still shows and can be tapped.
    static constexpr float MinimumHeight = 3;
    /// How far the bars may scroll before an open pop-up hides.
    static constexpr qreal ScrollDistance = 10;

    ActivityChart() { _shownBar = -1; }

    void Bind01(std::vector<double> values, double pprBorderline, double ppdBorderline,
                domain::StatsType scale);
    void BindCR(std::vector<double> values, double mpr80Borderline, double mpr100Borderline,
                domain::StatsType scale);
    /// As when the chart is hidden: no bars and no pop-up.
    void ClearAllBar();
    /// Nothing of a day: no bars, no pop-up, no date and no borderline.
    void Clear();

    /// The bar's height for value `v` with the borderline `b` and the farthest value of its side `e`.
    static float BarHeight(double v, double b, double e, float maxHeight = FullHeight);

    /// Shows the value of the bar, from 0.
    Q_INVOKABLE void ItemClick(int index);
    Q_INVOKABLE void HidePop() { SetShownBar(-1); }
    /// Where the bars have scrolled to; the first call sets the reference.
    Q_INVOKABLE void ScrolledTo(QPointF position);

    RowModelBase* Bars() const { return _bars.get(); }
    const std::vector<ChartBarRow>& BarRows() const { return _bars->Rows(); }
    static qreal MaxHeight() { return FullHeight; }
    const std::vector<double>& ResultList() const { return _resultList; }

private:
    void Bind(std::vector<double> values, double borderline, Palette::Entry color);

    std::shared_ptr<RowModel<ChartBarRow>> _bars = std::make_shared<RowModel<ChartBarRow>>();
    std::vector<double> _resultList;
    std::optional<QPointF> _reference;
};

} // namespace kemu::ui
