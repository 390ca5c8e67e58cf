// tarvix-cli details FILE.PED [--set KEY=VALUE]...: prints or sets the test details beside a PED
// file as the Test Details dialog does, so a station can script them. An archived test gets the
// new details in the archive too.

#include "cli/ArchiveCli.h"
#include "cli/Cli.h"

#include "data/Messages.h"
#include "files/TestRecordFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace cli {

namespace {

const QString DetailsCommand = QStringLiteral("details");

// The keys a user sets; the hash, the times and the note of changed data are the program's.
const QStringList TextKeys = {"make",           "model",     "registration",
                              "load_condition", "procedure", "brake_condition",
                              "operator",       "site",      "notes"};
const QStringList NumberKeys = {"odometer_km", "ambient_temperature_c"};

// Puts KEY=VALUE into the record's JSON; a usage error for an unknown key or a bad number.
int DetailsSetField(const QString& assignment, QJsonObject& json) {
    const qsizetype eq = assignment.indexOf(QLatin1Char('='));
    const QString key = assignment.left(eq);
    const QString value = assignment.mid(eq + 1);
    if (eq <= 0 || (!TextKeys.contains(key) && !NumberKeys.contains(key)))
        return UsageError(DetailsCommand, Cli::tr("\"--set\" expects KEY=VALUE with KEY one of %1")
                                              .arg((TextKeys + NumberKeys).join(QStringLiteral(", "))));
    if (TextKeys.contains(key)) {
        json.insert(key, value);
        return ExitOk;
    }
    bool ok = true;
    const double number = value.isEmpty() ? 0 : QLocale::c().toDouble(value, &ok);
    if (!ok)
        return UsageError(
            DetailsCommand,
            Cli::tr("\"%1\" expects a number (with a decimal point), not \"%2\"").arg(key, value));
    json.insert(key, value.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(number));
    return ExitOk;
}

// The archived test with these bytes gets the new details; an archive that is not there is
// not made for it.
int DetailsUpdateArchive(const QString& database, const QString& sha, const TTestRecord& details) {
    std::unique_ptr<archive::TArchive> store;
    bool missing = false;
    if (const int opened = OpenArchive(database, store, {.Create = false}, &missing);
        opened != ExitOk || missing)
        return opened;
    const archive::TArchiveResult updated = store->UpdateDetails(sha, details);
    if (updated == archive::TArchiveCode::NotFound)
        return ExitOk;
    if (!updated)
        return ReportArchiveFailure(updated, store->Display());
    PrintOut(Cli::tr("Test archive: details updated in %1").arg(store->Display()));
    return ExitOk;
}

} // namespace

int RunDetails(const QStringList& arguments) {
    QStringList args = arguments;
    QString database;
    if (const int taken = TakeOption(DetailsCommand, args, QStringLiteral("--database"), database);
        taken != ExitOk)
        return taken;
    QStringList assignments, files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--set")) {
            if (++i >= args.size())
                return UsageError(DetailsCommand, Cli::tr("\"--set\" needs KEY=VALUE"));
            assignments << args[i];
        } else if (args[i].startsWith(QLatin1String("--set="))) {
            assignments << args[i].mid(6);
        } else {
            files << args[i];
        }
    }
    args = files;
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--")))
        return UsageError(DetailsCommand, Cli::tr("expects one PED file"));
    const QString path = FullPath(args.first());
    TTarvixData test;
    if (const int loaded = LoadPed(path, test); loaded != ExitOk)
        return loaded;
    if (assignments.isEmpty()) {
        if (!PrintTestDetails(path, DetailsCommand))
            PrintOut(Cli::tr("%1: no test details recorded").arg(toolkit::ShownText(path)));
        return ExitOk;
    }

    // The details are read and replaced; the archive gets them too.
    TCommandFiles touched(DetailsCommand);
    touched.InputAlone(path);
    touched.Archive(database);
    touched.Output(TestRecordPath(path));
    if (const int refused = touched.Refuse(); refused != ExitOk)
        return refused;
    TTestRecord record;
    if (const TRecordReadResult read = LoadTestRecord(path, record);
        !read && read != TRecordReadCode::Missing) {
        // Writing over a record that cannot be read would lose it.
        PrintError(QStringLiteral("tarvix-cli: details: %1").arg(RecordReadFailureMessage(path, read)));
        return ExitRecordMismatch;
    }
    QJsonObject json = QJsonDocument::fromJson(EncodeTestRecord(record)).object();
    for (const QString& assignment : assignments)
        if (const int set = DetailsSetField(assignment, json); set != ExitOk)
            return set;
    if (!DecodeTestRecord(QJsonDocument(json).toJson(), record))
        return UsageError(DetailsCommand, Cli::tr("the details cannot be kept"));
    int error = 0;
    const std::optional<QString> sha = FileSha256(path, &error);
    if (!sha) {
        PrintError(
            FailureText(path, PedResultMessage(TPedCode::PedReadFailed, path), toolkit::SystemReason(error)));
        return ExitReadFailed;
    }
    // As the dialog does: a new record is stamped with the test's hash; an existing one keeps
    // the hash it had, so a change to the test data still shows.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (record.PedSha256.isEmpty())
        record.PedSha256 = *sha;
    if (!record.WrittenAt.isValid())
        record.WrittenAt = now;
    record.ChangedAt = now;
    if (const TWriteResult written = SaveTestRecord(path, record); !written)
        return ReportWriteFailure(written, TNoMemoryFor::WriteTestDetails, TestRecordPath(path));
    PrintTestDetails(path, DetailsCommand);
    return DetailsUpdateArchive(database, *sha, record);
}

} // namespace cli
