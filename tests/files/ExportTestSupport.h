#pragma once
// Shared pieces of the exporter tests: series of known values, file helpers.

#include "data/ForceSeries.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace exporttest {

inline void AddPoint(TForceSeries& series, double x, double y) {
    series.Time.push_back(x);
    series.Force.push_back(y);
}

// How the values of a test series are made.
enum class TValues {
    Tenths,     // times i / 10, forces whole tenths of a newton as a test holds them
    FullDouble, // forces with all 53 bits of mantissa used, any sign, wide exponents
};

inline TForceSeries MakeSeries(size_t count, uint64_t seed, TValues kind = TValues::Tenths) {
    TForceSeries series;
    series.TimeName = QStringLiteral("Time (s)");
    series.ForceName = QStringLiteral("Force (N)");
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> sample(-32768, 32767);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (size_t i = 0; i < count; ++i) {
        const double x = double(i) / 10.0;
        const double y = kind == TValues::Tenths ? double(sample(random)) / 10.0
                                                 : std::ldexp(mantissa(random), exponent(random));
        AddPoint(series, x, y);
    }
    return series;
}

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<cannot read>");
    return file.readAll();
}

inline bool WriteAll(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// Every entry of a folder, hidden ones included: a left-over temporary file shows here.
inline QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Same double, bit for bit (so -0 and 0 differ, and NaN equals NaN).
inline bool SameDouble(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

} // namespace exporttest
