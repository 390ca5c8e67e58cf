#pragma once
// PED files made byte by byte for the tests that need large or odd ones: the header of
// serial number 42 at 10 samples per second, downloaded on 14 July 2011.

#include <QByteArray>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>

// The header announcing `count` samples.
inline QByteArray PedHeader(uint32_t count) {
    QByteArray header = QByteArray::fromHex("5045441A01002A0000000503DB070E0709FA00");
    char field[4];
    qToLittleEndian<quint32>(count, field);
    header.append(field, 4);
    header.append(QByteArray::fromHex("0A00"));
    return header;
}

// A whole file of `count` samples of 0x1111 each.
inline QByteArray PedOfEqualSamples(uint32_t count) {
    return PedHeader(count).append(QByteArray(2 * qsizetype(count), '\x11'));
}

// A brake test of `samples` samples at 100 per second, downloaded on `day` at 09:30: the force
// rises over one second to `peakN`, holds and falls back over the last second.
inline QByteArray PedOfBrakeTest(uint32_t serial, int year, int month, int day, double peakN,
                                 int samples = 600) {
    QByteArray bytes = QByteArray::fromHex("5045441A0100");
    char field[4];
    qToLittleEndian<quint32>(serial, field);
    bytes.append(field, 4);
    bytes.append(char(day)).append(char(month));
    qToLittleEndian<quint16>(quint16(year), field);
    bytes.append(field, 2);
    bytes.append(QByteArray::fromHex("091E000000")); // 09:30:00.000
    qToLittleEndian<quint32>(quint32(samples), field);
    bytes.append(field, 4);
    bytes.append(QByteArray::fromHex("6400"));
    for (int i = 0; i < samples; ++i) {
        const double ramp = std::min({1.0, i / 100.0, (samples - 1 - i) / 100.0});
        qToLittleEndian<qint16>(qint16(std::lround(peakN * 10 * ramp)), field);
        bytes.append(field, 2);
    }
    return bytes;
}
