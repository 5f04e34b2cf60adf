/*
 * Scales figures to percentages or narrows them to float, and throws one shared `JsonReadError`
 * when the result cannot be held. The percentage overloads all end in the double `Finite`.
 */
#include "requests/mappers/Figures.h"

#include "graphql/Read.h"
#include "platform/Text.h"

#include <cmath>
#include <limits>

namespace kemu::requests {

namespace {

[[noreturn]] void RefuseFigure()
{
    throw graphql::JsonReadError(u"a figure that the app can hold on its own scale"_s);
}

} // namespace

double Percent(double fraction)
{
    return Finite(fraction * 100);
}

std::optional<double> Percent(std::optional<double> fraction)
{
    return fraction ? std::optional(Percent(*fraction)) : std::nullopt;
}

std::vector<double> Percents(std::vector<double> fractions)
{
    for (double& value : fractions)
        value = Percent(value);
    return fractions;
}

float Single(double value)
{
    // The negated `<=` also refuses NaN, which fails every comparison. It must precede the cast,
    // since narrowing a finite double beyond float's range is undefined.
    if (!(std::abs(value) <= static_cast<double>(std::numeric_limits<float>::max())))
        RefuseFigure();
    return static_cast<float>(value);
}

double Finite(double value)
{
    if (!std::isfinite(value))
        RefuseFigure();
    return value;
}

float Finite(float value)
{
    if (!std::isfinite(value))
        RefuseFigure();
    return value;
}

} // namespace kemu::requests
