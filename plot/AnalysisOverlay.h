#pragma once
// The analysis of a test as marks on its graph: each application shaded with its onset, peak
// and plateau, and the profile's force limits as lines; and the force axis widened so that a
// limit above the fixed scale is seen.

#include "analysis/Texts.h"
#include "plot/Graph.h"

#include <vector>

namespace chart {

// x holds the graph's x of each sample (time, or the sample number without a time axis).
// Applications and limits only; the cursors are the chart's.
// Forces (peaks, plateaus, limit lines) in the graph's display unit; the limits' texts stay as
// the profile writes them.
TGraphOverlay AnalysisOverlay(const std::vector<double>& x, const analysis::TAnalysis& analysis,
                              TForceUnit unit = TForceUnit::Newton);
// The same with the x of a test's samples read in place.
TGraphOverlay AnalysisOverlay(const TSampleLine& line, const analysis::TAnalysis& analysis,
                              TForceUnit unit = TForceUnit::Newton);

// The force limits of a profile's rules, one line per distinct force: "peak ≤ 500 N".
std::vector<TGraphLimit> LimitLines(const analysis::TProfile& profile, TForceUnit unit = TForceUnit::Newton);

// A view whose force range ends below a limit reaches up (or down) to it with room for its
// label: the end goes an eighth of the range beyond the limit, rounded out to 10 N.
void WidenForLimits(TGraphRange& view, const std::vector<TGraphLimit>& limits);

} // namespace chart
