#pragma once
// The analysis as files: the JSON document ("tarvix-analyse/1", docs/analyse-schema.json) and the
// CSV table of "tarvix-cli analyse", and the comparison's CSV. Forces stay in newtons, times in
// seconds, whatever unit the window or the command line shows.

#include "analysis/Applications.h"
#include "analysis/Compare.h"
#include "analysis/Criteria.h"
#include "data/Tarvixdata.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

namespace files {

// One analysed test.
struct TAnalysedTest {
    QString Path;
    const TTarvixData& Record;
    const std::vector<analysis::TApplication>& Applications;
    const analysis::TProfile* Profile = nullptr;       // with its evaluation, or neither
    const analysis::TEvaluation* Evaluation = nullptr; // rules in the profile's order
};

// A test's entry in the document's "tests", and that of a file that could not be analysed.
QJsonObject AnalysisTestJson(const TAnalysedTest& test, const analysis::TApplicationSettings& settings);
QJsonObject AnalysisFailedJson(const QString& path, const QString& error);
// The whole document, indented, ending with a line feed.
QByteArray AnalysisJson(const analysis::TApplicationSettings& settings, const analysis::TProfile* profile,
                        const QJsonArray& tests);

// The CSV: the header line, then one line per application of each test (one line with the
// verdict alone for a test without any), the file name always quoted; LF line ends.
QByteArray AnalysisCsvHeader();
QByteArray AnalysisCsvRows(const TAnalysedTest& test);

// The comparison table as CSV: RFC 4180, CRLF line ends, UTF-8.
QByteArray CompareCsv(const std::vector<analysis::TCompareTest>& tests, const analysis::TCompareView& view,
                      const analysis::TProfile* profile);

} // namespace files
