#pragma once
// PED files made byte by byte for the tests that need large or odd ones: the header of
// serial number 42 at 10 samples per second, downloaded on 14 July 2011.

#include <QByteArray>
#include <QtEndian>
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
