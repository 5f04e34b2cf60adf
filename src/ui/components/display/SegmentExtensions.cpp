#include "ui/components/display/SegmentExtensions.h"

#include "platform/Exception.h"
#include "platform/Text.h"

#include <array>

namespace kemu::ui {
namespace {

using domain::Segment;

/// "%1" stands for the board number.
struct Ring
{
    bool (Segment::*Contains)() const = nullptr;
    const char* Name = nullptr;
    const char* ShortName = nullptr;
    const char* NameOfEitherSingle = nullptr;
};

/// The first match counts: the inner bull is also a double, and the outer bull an outer single.
constexpr std::array Rings{
    Ring{&Segment::IsDBull, "Inner BULL", "DB", "InBull"},
    Ring{&Segment::IsSBull, "Outer BULL", "SB", "OuterBull"},
    Ring{&Segment::IsTriple, "Triple %1", "T%1", "Triple %1"},
    Ring{&Segment::IsDouble, "Double %1", "D%1", "Double %1"},
    Ring{&Segment::IsOuter, "Outer Single %1", "SO%1", "Single %1"},
    Ring{&Segment::IsIn, "Inner Single %1", "SI%1", "Single %1"},
};

std::optional<QString> NameIn(const char* Ring::* column, const Segment& segment)
{
    for (const Ring& ring : Rings) {
        if ((segment.*ring.Contains)()) {
            return QString::fromLatin1(ring.*column).replace("%1"_L1, QString::number(segment.PositionCode));
        }
    }
    return std::nullopt;
}

} // namespace

QString SegmentExtension::DisplayName(const Segment& segment)
{
    return NameIn(&Ring::Name, segment).value_or(QString());
}

QString SegmentExtension::ShortDisplayName(const Segment& segment)
{
    return NameIn(&Ring::ShortName, segment).value_or(u"--"_s);
}

QString SegmentExtensions::SegmentNameWithoutConsiderInnerOrOuter(const Segment& segment)
{
    const auto name = NameIn(&Ring::NameOfEitherSingle, segment);
    // A dart outside the board counts as outer, but is no single.
    if (!name || segment == Segment::Out()) {
        throw NotSupported("SegmentNameWithoutConsiderInnerOrOuter is not support "_L1 + segment.ToString());
    }
    return *name;
}

} // namespace kemu::ui
