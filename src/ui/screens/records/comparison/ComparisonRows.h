#pragma once

#include <QString>

#include <optional>

namespace kemu::ui {

enum class ComparisonValueType
{
    Number = 0,
    Percentage = 1,
    Times = 2,
};

/// One row of the comparison: both values and two bars that fill in proportion to a maximum.
struct ComparisonRow
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER Title CONSTANT FINAL)
    Q_PROPERTY(QString leftValue MEMBER LeftValue CONSTANT FINAL)
    Q_PROPERTY(QString rightValue MEMBER RightValue CONSTANT FINAL)
    Q_PROPERTY(double leftRatio MEMBER LeftRatio CONSTANT FINAL)
    Q_PROPERTY(double rightRatio MEMBER RightRatio CONSTANT FINAL)
    Q_PROPERTY(bool isLeftWinColor MEMBER IsLeftWinColor CONSTANT FINAL)
    Q_PROPERTY(bool isRightWinColor MEMBER IsRightWinColor CONSTANT FINAL)

public:
    /// Seconds for a bar to fill to its ratio.
    static constexpr double SecondsPerFullBar = 5;

    /// Without a maximum, or with one of 0 or less, both bars stay empty.
    static ComparisonRow SetValue(QString title, std::optional<double> maxValue,
                                  std::optional<double> leftValue, std::optional<double> rightValue,
                                  ComparisonValueType type, int decimalPlaces);

    QString Title;
    QString LeftValue;
    QString RightValue;
    /// 0 for an empty bar; above 1 fills the bar after a longer animation.
    double LeftRatio = 0;
    double RightRatio = 0;
    bool IsLeftWinColor = true;
    bool IsRightWinColor = true;
};

} // namespace kemu::ui
