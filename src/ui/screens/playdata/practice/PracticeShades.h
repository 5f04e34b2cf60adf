#pragma once

#include "domain/analysis/PracticeAnalyses.h"

#include <QColor>

#include <vector>

/// How the practice analyses pick the shade of each cell, row and board segment.
namespace kemu::ui::PracticeShades {

/// A cell or row without data: 34 of 255 in each channel, opaque.
QColor NoData();
/// An uncoloured board segment.
QColor Transparent();

/// The text colour that reads on the background at 4.5:1: black on a bright shade, white on a dark one, and
/// the primary text colour on a clear one.
QColor InkOn(const QColor& background);

/// What lies under a highlighted text: nothing where the highlight reads on the background at 4.5:1, else a
/// band of the page's dark or light, whichever the highlight reads on, so that the text keeps its colour.
QColor ChipUnder(const QColor& highlight, const QColor& background);

/// Highest rate first; equal rates keep their order.
domain::SegmentRates ByRate(domain::SegmentRates rates);

/// The rate with one decimal, halves away from zero: what a row shows and is shaded by.
double RoundedRate(double rate);

/// The rates other than 0, at most `rows`; `rows` when that is below three.
int NonZeroShadeCount(const domain::SegmentRates& rates, int rows);

/// The largest rank; `fallback` when it is below three. A rank equal to the count lies beyond the last shade.
int LargestRankShadeCount(const std::vector<int>& ranks, int fallback);

/// The different rates; `rows` when they are fewer than three.
int DistinctRateShadeCount(const domain::SegmentRates& listed, int rows);

/// Down a list ordered by rate: 0 for the first row, and one more at each row whose rounded rate differs
/// from the row above.
std::vector<int> RoundedRateShades(const domain::SegmentRates& listed);

} // namespace kemu::ui::PracticeShades
