#pragma once
// Label steps for the chart's value axes. A step is the smallest of minStep, and of the
// values 1, 2, 5 times a power of ten above it, whose labels fit along the axis side by side
// without overlapping. A span too narrow for two labels at minStep (a deep zoom) gets the
// largest finer step of that kind that shows two, when they fit.

#include <QString>
#include <functional>

namespace chart {

// The graph's axes, alike on the screen and in reports: the force axis fixed at 0 to 262.5 N,
// the smallest label steps of both axes, and the minor ticks between two labels.
inline constexpr double ForceAxisMin = 0.0;
inline constexpr double ForceAxisMax = 262.5;
inline constexpr double ForceMinLabelStep = 10.0;
inline constexpr double TimeMinLabelStep = 0.1;
inline constexpr int MinorTicks = 4;

// Labels stand at the multiples of the step inside [lo, hi].
int LabelCount(double lo, double hi, double step);

// Digits after the decimal point that labels of this step need (0 or more).
int LabelDecimals(double step);
// The label text: that many decimals, the default locale's separators (as the table's figures).
QString FormatLabel(double value, double step);

// The smallest step ChooseLabelStep can give for [lo, hi]: its labels are the widest.
double FinestLabelStep(double lo, double hi, double minStep);

// `extent(step)` gives the room one label of that step takes along the axis (its width on
// a horizontal axis, its height on a vertical one, spacing included). When no step fits, the
// first step that leaves a single label is taken.
double ChooseLabelStep(double lo, double hi, double minStep, double axisLength,
                       const std::function<double(double step)>& extent);

} // namespace chart
