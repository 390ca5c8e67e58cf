#include "analysis/Applications.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace analysis {

namespace {

// Neumaier's compensated sum: spans of a million samples stay exact to the last bits.
class TSum {
public:
    void Add(double v) {
        const double t = Sum_ + v;
        Carry_ += std::abs(Sum_) >= std::abs(v) ? (Sum_ - t) + v : (v - t) + Sum_;
        Sum_ = t;
    }
    double Value() const { return Sum_ + Carry_; }

private:
    double Sum_ = 0, Carry_ = 0;
};

// The forces of a test read in place through the record's own conversion: no copy of a
// million doubles to allocate, fault in and fill.
struct TForces {
    const int16_t* Tenths;
    explicit TForces(const TTarvixData& record) : Tenths(record.Samples.data()) {}
    double operator[](qint64 i) const { return TTarvixData::Newtons(Tenths[i]); }
};

// Where the straight line from sample i-1 to sample i passes level, in samples.
template <class TX> double CrossingAt(const TX& x, qint64 i, double level) {
    const double a = x[i - 1], b = x[i];
    const double part = b != a ? std::clamp((level - a) / (b - a), 0.0, 1.0) : 1.0;
    return static_cast<double>(i - 1) + part;
}

// The first point from the application's start (start, in samples) at which its rise to the
// peak reaches level: a level the force already held at the start counts from the start.
// Absent when the peak stays below level.
template <class TX>
std::optional<double> RiseTo(const TX& x, qint64 first, qint64 peak, double start, double level) {
    qint64 k = first;
    while (k <= peak && x[k] < level)
        ++k;
    if (k > peak)
        return std::nullopt;
    return k > 0 ? std::max(CrossingAt(x, k, level), start) : 0.0;
}

// True when every value in [lo, hi] lies within ±band of one force of the same sign.
bool WithinBand(double lo, double hi, double band) {
    if (lo > 0)
        return hi * (1 - band) <= lo * (1 + band);
    if (hi < 0)
        return -lo * (1 - band) <= -hi * (1 + band);
    return lo == 0 && hi == 0;
}

// The longest run of [first, last] that fits the band (the earliest on ties), as [begin, count).
// The condition holds for every part of a run that holds it, so one sweep that grows the run at
// its end and shrinks it at its start while it does not fit finds it. The run's minimum and
// maximum come from a queue of two stacks: the back part [split, k] keeps a running min and max,
// the front part [begin, split) holds its suffix minima and maxima, rebuilt from the back part
// when the front runs empty. Every sample is rebuilt once: linear time without the mispredicted
// branches of a monotonic queue on noisy forces.
// The search compares the 16-bit samples (a larger one is a larger force) and converts only
// the run's extremes to newtons for the band.
std::pair<qint64, qint64> LongestPlateau(const int16_t* x, qint64 first, qint64 last, double band) {
    const auto count = size_t(last - first + 1);
    const auto front = std::make_unique_for_overwrite<int16_t[]>(2 * count);
    const int16_t* v = x + first;
    int16_t* fMin = front.get() - first; // indexed by sample
    int16_t* fMax = front.get() + count - first;
    constexpr int16_t inf = std::numeric_limits<int16_t>::max(), negInf = std::numeric_limits<int16_t>::min();
    int16_t backMin = inf, backMax = negInf;
    qint64 begin = first, split = first, bestBegin = first, bestCount = 0;
    // The band's verdict on the extremes last asked about: they change far less often than
    // the samples come, and the verdict costs two divisions.
    int16_t askedLo = 1, askedHi = 0; // no run has these
    bool fits = false;
    const auto within = [&](int16_t lo, int16_t hi) {
        if (lo != askedLo || hi != askedHi) {
            askedLo = lo;
            askedHi = hi;
            fits = WithinBand(TTarvixData::Newtons(lo), TTarvixData::Newtons(hi), band);
        }
        return fits;
    };
    for (qint64 k = first; k <= last; ++k) {
        backMin = std::min(backMin, v[k - first]);
        backMax = std::max(backMax, v[k - first]);
        for (;;) {
            if (begin == split) { // the front is empty: the back part becomes the front
                int16_t lo = inf, hi = negInf;
                for (qint64 i = k; i >= begin; --i) {
                    lo = std::min(lo, x[i]);
                    hi = std::max(hi, x[i]);
                    fMin[i] = lo;
                    fMax[i] = hi;
                }
                split = k + 1;
                backMin = inf;
                backMax = negInf;
            }
            if (begin == k || within(std::min(fMin[begin], backMin), std::max(fMax[begin], backMax)))
                break; // one sample is a run of its own whatever the band
            ++begin;
        }
        if (k - begin + 1 > bestCount) {
            bestCount = k - begin + 1;
            bestBegin = begin;
        }
    }
    return {bestBegin, bestCount};
}

// The smallest number of tenths from which on `holds` is true (it must stay true above it),
// 32768 when it holds for none.
template <class THolds> int FirstTenthsWhere(const THolds& holds) {
    int lo = std::numeric_limits<int16_t>::min(), hi = std::numeric_limits<int16_t>::max() + 1;
    while (lo < hi) {
        const int middle = lo + (hi - lo) / 2;
        if (holds(int16_t(middle)))
            hi = middle;
        else
            lo = middle + 1;
    }
    return lo;
}

template <class TX> double ForceAt(const TX& x, qint64 n, double position) {
    const auto i = static_cast<qint64>(std::floor(position));
    if (i + 1 >= n)
        return x[n - 1];
    return x[i] + (position - static_cast<double>(i)) * (x[i + 1] - x[i]);
}

template <class TX>
std::optional<double> ForceAtTime(const TX& x, qint64 n, double rate, const TApplication& a, double afterS) {
    if (rate <= 0 || !a.StartS || !a.EndS || !(afterS >= 0))
        return std::nullopt;
    const double t = a.StartS->Value + afterS;
    if (t > a.EndS->Value)
        return std::nullopt;
    return ForceAt(x, n, t * rate);
}

// Least-squares slope of force over time for samples [lo, hi], and R² (absent for a flat band).
void FitRise(const TForces& x, qint64 lo, qint64 hi, double rate, TApplication& a) {
    const double count = static_cast<double>(hi - lo + 1);
    double meanX = 0;
    for (qint64 k = lo; k <= hi; ++k)
        meanX += x[k];
    meanX /= count;
    const double meanK = 0.5 * static_cast<double>(lo + hi);
    double skk = 0, skx = 0, sxx = 0;
    for (qint64 k = lo; k <= hi; ++k) {
        const double dk = static_cast<double>(k) - meanK, dx = x[k] - meanX;
        skk += dk * dk;
        skx += dk * dx;
        sxx += dx * dx;
    }
    a.RiseSlopeNPerS = skx / skk * rate;
    if (sxx > 0)
        a.RiseSlopeR2 = skx * skx / (skk * sxx);
}

void Measure(const TForces& x, qint64 n, double rate, const TApplicationSettings& s, double onset,
             double release, TApplication& a) {
    const qint64 first = a.FirstSample, last = a.LastSample;
    // One pass for the mean, the peak and the trapezoids of the impulse.
    TSum sum, area;
    qint64 peak = first;
    double peakN = x[first];
    double v = peakN;
    for (qint64 k = first; k <= last; ++k) {
        sum.Add(v);
        if (v > peakN) {
            peak = k;
            peakN = v;
        }
        if (k == last)
            break;
        const double next = x[k + 1]; // each sample converted once
        area.Add(0.5 * (v + next));
        v = next;
    }
    a.PeakSample = peak;
    a.PeakN = peakN;
    a.MeanN = sum.Value() / static_cast<double>(last - first + 1);

    const double band = std::isfinite(s.PlateauBand) ? std::max(0.0, s.PlateauBand) : 0.0;
    const auto [plateauBegin, plateauCount] = LongestPlateau(x.Tenths, first, last, band);
    TSum plateau;
    for (qint64 k = plateauBegin; k < plateauBegin + plateauCount; ++k)
        plateau.Add(x[k]);
    a.PlateauFirstSample = plateauBegin;
    a.PlateauSamples = plateauCount;
    a.PlateauMeanN = plateau.Value() / static_cast<double>(plateauCount);

    a.TimeToPeakFractionS.assign(s.TimeToPeakFractions.size(), std::nullopt);
    if (rate <= 0)
        return;
    const double dt = 1.0 / rate;
    auto timed = [dt](double samples) { return TTimed{samples * dt, dt}; };
    const double start = first > 0 ? CrossingAt(x, first, onset) : 0.0;
    const double end = a.OpenEnded ? static_cast<double>(last) : CrossingAt(x, last + 1, release);
    a.StartS = timed(start);
    a.EndS = timed(end);
    a.DurationS = timed(end - start);
    a.PeakTimeS = timed(static_cast<double>(a.PeakSample));
    a.PlateauLengthS = timed(static_cast<double>(plateauCount - 1));
    for (size_t i = 0; i < s.TimeToPeakFractions.size(); ++i)
        if (const auto at = RiseTo(x, first, a.PeakSample, start, s.TimeToPeakFractions[i] * a.PeakN))
            a.TimeToPeakFractionS[i] = timed(*at);
    if (s.ForceAtTimeS)
        a.ForceAtTimeN = ForceAtTime(x, n, rate, a, *s.ForceAtTimeS);

    // The rise: between the interpolated 10 % and 90 % crossings of the peak.
    const auto at10 = RiseTo(x, first, a.PeakSample, start, 0.1 * a.PeakN);
    const auto at90 = RiseTo(x, first, a.PeakSample, start, 0.9 * a.PeakN);
    if (a.PeakN > 0 && at10 && at90 && *at90 > *at10) {
        a.RiseRateNPerS = 0.8 * a.PeakN / ((*at90 - *at10) * dt);
        // Samples that lie on the band; a hair of tolerance keeps a crossing exactly on a sample.
        const auto lo = static_cast<qint64>(std::ceil(*at10 - 1e-9));
        const auto hi = static_cast<qint64>(std::floor(*at90 + 1e-9));
        if (hi > lo)
            FitRise(x, lo, hi, rate, a);
    }

    // The trapezoids over the samples, plus the pieces from the crossings to the first and last sample.
    if (first > 0)
        area.Add(0.5 * (onset + x[first]) * (static_cast<double>(first) - start));
    if (!a.OpenEnded)
        area.Add(0.5 * (x[last] + release) * (end - static_cast<double>(last)));
    a.ImpulseNS = area.Value() * dt;
}

} // namespace

std::vector<TApplication> FindApplications(const TTarvixData& record, const TApplicationSettings& settings) {
    std::vector<TApplication> found;
    const TForces x(record);
    const auto n = static_cast<qint64>(record.SampleCount());
    const double rate = record.SampleRate;
    const double onset = settings.OnsetN;
    const double release = std::min(
        settings.ReleaseN, settings.OnsetN); // a release above the onset would end every press at once
    auto finish = [&](qint64 first, qint64 last, bool open) {
        TApplication a;
        a.FirstSample = first;
        a.LastSample = last;
        a.OpenEnded = open;
        Measure(x, n, rate, settings, onset, release, a);
        // Without a time axis no duration can be measured: every press counts.
        if (!a.DurationS || a.DurationS->Value >= settings.MinDurationS)
            found.push_back(std::move(a));
    };
    // The scan compares the 16-bit samples with the thresholds in tenths: a sample is pressed
    // from the onset's tenths on, released below the release's.
    const int onsetTenths = FirstTenthsWhere([&](int16_t t) { return TTarvixData::Newtons(t) >= onset; });
    const int releaseTenths =
        FirstTenthsWhere([&](int16_t t) { return !(TTarvixData::Newtons(t) < release); });
    const int16_t* tenths = record.Samples.data();
    const int16_t* const end = tenths + n;
    for (const int16_t* k = tenths; k != end;) {
        const int16_t* pressed = std::find_if(k, end, [&](int16_t t) { return t >= onsetTenths; });
        if (pressed == end)
            break;
        k = std::find_if(pressed, end, [&](int16_t t) { return t < releaseTenths; });
        finish(pressed - tenths, (k - tenths) - 1, k == end);
    }
    return found;
}

std::optional<TTimed> TimeToForce(const TTarvixData& record, const TApplication& application, double forceN) {
    if (record.SampleRate == 0 || !application.StartS ||
        application.LastSample >= qint64(record.SampleCount()))
        return std::nullopt;
    const double rate = record.SampleRate;
    const auto at = RiseTo(TForces(record), application.FirstSample, application.PeakSample,
                           application.StartS->Value * rate, forceN);
    if (!at)
        return std::nullopt;
    return TTimed{*at / rate, 1.0 / rate};
}

std::optional<double> ForceAtTime(const TTarvixData& record, const TApplication& application, double afterS) {
    if (application.LastSample >= qint64(record.SampleCount()))
        return std::nullopt;
    return ForceAtTime(TForces(record), qint64(record.SampleCount()), record.SampleRate, application, afterS);
}

TSpanStatistics SpanStatistics(const TTarvixData& record, qint64 first, qint64 last) {
    TSpanStatistics s;
    const qint64 n = record.SampleCount();
    if (first > last)
        std::swap(first, last);
    first = std::max<qint64>(first, 0);
    last = std::min<qint64>(last, n - 1);
    if (first > last)
        return s;
    s.Count = last - first + 1;
    const double count = static_cast<double>(s.Count);
    // Two passes: the mean first, then the deviations from it.
    TSum sum;
    s.MinN = s.MaxN = record.Sample(uint32_t(first));
    for (qint64 k = first; k <= last; ++k) {
        const double v = record.Sample(uint32_t(k));
        sum.Add(v);
        s.MinN = std::min(s.MinN, v);
        s.MaxN = std::max(s.MaxN, v);
    }
    s.MeanN = sum.Value() / count;
    const double midK = 0.5 * static_cast<double>(first + last);
    TSum squares, products;
    for (qint64 k = first; k <= last; ++k) {
        const double d = record.Sample(uint32_t(k)) - s.MeanN;
        squares.Add(d * d);
        products.Add((static_cast<double>(k) - midK) * d);
    }
    const double variance = std::max(0.0, squares.Value() / count);
    s.StdDevN = std::sqrt(variance);
    s.RmsN = std::sqrt(variance + s.MeanN * s.MeanN);
    if (record.SampleRate == 0)
        return s;
    const double rate = record.SampleRate;
    // Trapezoids: every sample counts whole except the two ends, which count half.
    s.ImpulseNS =
        (sum.Value() - 0.5 * (record.Sample(uint32_t(first)) + record.Sample(uint32_t(last)))) / rate;
    if (s.Count >= 2) {
        // Σ(k - k̄)² of consecutive indices in closed form.
        const double skk = count * (count * count - 1) / 12.0;
        s.SlopeNPerS = products.Value() / skk * rate;
    }
    return s;
}

} // namespace analysis
