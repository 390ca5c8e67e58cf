#pragma once
// Shared by the print dialog tests: a test shown in the main window and the expected table rows.

#include "forms/MainForm.h"
#include "forms/PrintForm.h"
#include "support/TestForms.h"
#include "toolkit/Toolkit.h"

#include <QDialog>
#include <QStringList>

inline int16_t PrintSample(int i) {
    return static_cast<int16_t>((i * 53) % 24000 - 300);
}

// Shows a test of `samples` samples (serial number 42, rate 10) in the main window.
inline void ShowTest(int samples) {
    TTarvixData record;
    record.SerialNo = 42;
    record.SampleRate = 10;
    for (int i = 0; i < samples; ++i)
        record.Samples.push_back(PrintSample(i));
    toolkit::TDateTime date = 0, time = 0;
    toolkit::TryEncodeDate(2024, 6, 3, date);
    toolkit::TryEncodeTime(9, 15, 0, 0, time);
    record.DownloadTime = date + time;
    record.DataReceived = record.HasTest = true;
    Main->ShownTest().ShowTest(record);
}

// The table rows as pdftotext prints them.
inline QStringList ExpectedRows(int samples) {
    QStringList rows;
    for (int i = 0; i < samples; ++i)
        rows << toolkit::FigureText(i / 10.0) + QLatin1Char(' ') + toolkit::FigureText(PrintSample(i) / 10.0);
    return rows;
}
