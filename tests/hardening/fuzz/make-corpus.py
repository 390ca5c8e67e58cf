#!/usr/bin/env python3
"""Writes the hand-made seed corpus of the fuzz targets into corpus/<target>/.
Each seed's name says what it is; run again after changing a seed here."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# --- PED files: 25-byte header, then 16-bit samples, all little-endian ---
def ped(serial=42, day=5, month=3, year=2011, hour=14, minute=7, second=9, msec=250,
        samples=(123, -4), count=None, rate=10, signature=b"PED\x1a", version=(1, 0)):
    head = signature + bytes(version) + struct.pack("<IBBHBBBHIH", serial, day, month, year, hour,
                                                    minute, second, msec,
                                                    len(samples) if count is None else count, rate)
    return head + b"".join(struct.pack("<h", s) for s in samples)


valid = ped()
write("ped", "valid-two-samples", valid)
write("ped", "valid-no-samples", ped(samples=()))
write("ped", "valid-six-hundred-samples", ped(serial=4294967295, samples=[(i * 37) % 4000 - 200 for i in range(600)]))
write("ped", "valid-trailing-bytes", valid + b"left over")
write("ped", "valid-rate-zero", ped(rate=0))
write("ped", "valid-before-1899", ped(year=1800, day=1, month=1))
write("ped", "valid-last-moment", ped(year=9999, month=12, day=31, hour=23, minute=59, second=59, msec=999))
write("ped", "truncated-signature", valid[:3])
write("ped", "truncated-header", valid[:17])
write("ped", "truncated-samples", ped(count=5, samples=(1, 2, 3)))
write("ped", "huge-count-few-samples", ped(count=0xFFFFFFFF, samples=(1, 2)))
write("ped", "bad-signature", ped(signature=b"PK\x03\x04"))
write("ped", "bad-version", ped(version=(1, 1)))
write("ped", "bad-later-version", ped(version=(2, 0)))
write("ped", "bad-day-zero", ped(day=0))
write("ped", "bad-day-32", ped(day=32))
write("ped", "bad-month-13", ped(month=13))
write("ped", "bad-31-april", ped(day=31, month=4))
write("ped", "bad-29-february-common-year", ped(day=29, month=2, year=2011))
write("ped", "bad-year-zero", ped(year=0))
write("ped", "bad-year-10000", ped(year=10000))
write("ped", "bad-hour-24", ped(hour=24))
write("ped", "bad-minute-60", ped(minute=60))
write("ped", "bad-second-60", ped(second=60))
write("ped", "bad-millisecond-1000", ped(msec=1000))

# --- the sensor's line: prompt, then our command's answer ---
P = b"Ready>\r"
write("conversation", "prompt-and-answer", P + b"12345:1,2,3\r")
write("conversation", "six-hundred-samples", P + b"00042:" + b",".join(str((i * 37) % 4000 - 200).encode() for i in range(600)) + b"\r")
write("conversation", "noise-before-prompt", b"\x00\xffReady\rRead" + P + b"7:100,-5,65535,\r")
write("conversation", "empty-fields", P + b"7:,,1,,\r")
write("conversation", "no-samples", P + b"7:\r")
write("conversation", "prompt-only", P)
write("conversation", "bad-serial-letter", P + b"12a:1\r")
write("conversation", "bad-serial-negative", P + b"-1:1\r")
write("conversation", "bad-serial-too-big", P + b"4294967296:1\r")
write("conversation", "bad-serial-empty", P + b":1\r")
write("conversation", "bad-sample-too-big", P + b"1:65536\r")
write("conversation", "bad-sample-fraction", P + b"1:1.5\r")
write("conversation", "bad-sample-zero-byte", P + b"1:1\x002\r")
write("conversation", "bad-sample-line-feed", P + b"1:1\n,2\r")
write("conversation", "hex-forms", P + b"$10:0x7F,$ff,-0x10\r")
write("conversation", "serial-too-long", P + b"1" * 2100 + b":1\r")
write("conversation", "sample-too-long", P + b"1:" + b"2" * 2100 + b"\r")
write("conversation", "bytes-after-the-end", P + b"1:2\rReady>\r3:4\r")

# --- decoders: the first byte picks the check (text, tenths, any double, dates, any date) ---
for i, text in enumerate([b"0", b"4294967295", b"4294967296", b"-1", b"65535", b"-32768", b"",
                          b"1.5", b" 12", b"+7", b"$7FFFFFFF", b"0x80000000", b"-2147483648",
                          b"9223372036854775807", b"-9223372036854775809", b"0x", b"$", b"-"]):
    write("decoders", "text-%02d" % i, b"\x00" + text)
write("decoders", "tenths-small", b"\x01" + struct.pack(">Q", 999_999_999_999_999 - 5))
write("decoders", "tenths-large", b"\x01" + struct.pack(">Q", 1_999_999_999_999_990))
for i, value in enumerate([0.05, -0.05, 1234567.25, 0.1 * 3, 1e15, -1e-300, float("nan"), float("inf")]):
    write("decoders", "double-%d" % i, b"\x02" + struct.pack(">d", value) + bytes([3, 18, 19, 0]))
write("decoders", "dates-leap-day", b"\x03" + struct.pack(">HBBBBBH", 2024, 2, 29, 23, 59, 59, 999))
write("decoders", "dates-before-1899", b"\x03" + struct.pack(">HBBBBBH", 1, 1, 1, 12, 0, 0, 1))
write("decoders", "any-date", b"\x04" + struct.pack(">d", 45000.9999999))


# --- report layout: orientation, page, dpi, logo, contents, rows and their widths ---
def report(landscape, width, height, dpi, logo, contents, rows, w0, w1, heading, change_at=1500, changes=b""):
    b = bytes([1 if landscape else 0]) + struct.pack(">HHH", width - 1, height - 1, dpi - 1)
    b += bytes([1 if logo else 0]) + struct.pack(">HH", 600, 200)
    b += bytes([1 if c else 0 for c in contents])
    b += bytes([1]) + struct.pack(">H", rows) if rows > 60 else bytes([0, rows])
    b += bytes([w0, w1, heading]) + struct.pack(">H", change_at - 1)
    return b + changes


write("report", "a4-portrait-600-samples", report(False, 4960, 7016, 600, True, (1, 1, 1), 601, 5, 6, 8))
write("report", "a4-landscape-three-samples", report(True, 7016, 4960, 600, True, (1, 1, 1), 4, 3, 3, 8))
write("report", "wide-cells", report(False, 2480, 3508, 300, False, (1, 1, 0), 300, 60, 70, 2))
write("report", "tiny-page", report(False, 10, 10, 600, True, (1, 1, 1), 40, 5, 5, 8))
write("report", "heading-only", report(False, 4960, 7016, 600, True, (1, 1, 1), 1, 5, 5, 8))
write("report", "no-rows", report(True, 4960, 7016, 600, False, (0, 1, 1), 0, 5, 5, 8))
write("report", "tall-rows-from-row-50", report(False, 4960, 7016, 600, True, (1, 1, 1), 500, 5, 5, 8, 50,
                                                bytes([40, 40, 3]) + struct.pack(">H", 99)))


# --- input ring: capacity, then steps (0 Put n bytes, 1 PutChar, 2 Get n, 3 GetChar) ---
write("fifo", "fill-and-drain", bytes([8, 0, 5]) + b"abcde" + bytes([2, 3, 3, 3]))
write("fifo", "overwrite-while-wrapped", bytes([8, 0, 6]) + b"abcdef" + bytes([2, 4, 0, 9]) + b"123456789" + bytes([2, 17]))
write("fifo", "put-chars-past-full", bytes([4]) + b"".join(bytes([1, c]) for c in b"abcdefg") + bytes([3, 3, 3, 3, 3]))
write("fifo", "no-room-at-all", bytes([0, 0, 3]) + b"xyz" + bytes([1, 65, 3, 2, 2]))
