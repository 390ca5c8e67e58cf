#pragma once
// tarvix-cli: what the archive commands (archive, sensors, details) and the calibration lines
// of info and report share: the --database and --format options, opening the archive with its
// failures told and turned into exit codes, and tables printed as text, CSV or JSON.

#include "analysis/Texts.h"
#include "archive/Archive.h"

#include <QJsonValue>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace cli {

int ExitCodeOf(archive::TArchiveCode code);

// Takes "--NAME VALUE" or "--NAME=VALUE" out of args (the last one given counts): ExitOk, or a
// usage error for a missing value. value stays as it was when the option is not there.
int TakeOption(const QString& command, QStringList& args, const QString& name, QString& value);

enum class TOutputFormat { Text, Csv, Json };
// Takes "--format text|csv|json" out of args.
int TakeFormatOption(const QString& command, QStringList& args, TOutputFormat& format);

// Opens the archive that --database names (empty: the configured or the default one); on
// failure tells why on standard error and returns the exit code. With `missing`, an archive that
// is not there (options.Create false) is no failure: *missing is set and nothing is opened.
int OpenArchive(const QString& database, std::unique_ptr<archive::TArchive>& opened,
                const archive::TOpenOptions& options = {}, bool* missing = nullptr);
// Opens the archive for a command that only reads it: nothing is created, brought forward or
// written, and an archive the user may only read (a read-only medium) is read all the same. An
// archive that is not there leaves `opened` empty with ExitOk.
int OpenArchiveToRead(const QString& database, std::unique_ptr<archive::TArchive>& opened);
// The archive as messages name it (without a password): the one --database names, else the
// configured or the default one.
QString ChosenArchiveDisplay(const QString& database);
// Tells a failed operation on standard error ("tarvix-cli: ARCHIVE: reason", then the
// program's sentence) and returns its exit code.
int ReportArchiveFailure(const archive::TArchiveResult& result, const QString& display);

// A table for standard output: JSON objects use Keys, text and CSV the Headings (source texts
// marked for translation: the text shows them in the tool's language, CSV as written).
struct TOutputTable {
    QStringList Keys;
    QStringList Headings;
    std::vector<std::vector<QJsonValue>> Rows;
};
void PrintTable(const TOutputTable& table, TOutputFormat format);

// The calibration status of the sensor that recorded `record`, when an archive is configured or
// already there (none is made for this) and its register is in use; nothing otherwise. `state`
// receives the calibration a verdict is given with (archive/Calibration.h).
std::optional<QString> CalibrationStatus(const TTarvixData& record,
                                         analysis::TCalibrationState* state = nullptr);

} // namespace cli
