#include "plot/AxisSteps.h"

#include "toolkit/Toolkit.h"

#include <cmath>
#include <limits>

namespace chart {

namespace {

// A step as mantissa (1, 2 or 5) times ten to an integer power, so stepping up never drifts.
struct TNiceStep {
    int Mantissa = 1;
    int Exponent = 0;
    double Value() const { return Mantissa * std::pow(10.0, Exponent); }
    void Next() {
        if (Mantissa == 1)
            Mantissa = 2;
        else if (Mantissa == 2)
            Mantissa = 5;
        else {
            Mantissa = 1;
            ++Exponent;
        }
    }
    void Previous() {
        if (Mantissa == 5)
            Mantissa = 2;
        else if (Mantissa == 2)
            Mantissa = 1;
        else {
            Mantissa = 5;
            --Exponent;
        }
    }
};

TNiceStep FirstStepNotBelow(double minStep) {
    TNiceStep step{1, static_cast<int>(std::floor(std::log10(minStep))) - 1};
    while (step.Value() < minStep * (1 - 1e-9))
        step.Next();
    return step;
}

// The largest step at or below `from` that puts at least two labels into [lo, hi] (a positive,
// finite span), so a deep zoom keeps its scale.
TNiceStep StepForTwoLabels(TNiceStep from, double lo, double hi) {
    for (int guard = 0; guard < 1000 && LabelCount(lo, hi, from.Value()) < 2; ++guard)
        from.Previous();
    return from;
}

bool SpanUsable(double lo, double hi) {
    return std::isfinite(lo) && std::isfinite(hi) && hi > lo;
}

} // namespace

int LabelCount(double lo, double hi, double step) {
    if (!(step > 0) || !(hi >= lo))
        return 0;
    const double first = std::ceil(lo / step - 1e-9);
    const double last = std::floor(hi / step + 1e-9);
    if (last < first)
        return 0;
    return last - first >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                           : static_cast<int>(last - first) + 1;
}

int LabelDecimals(double step) {
    if (!(step > 0) || step >= 1 - 1e-9)
        return 0;
    return static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
}

QString FormatLabel(double value, double step) {
    const int decimals = LabelDecimals(step);
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0; // no "-0.0"
    // As the table writes its figures: the locale's separators, rounded half away from zero.
    return toolkit::FloatToStrF(value, toolkit::TFloatFormat::ffNumber, 15, decimals);
}

double FinestLabelStep(double lo, double hi, double minStep) {
    if (!(minStep > 0) || !std::isfinite(minStep))
        return minStep;
    const TNiceStep step = FirstStepNotBelow(minStep);
    return SpanUsable(lo, hi) ? StepForTwoLabels(step, lo, hi).Value() : step.Value();
}

double ChooseLabelStep(double lo, double hi, double minStep, double axisLength,
                       const std::function<double(double step)>& extent) {
    if (!(minStep > 0) || !std::isfinite(minStep))
        return minStep;
    TNiceStep step = FirstStepNotBelow(minStep);
    if (!SpanUsable(lo, hi))
        return step.Value();
    // 1, 2, 5 per decade: a few hundred steps reach any finite range.
    const auto fits = [&](double value) {
        const int count = LabelCount(lo, hi, value);
        return count <= 1 || count * extent(value) <= axisLength; // one label always fits
    };
    for (int guard = 0; guard < 1000 && !fits(step.Value()); ++guard)
        step.Next();
    if (LabelCount(lo, hi, step.Value()) >= 2)
        return step.Value();
    // A span narrower than the smallest step: finer steps, as far as two labels need and fit.
    const double finer = StepForTwoLabels(step, lo, hi).Value();
    return LabelCount(lo, hi, finer) >= 2 && fits(finer) ? finer : step.Value();
}

} // namespace chart
