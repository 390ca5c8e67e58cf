/*
 * Holds points either in the X and Y vectors or as a shared record in Samples, and Count, XValue
 * and YValue read whichever one is in use. Every change ends in Changed. Inside a
 * BeginUpdate/EndUpdate bracket, Changed only sets Dirty, so OnChanged fires once at the outermost
 * EndUpdate. Both Assign overloads clear and refill inside such a bracket.
 */
#include "widgets/LineSeries.h"

#include <cmath>

void TLineSeries::BeginUpdate() {
    ++UpdateDepth;
}

void TLineSeries::EndUpdate() {
    if (UpdateDepth == 0)
        return; // an unpaired EndUpdate must not wrap the counter
    if (--UpdateDepth == 0 && Dirty) {
        Dirty = false;
        if (OnChanged)
            OnChanged();
    }
}

void TLineSeries::Clear() {
    // Give the memory back: a short test shown after a long one must not keep its room.
    std::vector<double>().swap(X);
    std::vector<double>().swap(Y);
    Samples = {};
    Ascending = true;
    Changed();
}

void TLineSeries::AddXY(double x, double y) {
    // Once false, Ascending stays false until Clear: x values 0, 1, 0.5 turn it off at the third
    // point.
    if (!std::isfinite(x) || (!X.empty() && Ascending && x < X.back()))
        Ascending = false;
    // Adding a point drops any record, so reads return to the vectors.
    Samples = {};
    X.push_back(x);
    Y.push_back(y);
    Changed();
}

void TLineSeries::Reserve(size_t count) {
    X.reserve(count);
    Y.reserve(count);
}

void TLineSeries::Changed() {
    if (UpdateDepth > 0) {
        Dirty = true;
        return;
    }
    if (OnChanged)
        OnChanged();
}

void TLineSeries::Assign(const TForceSeries& series) {
    BeginUpdate();
    Clear();
    XValuesName = series.TimeName;
    YValuesName = series.ForceName;
    YUnit = series.Unit;
    const size_t count = series.Count();
    Reserve(count);
    for (size_t i = 0; i < count; ++i)
        AddXY(series.Time[i], series.Force[i]);
    EndUpdate();
}

void TLineSeries::Assign(std::shared_ptr<const TTarvixData> record, TForceUnit unit) {
    BeginUpdate();
    Clear();
    if (record) {
        XValuesName = TimeHeadingOf(*record);
        YValuesName = forceunit::ForceHeading(unit);
        YUnit = unit;
        Samples = {std::move(record), unit};
    }
    EndUpdate();
}
