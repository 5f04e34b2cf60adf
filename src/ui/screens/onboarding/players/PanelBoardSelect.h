#pragma once

#include "ui/components/params/BoardSelectParam.h"
#include "ui/navigation/Panel.h"

namespace kemu::ui {

/// The first step of a player's registration: the size of the board.
class PanelBoardSelect : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool is155 READ Is155 NOTIFY boardSizeChanged FINAL)
    Q_PROPERTY(bool is132 READ Is132 NOTIFY boardSizeChanged FINAL)
    KEMU_PROPERTY(bool, isShowBack, IsShowBack)
    KEMU_PROPERTY(bool, isCreate155Player, IsCreate155Player)
    KEMU_PROPERTY(bool, isCreate132Player, IsCreate132Player)

public:
    using Param = BoardSelectParam;
    static constexpr auto PanelName = Param::PanelName;

    bool Is155() const { return _boardSize == domain::BoardSize::Inch155; }
    bool Is132() const { return _boardSize == domain::BoardSize::Inch132; }

    Q_INVOKABLE void Select155() { SetBoardSize(domain::BoardSize::Inch155); }
    Q_INVOKABLE void Select132() { SetBoardSize(domain::BoardSize::Inch132); }
    /// Also with a preselected size that has no room left: refusing that is up to the server.
    Q_INVOKABLE void Go2NextStep() const;
    Q_INVOKABLE static void Back();

signals:
    void boardSizeChanged();

protected:
    void OnOpen(const PanelParam& param) override;

private:
    void SetBoardSize(domain::BoardSize size);

    domain::UserPtr _user;
    domain::BoardSize _boardSize = domain::BoardSize::Inch155;
};

} // namespace kemu::ui
