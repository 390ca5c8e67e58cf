#include "plot/AxisSteps.h"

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
};

TNiceStep FirstStepNotBelow(double minStep) {
    TNiceStep step{1, static_cast<int>(std::floor(std::log10(minStep))) - 1};
    while (step.Value() < minStep * (1 - 1e-9))
        step.Next();
    return step;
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
    return QString::number(value, 'f', decimals);
}

double ChooseLabelStep(double lo, double hi, double minStep, double axisLength,
                       const std::function<double(double step)>& extent) {
    if (!(minStep > 0) || !std::isfinite(minStep))
        return minStep;
    TNiceStep step = FirstStepNotBelow(minStep);
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo))
        return step.Value();
    // 1, 2, 5 per decade: a few hundred steps reach any finite range.
    for (int guard = 0; guard < 1000; ++guard) {
        const double value = step.Value();
        const int count = LabelCount(lo, hi, value);
        if (count <= 1 || count * extent(value) <= axisLength)
            return value; // one label always fits
        step.Next();
    }
    return step.Value();
}

} // namespace chart
