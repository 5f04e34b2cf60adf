#pragma once

#include "ui/components/display/FadeColors.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/screens/playdata/analysis01/Analysis01Params.h"
#include "ui/screens/playdata/board/Boards.h"

#include <optional>

namespace kemu::ui {

/// A row of the finish-rate list.
struct ZeroOneFinishRateRow
{
    Q_GADGET
    Q_PROPERTY(QString targetSegmentName MEMBER TargetSegmentName)
    Q_PROPERTY(QString chanceCount MEMBER ChanceCount)
    Q_PROPERTY(QString successCount MEMBER SuccessCount)
    Q_PROPERTY(QString successRate MEMBER SuccessRate)
    /// Transparent for a segment without a success, which the board leaves uncoloured too.
    Q_PROPERTY(QColor color MEMBER Color)

public:
    QString TargetSegmentName;
    QString ChanceCount;
    QString SuccessCount;
    QString SuccessRate;
    QColor Color;

    bool operator==(const ZeroOneFinishRateRow&) const = default;
};

/// The check-out attempts of the latest 30 double-out games: the totals, then each double tried, the
/// successful ones shaded on the board.
class PanelAnalysis01FinishRate : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::Boards* boards READ BoardsShown CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::RowModelBase* rows READ Rows CONSTANT FINAL)
    KEMU_PROPERTY(QString, checkOutTryCount, CheckOutTryCount)
    KEMU_PROPERTY(QString, checkOutSuccessCount, CheckOutSuccessCount)
    KEMU_PROPERTY(QString, checkOutSuccessRate, CheckOutSuccessRate)

public:
    using Param = PanelAnalysis01FinishRateParam;
    static constexpr auto PanelName = Param::PanelName;
    static constexpr int FadeMaxCount = 20;

    Boards* BoardsShown() const { return _boards.get(); }
    RowModelBase* Rows() { return &_rows; }

    Q_INVOKABLE void Back();

    void Bind(const std::vector<domain::CheckOutTryCountSegment>& entries);
    const std::vector<ZeroOneFinishRateRow>& RowList() const { return _rows.Rows(); }

signals:
    void scrolledToTop();

protected:
    void OnOpen(const PanelParam& param) override;

private:
    std::shared_ptr<Boards> _boards = MakeViewModel<Boards>();
    RowModel<ZeroOneFinishRateRow> _rows;
    std::optional<FadeColors> _fadeColors;
};

} // namespace kemu::ui
