#pragma once

#include "ui/kit/theme/Palette.h"
#include "ui/navigation/Panel.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/screens/playdata/analysis01/Analysis01Params.h"
#include "ui/screens/playdata/board/Boards.h"

#include <QColor>

namespace kemu::ui {

/// A row of the hit-rate list, in the colour of its segment on the board.
struct ZeroOneHitRateRow
{
    Q_GADGET
    Q_PROPERTY(QString label MEMBER Label)
    Q_PROPERTY(QString rate MEMBER Rate)
    Q_PROPERTY(QColor background MEMBER Background)
    Q_PROPERTY(QColor textColor MEMBER TextColor)
    Q_PROPERTY(QColor chip MEMBER Chip)

public:
    QString Label;
    QString Rate;
    QColor Background;
    QColor TextColor;
    /// A band under the texts where their colour does not read on the shade; clear elsewhere.
    QColor Chip;

    bool operator==(const ZeroOneHitRateRow&) const = default;
};

/// The segments that the player hit most in the latest 30 games, highest first, coloured alike in the list
/// and on the board.
class PanelAnalysis01HitRate : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::Boards* boards READ BoardsShown CONSTANT FINAL)
    Q_PROPERTY(kemu::ui::RowModelBase* rows READ Rows CONSTANT FINAL)

public:
    using Param = PanelAnalysis01HitRateParam;
    static constexpr auto PanelName = Param::PanelName;
    /// The entries considered.
    static constexpr int HighestHitTarget = 22;
    /// The texts of the bull rows.
    static constexpr QColor BullTextColor = Palette::Color(Palette::Entry::CountUpHighlightColor);

    Boards* BoardsShown() const { return _boards.get(); }
    RowModelBase* Rows() { return &_rows; }

    Q_INVOKABLE void Back();

    /// Rows and board from the first `HighestHitTarget` entries; those without a hit are left out.
    void Bind(const std::vector<domain::HitRatePerSegment>& entries);
    const std::vector<ZeroOneHitRateRow>& RowList() const { return _rows.Rows(); }

signals:
    void scrolledToTop();

protected:
    void OnOpen(const PanelParam& param) override;

private:
    std::shared_ptr<Boards> _boards = MakeViewModel<Boards>();
    RowModel<ZeroOneHitRateRow> _rows;
};

} // namespace kemu::ui
