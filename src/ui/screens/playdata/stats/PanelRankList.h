#pragma once

#include "domain/rank/RankTable.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/RowModel.h"

#include <QColor>

namespace kemu::ui {

/// One rating level of a rank table.
struct RankListRow
{
    Q_GADGET
    Q_PROPERTY(QString rankName MEMBER RankName)
    Q_PROPERTY(QColor rankColor MEMBER RankColor)
    Q_PROPERTY(QString ratingValue MEMBER Rating)
    Q_PROPERTY(QString zeroOneAverage MEMBER ZeroOneAverage)
    Q_PROPERTY(QString cricketAverage MEMBER CricketAverage)

public:
    QString RankName;
    QColor RankColor;
    QString Rating;
    /// "min-max"; the top row, which has no limit, "min-".
    QString ZeroOneAverage;
    QString CricketAverage;
};

/// The rank tables of both scales. It always opens on the 80 table.
class PanelRankList : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::RowModelBase* rows READ Rows CONSTANT FINAL)
    KEMU_PROPERTY(bool, is100, Is100)
    /// The table's height: 35 points a row.
    KEMU_PROPERTY(qreal, tableHeight, TableHeight)

public:
    static constexpr auto PanelName = "PanelRankList"_L1;
    static constexpr qreal Table80Height = 700;
    static constexpr qreal Table100Height = 1050;

    /// "{min}-{max}" with two decimals each; the top row's open end as "{min}-".
    static QString RangeText(FloatRange range);

    Q_INVOKABLE static void Back();
    Q_INVOKABLE void Change80Stats();
    Q_INVOKABLE void Change100Stats();

    RowModelBase* Rows() const { return _rows.get(); }

protected:
    void OnOpen(const PanelParam& param) override;

private:
    void Show(const domain::RankTable& table);

    std::shared_ptr<RowModel<RankListRow>> _rows = std::make_shared<RowModel<RankListRow>>();
};

} // namespace kemu::ui
