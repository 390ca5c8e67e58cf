// The options, messages and output tables the archive commands share (see ArchiveCli.h).

#include "cli/ArchiveCli.h"
#include "cli/Cli.h"

#include "analysis/Texts.h"
#include "archive/Calibration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace cli {

// Every archive result maps to one tool exit code. A value that no case names falls through the
// switch and becomes ExitInternalError.
int ExitCodeOf(archive::TArchiveCode code) {
    using archive::TArchiveCode;
    switch (code) {
    case TArchiveCode::Ok:
        return ExitOk;
    case TArchiveCode::BadUrl:
        return ExitUsage;
    case TArchiveCode::NoDriver:
    case TArchiveCode::Unreachable:
    case TArchiveCode::ConnectionLost:
        return ExitArchiveUnreachable;
    case TArchiveCode::NewerSchema:
        return ExitArchiveNewer;
    case TArchiveCode::Damaged:
    case TArchiveCode::Busy:
    case TArchiveCode::Failed:
        return ExitArchiveRefused;
    case TArchiveCode::WriteFailed:
        return ExitWriteFailed;
    case TArchiveCode::NotFound:
        return ExitNotInArchive;
    }
    return ExitInternalError;
}

int TakeOption(const QString& command, QStringList& args, const QString& name, QString& value) {
    const QString prefix = name + QLatin1Char('=');
    // Every occurrence of the option is taken out, and each one overwrites value, so the last one
    // wins. After a removal i is not advanced, because the next argument has moved into slot i.
    // For example, {"--format", "csv", "--format=json"} first loses two entries and yields csv,
    // then loses one more and yields json.
    for (qsizetype i = 0; i < args.size();) {
        const QString arg = args[i];
        if (arg != name && !arg.startsWith(prefix)) {
            ++i;
            continue;
        }
        QString given;
        if (arg.startsWith(prefix)) {
            given = arg.mid(prefix.size());
            args.removeAt(i);
        } else {
            if (i + 1 < args.size())
                given = args[i + 1];
            // When "--name" is the last argument, only that one entry is removed; given stays
            // empty, and the next check reports it.
            args.remove(i, std::min<qsizetype>(2, args.size() - i));
        }
        if (given.isEmpty())
            return UsageError(command, Cli::tr("\"%1\" needs a value").arg(name));
        value = given;
    }
    return ExitOk;
}

int TakeFormatOption(const QString& command, QStringList& args, TOutputFormat& format) {
    QString value;
    if (const int taken = TakeOption(command, args, QStringLiteral("--format"), value); taken != ExitOk)
        return taken;
    // TakeOption never stores an empty value, so an empty value here means the option was absent,
    // and the format is then set to Text.
    if (value.isEmpty() || value == QLatin1String("text"))
        format = TOutputFormat::Text;
    else if (value == QLatin1String("csv"))
        format = TOutputFormat::Csv;
    else if (value == QLatin1String("json"))
        format = TOutputFormat::Json;
    else
        return UsageError(command, Cli::tr("unknown format \"%1\" (text, csv, json)").arg(value));
    return ExitOk;
}

int ReportArchiveFailure(const archive::TArchiveResult& result, const QString& display) {
    // The sentence may hold the reason already (a server's refusal): it is not told twice.
    const QString message = archive::ArchiveMessage(result, display);
    // The reason is simplified (whitespace collapsed) before the containment test. When the
    // message already holds it, or when the reason is empty, an empty reason is passed on, and
    // FailureText prints the message alone.
    const QString reason = result.Reason().simplified();
    PrintError(FailureText(display, message, message.contains(reason) ? QString() : result.Reason()));
    return ExitCodeOf(result.Code);
}

namespace {
// The archive as messages name it: without a password.
QString DisplayOf(const QString& chosen) {
    archive::TDatabaseUrl url;
    QString problem;
    // When the text does not parse, it is shown exactly as given.
    return archive::ParseDatabaseUrl(chosen, url, problem) ? url.Display() : chosen;
}
} // namespace

int OpenArchive(const QString& database, std::unique_ptr<archive::TArchive>& opened,
                const archive::TOpenOptions& options, bool* missing) {
    const QString chosen = archive::ChosenArchive(database);
    const archive::TArchiveResult result = archive::TArchive::Open(chosen, opened, options);
    if (missing)
        *missing = result == archive::TArchiveCode::NotFound;
    // A successful result returns ExitOk. So does NotFound when the caller passed missing, and
    // opened then stays empty.
    if (result || (missing && *missing))
        return ExitOk;
    if (result == archive::TArchiveCode::BadUrl)
        return UsageError(QString(), archive::ArchiveMessage(result, QString()));
    return ReportArchiveFailure(result, DisplayOf(chosen));
}

int OpenArchiveToRead(const QString& database, std::unique_ptr<archive::TArchive>& opened) {
    bool missing = false;
    return OpenArchive(database, opened, {.Create = false, .ReadOnly = true}, &missing);
}

QString ChosenArchiveDisplay(const QString& database) {
    return DisplayOf(archive::ChosenArchive(database));
}

void PrintTable(const TOutputTable& table, TOutputFormat format) {
    const auto text = [](const QJsonValue& cell) {
        // Numbers use up to 15 significant digits, so 0.1 prints as "0.1" and 1e20 as "1e+20".
        // Other values go through toString.
        return cell.isDouble() ? QString::number(cell.toDouble(), 'g', 15) : cell.toString();
    };
    if (format == TOutputFormat::Json) {
        QJsonArray rows;
        for (const std::vector<QJsonValue>& row : table.Rows) {
            QJsonObject object;
            // Cells beyond the number of Keys are dropped, and a short row simply leaves the later
            // keys out of its object.
            for (size_t c = 0; c < row.size() && c < size_t(table.Keys.size()); ++c)
                object.insert(table.Keys[qsizetype(c)], row[c]);
            rows.append(object);
        }
        // trimmed() removes the trailing line break that toJson leaves.
        PrintData(QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Indented)).trimmed());
        return;
    }
    analysis::TTextTable cells{table.Headings, {}, {}};
    if (format == TOutputFormat::Text)
        for (QString& heading : cells.Heading)
            heading = Cli::tr(heading.toUtf8().constData());
    for (const std::vector<QJsonValue>& row : table.Rows) {
        QStringList line;
        for (const QJsonValue& cell : row)
            line << (format == TOutputFormat::Text ? toolkit::ShownText(text(cell)) : text(cell));
        cells.Rows.push_back(line);
    }
    if (format == TOutputFormat::Csv) {
        PrintData(toolkit::CsvLine(cells.Heading));
        for (const QStringList& row : cells.Rows)
            PrintData(toolkit::CsvLine(row));
        return;
    }
    const QString aligned = analysis::AlignedText(cells, QString());
    // An empty table prints nothing. Otherwise the last character of the aligned text is dropped
    // before PrintOut adds its own line break.
    if (!aligned.isEmpty())
        PrintOut(aligned.chopped(1));
}

std::optional<QString> CalibrationStatus(const TTarvixData& record, analysis::TCalibrationState* state) {
    // The state is reset first, so every return without a lookup leaves it as NotRecorded.
    if (state)
        *state = analysis::TCalibrationState::NotRecorded;
    // Never made just for this: only an archive the settings name or one already there is read.
    const QString configured = archive::ConfiguredArchive();
    const QString chosen = configured.isEmpty() ? archive::DefaultArchivePath() : configured;
    std::unique_ptr<archive::TArchive> opened;
    // The options set only ReadOnly, and a missing archive returns nothing without any message.
    const archive::TArchiveResult result = archive::TArchive::Open(chosen, opened, {.ReadOnly = true});
    if (result == archive::TArchiveCode::NotFound)
        return std::nullopt;
    // Any other failure prints a note on standard error but still returns nothing, so the caller
    // carries on without the status.
    if (!result) {
        //: %1 says why the test archive cannot be used.
        PrintError(Cli::tr("tarvix-cli: the calibration status is left out: %1")
                       .arg(archive::ArchiveMessage(result, DisplayOf(chosen))));
        return std::nullopt;
    }
    const QDate recorded = archive::DownloadedOf(record).date();
    archive::TCalibrationLookup found;
    // The status is left out when the lookup fails or the register is not kept, and the state then
    // stays NotRecorded.
    if (!archive::LookUpCalibration(*opened, record.SerialNo, recorded, found) || !found.RegisterKept)
        return std::nullopt;
    if (state)
        *state = found.State;
    return archive::CalibrationStatusText(found.Sensor, recorded);
}

} // namespace cli
