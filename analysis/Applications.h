#pragma once
// Brake applications of a test and their figures, as plain values: no widgets, no painting.
// Forces in newtons, times in seconds from the first sample. A test with a sample rate of 0
// has no time axis: every time-based figure is then absent (std::nullopt), force figures stay.

#include "data/Tarvixdata.h"

#include <optional>
#include <vector>

namespace analysis {

struct TApplicationSettings {
    double OnsetN = 10.0;      // an application starts when the force rises to this
    double ReleaseN = 5.0;     // and ends when it falls below this (hysteresis)
    double MinDurationS = 0.3; // shorter presses are no application
    double PlateauBand = 0.05; // the plateau's samples lie within ± this of one force
    std::vector<double> TimeToPeakFractions{0.5, 0.9}; // "time to x % of the peak"
    std::optional<double> ForceAtTimeS;                // "force at t s after onset", when asked
};

// A figure with the time resolution it was measured at (± one sample period).
struct TTimed {
    double Value = 0;
    double ResolutionS = 0;
};

struct TApplication {
    // Sample indices: the first at or above the onset, the last before the release.
    qint64 FirstSample = 0;
    qint64 LastSample = 0;
    bool OpenEnded = false;                        // still pressed at the last sample
    qint64 PeakSample = 0;                         // the first sample at the peak
    qint64 PlateauFirstSample = 0;                 // the plateau is PlateauSamples samples from here
    std::optional<TTimed> StartS, EndS, DurationS; // interpolated threshold crossings
    double PeakN = 0;
    std::optional<TTimed> PeakTimeS;
    double MeanN = 0; // onset to release
    double PlateauMeanN = 0;
    qint64 PlateauSamples = 0;
    std::optional<TTimed> PlateauLengthS;
    std::vector<std::optional<TTimed>> TimeToPeakFractionS; // per TimeToPeakFractions, as TimeToForce
    std::optional<double> ForceAtTimeN;                     // as ForceAtTime
    std::optional<double> RiseRateNPerS;                    // 10 % to 90 % of the peak, between the crossings
    std::optional<double> RiseSlopeNPerS;                   // least squares over that band
    std::optional<double> RiseSlopeR2;
    std::optional<double> ImpulseNS; // trapezoid rule
};

std::vector<TApplication> FindApplications(const TTarvixData& record,
                                           const TApplicationSettings& settings = {});

// Statistics over samples first..last (inclusive, clamped to the test), for the cursors.
struct TSpanStatistics {
    qint64 Count = 0;
    double MeanN = 0, MinN = 0, MaxN = 0, StdDevN = 0, RmsN = 0;
    std::optional<double> SlopeNPerS; // least squares; absent without a time axis or < 2 samples
    std::optional<double> ImpulseNS;
};

// first and last in either order.
TSpanStatistics SpanStatistics(const TTarvixData& record, qint64 first, qint64 last);

// Time (from the first sample of the test) at which the application's force first reaches
// forceN, interpolated; absent without a time axis or when its peak stays below forceN.
std::optional<TTimed> TimeToForce(const TTarvixData& record, const TApplication& application, double forceN);
// Force afterS seconds after the application's start, interpolated; absent without a time axis
// or outside the application.
std::optional<double> ForceAtTime(const TTarvixData& record, const TApplication& application, double afterS);

} // namespace analysis
