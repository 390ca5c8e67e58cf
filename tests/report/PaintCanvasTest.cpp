// The PDF canvas when memory runs out: a job given up half-way leaves its document unwritten
// (finishing it would need the memory that was missing, and a failure there once ended the
// program), and a request for more memory than can be had fails as an allocation would.

#include "report/PaintCanvas.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <functional>
#include <new>

namespace {

struct TCanvasCase {
    const char* Name;
    std::function<void(TPaintCanvas&)> Job; // after BeginDoc
    bool OutOfMemory;                       // the job throws std::bad_alloc
    bool Finished;                          // the document reaches its end-of-file mark
};

class PaintCanvasMemory : public testing::TestWithParam<TCanvasCase> {};

TEST_P(PaintCanvasMemory, AJobGivenUpLeavesItsDocumentUnwritten) {
    const TCanvasCase& c = GetParam();
    QByteArray bytes;
    bool ranOut = false;
    {
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        TPdfDevice pdf(&buffer);
        TPaintCanvas canvas(pdf);
        ASSERT_TRUE(canvas.BeginDoc());
        canvas.TextOut(100, 100, QStringLiteral("Peak force"));
        try {
            c.Job(canvas);
        } catch (const std::bad_alloc&) {
            ranOut = true;
        }
    }
    EXPECT_EQ(ranOut, c.OutOfMemory);
    EXPECT_EQ(bytes.trimmed().endsWith("%%EOF"), c.Finished) << bytes.right(40).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Jobs, PaintCanvasMemory,
                         testing::Values(TCanvasCase{"Ended", [](TPaintCanvas& canvas) { canvas.EndDoc(); },
                                                     false, true},
                                         TCanvasCase{"GivenUpOnAPage",
                                                     [](TPaintCanvas& canvas) {
                                                         canvas.NewPage();
                                                         canvas.TextOut(100, 100, QStringLiteral("Page 2"));
                                                         throw std::bad_alloc();
                                                     },
                                                     true, false},
                                         // More than any address space holds.
                                         TCanvasCase{"MoreThanCanBeHad",
                                                     [](TPaintCanvas& canvas) {
                                                         canvas.ReserveMemory(qint64(1) << 62);
                                                         canvas.EndDoc();
                                                     },
                                                     true, false},
                                         TCanvasCase{"WhatCanBeHad",
                                                     [](TPaintCanvas& canvas) {
                                                         canvas.ReserveMemory(qint64(1) << 20);
                                                         canvas.EndDoc();
                                                     },
                                                     false, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
