#pragma once
// The main window's background export, shared by the files that make and end it.

#include "forms/MainForm.h"

#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <thread>

// One export on its worker thread. The thread owns nothing of the window: it writes its own
// copy of the series and meets the window only in the two atomics and the finished call.
struct TMain::TExportJob {
    TForceSeries Series;
    QString Path;
    TExportFormat Format = TExportFormat::Csv;
    std::atomic<int> Step{0};
    std::atomic<bool> Cancel{false};
    TWriteResult Result;
    std::thread Worker;
    QProgressDialog* Dialog = nullptr; // owned by the window, deleted when the job ends
    QTimer Poll;
};
