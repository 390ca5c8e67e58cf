/*
 * Maps a test's details between the struct and its JSON record file, checks their text, and turns
 * them into labelled lines for display and for reports. The text fields sit in one table of keys
 * and member pointers, and encoding, decoding, the text check and Empty all walk it. The numbers
 * and times have small tables of their own. Decoding takes each known key out of the parsed
 * object, so whatever is left becomes Unknown, and encoding writes that back. LoadTestRecord reads
 * the file beside a PED file under a size cap and maps the decode result onto its own codes, while
 * FileSha256 and RecordForNewFile keep the recorded hash in step with the test data.
 */
#include "data/TestRecord.h"

#include "toolkit/RegularFile.h"
#include "toolkit/Toolkit.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <cerrno>
#include <cmath>
#include <iterator>
#include <unistd.h>
#include <vector>

// The context of the texts below for the translators.
struct TestRecord {
    // Gives TestRecord::tr the context "TestRecord", the same context the QT_TRANSLATE_NOOP marks
    // below use, so tr() of a marked literal finds its translation.
    Q_DECLARE_TR_FUNCTIONS(TestRecord)
};

namespace {

// The text fields with their keys, in the order the file and the user see them.
struct TTextField {
    const char* Key;
    // A pointer to member: record.*Member reaches this field in any record, which lets one loop
    // serve every key.
    QString TTestRecord::*Member;
};
// The order decides which faulty field DecodeTestRecord and TestRecordTextProblem report first,
// and the order of the text checks.
const TTextField TextFields[] = {
    {"make", &TTestRecord::Make},
    {"model", &TTestRecord::Model},
    {"registration", &TTestRecord::Registration},
    {"load_condition", &TTestRecord::LoadCondition},
    {"procedure", &TTestRecord::Procedure},
    {"brake_condition", &TTestRecord::BrakeCondition},
    {"operator", &TTestRecord::Operator},
    {"site", &TTestRecord::Site},
    {"notes", &TTestRecord::Notes},
    {"ped_sha256", &TTestRecord::PedSha256},
    {"data_changed_before", &TTestRecord::DataChangedBefore},
};
struct TNumberField {
    const char* Key;
    // std::nullopt means not entered and is written as JSON null.
    std::optional<double> TTestRecord::*Member;
};
const TNumberField NumberFields[] = {
    {"odometer_km", &TTestRecord::OdometerKm},
    {"ambient_temperature_c", &TTestRecord::AmbientTemperatureC},
};
struct TTimeField {
    const char* Key;
    // An invalid QDateTime means no time; it is written as null and read back from null or a
    // missing key.
    QDateTime TTestRecord::*Member;
};
const TTimeField TimeFields[] = {
    {"written_at", &TTestRecord::WrittenAt},
    {"changed_at", &TTestRecord::ChangedAt},
};

// problem: the sentence with the key as %1, marked for translation.
TTestRecordResult WrongType(const char* key, const char* problem) {
    // problem must be a literal marked with QT_TRANSLATE_NOOP in the "TestRecord" context so that
    // tr() finds it; the key goes in as %1 untranslated, and the error number is 0.
    return TTestRecordResult::Failure(TTestRecordCode::WrongType, 0,
                                      TestRecord::tr(problem).arg(QLatin1String(key)));
}

// The first control character of text that a field may not hold, as "U+0000"; empty when there is
// none (see TestRecordTextProblem). A NUL cut texts short on their way to a database.
QString ForbiddenCharacter(const QString& text, bool lines) {
    // Walks UTF-16 code units. Surrogates have their own category, so characters beyond the BMP
    // never count as controls.
    for (const QChar c : text) {
        // A tab is allowed in every field.
        if (c.category() != QChar::Other_Control || c == QLatin1Char('\t'))
            continue;
        // lines is true only for the notes, the one field that may hold LF and CR.
        if (lines && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            continue;
        // Example: a BEL character gives unicode 7, hex "7", padded to "0007", shown as "U+0007".
        // A C1 control such as 0x9F gives "U+009F".
        return QStringLiteral("U+") +
               QString::number(c.unicode(), 16).rightJustified(4, QLatin1Char('0')).toUpper();
    }
    return {};
}

// In the program's locale, as the details window shows it (12,5 in German).
QString NumberText(double value) {
    return toolkit::DecimalInputText(value, QLocale());
}

} // namespace

// Among the text fields only PedSha256 is skipped, so a DataChangedBefore note counts as a detail;
// the times and Unknown are never looked at.
bool TTestRecord::Empty() const {
    for (const TTextField& field : TextFields)
        if (field.Member != &TTestRecord::PedSha256 && !(this->*field.Member).isEmpty())
            return false;
    // A number counts when it is present, whatever its value: an odometer of 0 makes the record
    // non-empty.
    return !OdometerKm && !AmbientTemperatureC;
}

// Returns only the first problem, in table order; the notes are the one field checked with lines
// set to true.
QString TestRecordTextProblem(const TTestRecord& record) {
    for (const TTextField& field : TextFields)
        if (const QString c = ForbiddenCharacter(record.*field.Member, field.Member == &TTestRecord::Notes);
            !c.isEmpty())
            //: %1 is the field's key, %2 a character code such as U+0000.
            return TestRecord::tr("field \"%1\" holds the control character %2")
                .arg(QLatin1String(field.Key), c);
    return {};
}

// Starts from Unknown so keys no table knows survive a round trip. A known key held in Unknown
// would be overwritten by the field's value below.
QByteArray EncodeTestRecord(const TTestRecord& record) {
    QJsonObject object = record.Unknown;
    for (const TTextField& field : TextFields)
        object.insert(QLatin1String(field.Key), record.*field.Member);
    for (const TNumberField& field : NumberFields) {
        const std::optional<double>& value = record.*field.Member;
        // An absent number is written as null, so every known key is present in the output.
        object.insert(QLatin1String(field.Key), value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null));
    }
    for (const TTimeField& field : TimeFields) {
        const QDateTime& time = record.*field.Member;
        object.insert(QLatin1String(field.Key),
                      time.isValid() ? QJsonValue(time.toUTC().toString(Qt::ISODateWithMs)) : QJsonValue());
    }
    // QJsonObject keeps its keys sorted, so the file lists keys alphabetically, not in table
    // order; the text is UTF-8.
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Fills a fresh record and assigns it only at the end, so every failure leaves the caller's record
// as it was.
TTestRecordResult DecodeTestRecord(const QByteArray& json, TTestRecord& record) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return TTestRecordResult::Failure(
            TTestRecordCode::BadJson, 0,
            //: %1 is what is wrong with the JSON text, %2 where.
            TestRecord::tr("%1 at offset %2").arg(error.errorString()).arg(error.offset));
    // An array or a bare value at the top is valid JSON but no record.
    if (!document.isObject())
        return TTestRecordResult::Failure(TTestRecordCode::BadJson, 0, TestRecord::tr("not a JSON object"));
    QJsonObject object = document.object();

    TTestRecord read;
    for (const TTextField& field : TextFields) {
        // take() removes the key, so after the three loops the object holds only unknown keys.
        const QJsonValue value = object.take(QLatin1String(field.Key));
        // A missing key or null leaves the empty string. A number, bool, array or object fails the
        // whole decode.
        if (value.isString())
            read.*field.Member = value.toString();
        else if (!value.isUndefined() && !value.isNull())
            return WrongType(field.Key, QT_TRANSLATE_NOOP("TestRecord", "field \"%1\" is not a text"));
    }
    // Runs once all text is read and before the numbers, so a control character is reported even
    // when a number field is also bad.
    if (const QString problem = TestRecordTextProblem(read); !problem.isEmpty())
        return TTestRecordResult::Failure(TTestRecordCode::WrongType, 0, problem);
    for (const TNumberField& field : NumberFields) {
        const QJsonValue value = object.take(QLatin1String(field.Key));
        // A non-finite double is refused as the wrong type rather than stored.
        if (value.isDouble() && std::isfinite(value.toDouble()))
            read.*field.Member = value.toDouble();
        else if (!value.isUndefined() && !value.isNull())
            return WrongType(field.Key, QT_TRANSLATE_NOOP("TestRecord", "field \"%1\" is not a number"));
    }
    for (const TTimeField& field : TimeFields) {
        const QJsonValue value = object.take(QLatin1String(field.Key));
        // A missing key or null leaves the time invalid, meaning not set.
        if (value.isUndefined() || value.isNull())
            continue;
        // toString() of a non-string gives an empty string, which never parses. A string without a
        // zone offset is read as local time and then converted to UTC.
        const QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
        if (!value.isString() || !time.isValid())
            return WrongType(field.Key,
                             QT_TRANSLATE_NOOP("TestRecord", "field \"%1\" is not a date and time"));
        // Kept in UTC, the same form EncodeTestRecord writes.
        read.*field.Member = time.toUTC();
    }
    // The leftover keys, with their values as read.
    read.Unknown = object;
    record = std::move(read);
    return TTestRecordResult::Success();
}

// toHex gives 64 lower-case digits, the same form FileSha256 returns, so the two compare as plain
// strings.
QString Sha256Hex(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// record is taken by value; the altered copy is returned.
TTestRecord RecordForNewFile(TTestRecord record, bool dataChanged, const QString& fromFile,
                             const QString& newSha256) {
    if (dataChanged) {
        // Kept in the record file: as written, whatever the program's language.
        const QString note = QStringLiteral("the test data of %1 had been changed after its details were "
                                            "recorded (recorded SHA-256 %2)")
                                 .arg(fromFile.isEmpty() ? QStringLiteral("a downloaded test") : fromFile,
                                      record.PedSha256.isEmpty() ? QStringLiteral("none") : record.PedSha256);
        // Notes add up: a record saved twice from changed data holds both notes, as "first;
        // second".
        record.DataChangedBefore = record.DataChangedBefore.isEmpty()
                                       ? note
                                       : record.DataChangedBefore + QStringLiteral("; ") + note;
    }
    // Set after the note is built, because the note quotes the old hash.
    record.PedSha256 = newSha256;
    return record;
}

namespace {

// The record's fields with their labels, empty values left out; the last three are the
// record's own keeping (written, changed, hash), which a report leaves out.
std::vector<TTestRecordLine> Lines(const TTestRecord& record, bool keeping) {
    // This array's order is the display order. The last three entries must stay the keeping ones,
    // because Lines cuts exactly 3 from the end when keeping is false.
    const std::pair<const char*, QString> all[] = {
        {QT_TRANSLATE_NOOP("TestRecord", "Make:"), record.Make},
        {QT_TRANSLATE_NOOP("TestRecord", "Model:"), record.Model},
        {QT_TRANSLATE_NOOP("TestRecord", "Registration or VIN:"), record.Registration},
        {QT_TRANSLATE_NOOP("TestRecord", "Odometer (km):"),
         record.OdometerKm ? NumberText(*record.OdometerKm) : QString()},
        {QT_TRANSLATE_NOOP("TestRecord", "Load condition:"), record.LoadCondition},
        {QT_TRANSLATE_NOOP("TestRecord", "Procedure or profile:"), record.Procedure},
        {QT_TRANSLATE_NOOP("TestRecord", "Brake condition:"), record.BrakeCondition},
        {QT_TRANSLATE_NOOP("TestRecord", "Operator:"), record.Operator},
        {QT_TRANSLATE_NOOP("TestRecord", "Site:"), record.Site},
        {QT_TRANSLATE_NOOP("TestRecord", "Ambient temperature (°C):"),
         record.AmbientTemperatureC ? NumberText(*record.AmbientTemperatureC) : QString()},
        {QT_TRANSLATE_NOOP("TestRecord", "Notes:"), record.Notes},
        {QT_TRANSLATE_NOOP("TestRecord", "Data changed before:"), record.DataChangedBefore},
        {QT_TRANSLATE_NOOP("TestRecord", "Details written:"),
         record.WrittenAt.isValid() ? record.WrittenAt.toString(Qt::ISODate) : QString()},
        {QT_TRANSLATE_NOOP("TestRecord", "Details changed:"),
         record.ChangedAt.isValid() ? record.ChangedAt.toString(Qt::ISODate) : QString()},
        {QT_TRANSLATE_NOOP("TestRecord", "Recorded SHA-256:"), record.PedSha256},
    };
    std::vector<TTestRecordLine> lines;
    // There are 15 entries. With keeping false the loop stops at 12, dropping written, changed and
    // hash.
    for (size_t i = 0; i < std::size(all) - (keeping ? 0 : 3); ++i)
        if (!all[i].second.isEmpty())
            lines.push_back({TestRecord::tr(all[i].first), all[i].second});
    return lines;
}

} // namespace

// With keeping true, all 15 fields may appear.
std::vector<TTestRecordLine> TestRecordLines(const TTestRecord& record) {
    return Lines(record, true);
}

QString TestRecordLineText(const TTestRecordLine& line) {
    QString value = line.Value;
    // CRLF is folded first so that it gives one break, not two; a lone CR then becomes LF.
    // Example: "a\r\nb\rc" becomes "a\nb\nc".
    value.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString text = line.Label + QLatin1Char(' ');
    for (const QChar c : value) {
        if (c == QLatin1Char('\n'))
            text += QLatin1String("\n    ");
        else if (c == QLatin1Char('\t'))
            text += c;
        else if (c.category() == QChar::Other_Control || c == QChar(0x2028) || c == QChar(0x2029))
            text += QChar(QChar::ReplacementCharacter);
        else
            text += c;
    }
    return text;
}

std::vector<TTestRecordLine> TestRecordReportLines(const TTestRecord& record, bool changed) {
    std::vector<TTestRecordLine> lines = Lines(record, false);
    for (TTestRecordLine& line : lines)
        line.Value.replace(QLatin1Char('\n'),
                           QLatin1Char(' ')); // the page prints a value as one wrapped line
    if (changed)
        lines.push_back({TestRecord::tr("Warning:"), TestDataChangedText()});
    return lines;
}

QString TestRecordPath(const QString& pedPath) {
    return pedPath + QStringLiteral(".json");
}

TRecordReadResult LoadTestRecord(const QString& pedPath, TTestRecord& record) {
    // A record is a few hundred bytes; a huge file there is no record and is not read into memory,
    // and a FIFO or device there is refused rather than waited on.
    QByteArray json;
    // The limit passed is MaxTestRecordBytes, one MiB.
    const toolkit::TOpenResult read =
        toolkit::ReadRegularFile(TestRecordPath(pedPath), MaxTestRecordBytes, json);
    switch (read.Code) {
    case toolkit::TOpenCode::Ok:
        break;
    case toolkit::TOpenCode::Missing:
        // A missing record is no failure: only the code is returned, with no detail.
        return TRecordReadCode::Missing;
    case toolkit::TOpenCode::TooLarge:
        // An oversized file is reported as BadJson with the reader's detail, because it cannot
        // hold a record.
        return TRecordReadResult::Failure(TRecordReadCode::BadJson, 0, read.Detail);
    case toolkit::TOpenCode::NotRegular:
    case toolkit::TOpenCode::Failed:
        // Only these two cases keep the reader's error number; every other failure passes 0.
        return TRecordReadResult::Failure(TRecordReadCode::ReadFailed, read.Error, read.Detail);
    }
    // record changes only when decoding succeeds.
    const TTestRecordResult decoded = DecodeTestRecord(json, record);
    switch (decoded.Code) {
    case TTestRecordCode::Ok:
        return TRecordReadResult::Success();
    case TTestRecordCode::BadJson:
        return TRecordReadResult::Failure(TRecordReadCode::BadJson, 0, decoded.Detail);
    case TTestRecordCode::WrongType:
        // WrongType leaves the switch and reaches the return below.
        break;
    }
    return TRecordReadResult::Failure(TRecordReadCode::WrongType, 0, decoded.Detail);
}

std::optional<QString> FileSha256(const QString& path, int* error) {
    toolkit::TReadableFile file;
    const toolkit::TOpenResult opened = file.Open(path);
    if (!opened) {
        // A FIFO or device is no file to hash: said as "invalid argument" where no errno exists.
        if (error)
            *error = opened.Error ? opened.Error : EINVAL;
        return std::nullopt;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Read in blocks, so a large test is never held twice.
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(file.Descriptor(), block.data(), static_cast<size_t>(block.size()));
        // A read interrupted by a signal is simply retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (error)
                *error = errno;
            return std::nullopt;
        }
        if (n == 0)
            break;
        // Only the n bytes read are hashed. Short reads are normal, and the loop ends when read()
        // returns 0 at end of file.
        hash.addData(QByteArrayView(block.constData(), n));
    }
    return QString::fromLatin1(hash.result().toHex());
}

// Whether the reason is empty picks between the two sentences; an empty reason gives the one
// without a colon.
QString RecordReadFailureMessage(const QString& pedPath, const TRecordReadResult& result) {
    const QString reason = result.Reason();
    return reason.isEmpty() ? TestRecord::tr("The test details in file \"%1\" could not be read.")
                                  .arg(TestRecordPath(pedPath))
                            //: %2 is the reason.
                            : TestRecord::tr("The test details in file \"%1\" could not be read: %2.")
                                  .arg(TestRecordPath(pedPath), reason);
}

// Also used as the Warning line that TestRecordReportLines adds.
QString TestDataChangedText() {
    return TestRecord::tr("the test data was changed after its details were recorded");
}
