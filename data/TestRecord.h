#pragma once
// The details of a test that the PED file has no room for (vehicle, conditions, who and where),
// kept as JSON in a file of their own beside it, with the SHA-256 of the PED file's bytes when the
// details were written, so a later change to the test data shows.
//
// JSON keys (snake_case, one object): make, model, registration (or VIN), odometer_km, load_condition,
// procedure, brake_condition, operator, site, ambient_temperature_c, notes, ped_sha256, written_at,
// changed_at (ISO 8601 UTC). Numbers may be null or missing. Keys this version does not know are kept
// and written back unchanged, so a later version's record survives an edit here.

#include "toolkit/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <optional>

struct TTestRecord {
    QString Make;
    QString Model;
    QString Registration; // registration number or VIN
    std::optional<double> OdometerKm;
    QString LoadCondition;
    QString Procedure; // procedure or criteria profile used
    QString BrakeCondition;
    QString Operator;
    QString Site;
    std::optional<double> AmbientTemperatureC;
    QString Notes;
    QString PedSha256; // lower-case hex of the PED file's bytes
    // Set when this file was written from a test whose data no longer matched its details:
    // which file that was and the hash its details had recorded.
    QString DataChangedBefore;
    QDateTime WrittenAt; // when the record was first written (UTC)
    QDateTime ChangedAt; // when it was last written (UTC)
    QJsonObject Unknown; // keys of a later version, written back as read

    // True when no detail was entered (the hash and times do not count).
    bool Empty() const;
    friend bool operator==(const TTestRecord&, const TTestRecord&) = default;
};

enum class TTestRecordCode {
    Ok,
    BadJson,   // not JSON, or not one object (Detail says where)
    WrongType, // a field has the wrong type (Detail names it)
};
using TTestRecordResult = toolkit::TResult<TTestRecordCode>;

// Why the record cannot be kept, naming the field; empty when it can. Details are typed text: no
// field holds a control character except a tab, and line breaks (LF, CR) in the notes, the one
// field of several lines. A record file breaking this rule is refused when read (WrongType).
QString TestRecordTextProblem(const TTestRecord& record);

// The record as JSON text (indented, UTF-8).
QByteArray EncodeTestRecord(const TTestRecord& record);
// Reads JSON text; the record is changed only on Ok.
TTestRecordResult DecodeTestRecord(const QByteArray& json, TTestRecord& record);

// Lower-case hex SHA-256 of bytes.
QString Sha256Hex(const QByteArray& bytes);

// The record's fields as the user reads them: label and value, empty values left out.
struct TTestRecordLine {
    QString Label;
    QString Value;
};
std::vector<TTestRecordLine> TestRecordLines(const TTestRecord& record);
// One field as plain text: "Label value". Free text cannot imitate the program's own lines:
// each further line of the value is indented by four blanks and other control characters show
// as U+FFFD.
QString TestRecordLineText(const TTestRecordLine& line);
// The lines a report's first page shows: the details without hash and times, and a warning line
// when the test data was changed after they were recorded.
std::vector<TTestRecordLine> TestRecordReportLines(const TTestRecord& record, bool changed);

// The warning shown wherever a record's hash differs from its PED file.
QString TestDataChangedText();

// The record to write beside a new file the program wrote from the data it shows: it holds the
// new file's hash, so it matches. When the shown details did not match the data they came with
// (dataChanged), DataChangedBefore says which file that was and what hash it had recorded; a
// note from an earlier such save is kept.
TTestRecord RecordForNewFile(TTestRecord record, bool dataChanged, const QString& fromFile,
                             const QString& newSha256);

// The record file beside a PED file: "run.PED" has its details in "run.PED.json".

// How reading the record beside a PED file went.
enum class TRecordReadCode {
    Ok,
    Missing,    // no record beside the file
    ReadFailed, // the record exists but could not be read (Error says why)
    BadJson,    // not JSON (Detail says where)
    WrongType,  // a field has the wrong type (Detail names it)
};
using TRecordReadResult = toolkit::TResult<TRecordReadCode>;

// The largest record file that is read (notes included, a record is a few kilobytes at most).
inline constexpr qint64 MaxTestRecordBytes = 1 << 20;

// "<pedPath>.json".
QString TestRecordPath(const QString& pedPath);

// Reads the record beside pedPath; record is changed only on Ok.
TRecordReadResult LoadTestRecord(const QString& pedPath, TTestRecord& record);

// The SHA-256 of a file's bytes (lower-case hex); nothing when it cannot be read, with errno in
// *error when given.
std::optional<QString> FileSha256(const QString& path, int* error = nullptr);

// The message naming the record file when it cannot be read, with the reason.
QString RecordReadFailureMessage(const QString& pedPath, const TRecordReadResult& result);
