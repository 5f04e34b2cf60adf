#pragma once

#include <QObject>
#include <QString>

namespace kemu::ui {

/// A measure of the Cricket analysis, or a target's value, under its name.
struct CricketFigure
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER Label CONSTANT)
    Q_PROPERTY(QString figure MEMBER Value CONSTANT)
    Q_PROPERTY(int help MEMBER HelpIndex CONSTANT)

public:
    QString Label;
    QString Value;
    /// The help that explains it, as `PanelAnalysisCricket::Help` counts them; -1 for none.
    int HelpIndex = -1;

    bool operator==(const CricketFigure&) const = default;
};

} // namespace kemu::ui
