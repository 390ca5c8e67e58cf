// tarvix-cli archive add|list|get|verify|trend|remove|removed: the test archive from the command line. Each
// test is kept whole (the PED bytes as read, its details, the figures and verdict at archiving time) under
// the SHA-256 of its bytes; see archive/Archive.h.

#include "cli/ArchiveCli.h"
#include "cli/Cli.h"

#include "archive/Trend.h"

#include "data/Messages.h"
#include "files/ProfileFiles.h"
#include "files/Registrysettings.h"
#include "files/TestRecordFile.h"
#include "plot/TrendGraph.h"
#include "report/GraphFile.h"
#include "toolkit/Toolkit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonValue>
#include <cerrno>
#include <dirent.h>
#include <unistd.h>

namespace cli {

namespace {

// Used as the command name in every usage and error message of the archive actions.
const QString ArchiveCommand = QStringLiteral("archive");

// Files in the order given; a folder adds its *.PED files (any case, name order). A folder's
// files whose names are not valid UTF-8 cannot be named to the library: they go to `unnamed`.
QStringList ArchivePedFilesOf(const QStringList& filesOrFolders, QStringList& unnamed) {
    // Paths that are not folders are taken as given, whatever their ending and whether they exist;
    // ReadEntry reports them later. The readdir pass lists the folder again but keeps only names
    // that FileNameIsText rejects and that do not start with '.'.
    QStringList files;
    for (const QString& given : filesOrFolders) {
        const QFileInfo info(given);
        if (!info.isDir()) {
            files << info.absoluteFilePath();
            continue;
        }
        const QDir folder(info.absoluteFilePath());
        for (const QString& name :
             folder.entryList({QStringLiteral("*.ped")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
            files << folder.filePath(name);
        // QDir leaves such names out without a word.
        if (DIR* listing = ::opendir(QFile::encodeName(folder.path()).constData())) {
            while (const dirent* entry = ::readdir(listing)) {
                const QByteArray name(entry->d_name);
                if (!name.startsWith('.') && name.toLower().endsWith(".ped") &&
                    !toolkit::FileNameIsText(name))
                    unnamed << folder.filePath(QString::fromUtf8(name));
            }
            ::closedir(listing);
        }
    }
    return files;
}

// --profile, else the profile the window has chosen ([Analysis] Profile), else none.
int ArchiveChooseProfile(const QString& given, std::optional<analysis::TProfile>& profile) {
    // A bad --profile is refused through FindProfileOption, but a bad saved setting only prints a
    // warning and returns ExitOk, so tests are archived without a verdict.
    if (!given.isEmpty())
        return FindProfileOption(ArchiveCommand, given, profile);
    const QString chosen = LoadSettingText(QStringLiteral("Analysis/Profile"));
    if (chosen.isEmpty())
        return ExitOk;
    analysis::TProfile found;
    if (const analysis::TProfileResult read = files::FindProfile(chosen, found); !read)
        //: %1 says why the criteria profile cannot be used.
        PrintError(Cli::tr("tarvix-cli: archive: %1 Tests are archived without a verdict.")
                       .arg(analysis::ProfileMessage(chosen, read)));
    else
        profile = found;
    return ExitOk;
}

// Takes --profile, refuses any other option, opens or creates the archive, then reads and adds
// each file. Unreadable files are counted and the loop goes on; an archive failure other than
// Failed stops the loop. A summary line is always printed.
int ArchiveAdd(const QString& database, QStringList args) {
    QString profileName;
    if (const int taken = TakeOption(ArchiveCommand, args, QStringLiteral("--profile"), profileName);
        taken != ExitOk)
        return taken;
    if (args.isEmpty())
        return UsageError(ArchiveCommand, Cli::tr("add expects PED files or folders"));
    // Anything still starting with "--" after --profile is taken out is refused before the archive
    // is opened.
    for (const QString& arg : args)
        if (arg.startsWith(QLatin1String("--")))
            return UsageError(ArchiveCommand, Cli::tr("unknown option \"%1\"").arg(arg));
    std::optional<analysis::TProfile> profile;
    if (const int chosen = ArchiveChooseProfile(profileName, profile); chosen != ExitOk)
        return chosen;
    std::unique_ptr<archive::TArchive> store;
    if (const int opened = OpenArchive(database, store); opened != ExitOk)
        return opened;

    // Counters for the summary line; added and present together count the files successfully
    // archived.
    int added = 0, present = 0, unreadable = 0, refused = 0, empty = 0;
    int readFailed = ExitOk; // the first file that could not be read decides
    int storeFailed = ExitOk;
    QStringList unnamed;
    const QStringList files = ArchivePedFilesOf(args, unnamed);
    // Sorting makes the order of these errors independent of the order readdir returns names in.
    unnamed.sort();
    for (const QString& name : unnamed) {
        //: %1 is the file, its bytes that are no text shown as U+FFFD.
        PrintError(Cli::tr("tarvix-cli: archive: %1: the name is not valid UTF-8; rename the file")
                       .arg(toolkit::ShownText(name)));
        ++unreadable;
        // Nameless files count as unreadable, and the first one sets the read failure's code.
        readFailed = readFailed == ExitOk ? ExitReadFailed : readFailed;
    }
    for (const QString& path : files) {
        archive::TArchiveEntry entry;
        // ReadEntry reads the PED bytes and the details beside them. When the PED was read but its
        // details failed, the message names the details file.
        if (const archive::TEntryRead read = archive::ReadEntry(path, {}, profile, entry); !read) {
            PrintError(
                FailureText(read.Ped ? TestRecordPath(path) : path, read.Message(path), read.Reason()));
            ++unreadable;
            // The code depends on what failed: a failed PED read keeps its own code, a failed
            // details read gives ExitReadFailed, and details that were read but are invalid give
            // ExitInvalidData.
            const int code = !read.Ped                                     ? ExitCodeOf(read.Ped.Code)
                             : read.Details == TRecordReadCode::ReadFailed ? ExitReadFailed
                                                                           : ExitInvalidData;
            readFailed = readFailed == ExitOk ? code : readFailed;
            continue;
        }
        archive::TAddOutcome outcome = archive::TAddOutcome::Added;
        if (const archive::TArchiveResult stored = store->Add(entry, outcome); !stored) {
            // A refusal of this test's statement concerns this test only; a lost server, a full
            // disk, a lock or damage decides for every further test too: stop there.
            if (stored == archive::TArchiveCode::Failed) {
                //: %1 is the test's file; the archive's reason follows on the next lines.
                PrintError(Cli::tr("tarvix-cli: archive: %1 was not archived").arg(toolkit::ShownText(path)));
                ++refused;
            }
            const int failed = ReportArchiveFailure(stored, store->Display());
            storeFailed = storeFailed == ExitOk ? failed : storeFailed;
            // Only a Failed result goes on to the next file; every other code ends the loop, and
            // the summary is still printed.
            if (stored != archive::TArchiveCode::Failed)
                break;
            continue;
        }
        if (outcome == archive::TAddOutcome::Empty) {
            // A "no data" download: nothing to keep, and nothing wrong with the folder.
            ++empty;
            //: %1 is the PED file.
            PrintOut(Cli::tr("%1: no samples, not archived").arg(path));
            continue;
        }
        // Anything not Added here is a test already in the archive.
        const bool isNew = outcome == archive::TAddOutcome::Added;
        (isNew ? added : present) += 1;
        PrintOut(QStringLiteral("%1 %2 %3: %4")
                     .arg(QString::number(entry.Id), entry.Sha256, toolkit::ShownText(path),
                          //: What happened to a test given to the archive.
                          isNew ? Cli::tr("added") : Cli::tr("already present")));
    }
    // A test without samples is nothing wrong with the folder: said after the numbers.
    const QString withoutSamples =
        //: The number of PED files without samples, after the numbers of tests added and so on.
        empty > 0 ? Cli::tr(", %1 without samples").arg(empty) : QString();
    // The "not archived" count appears only when at least one test was refused.
    if (refused == 0)
        //: The numbers of tests added, present before and not readable.
        PrintOut(Cli::tr("%1 added, %2 already present, %3 unreadable")
                     .arg(QString::number(added), QString::number(present), QString::number(unreadable)) +
                 withoutSamples);
    else
        //: The numbers of tests added, present before, not readable and refused by the archive.
        PrintOut(Cli::tr("%1 added, %2 already present, %3 unreadable, %4 not archived")
                     .arg(QString::number(added), QString::number(present), QString::number(unreadable),
                          QString::number(refused)) +
                 withoutSamples);
    // An archive failure takes precedence over a read failure; when neither happened this is
    // ExitOk.
    return storeFailed != ExitOk ? storeFailed : readFailed;
}

QString ArchiveIsoText(const QDateTime& time) {
    return time.toString(time.time().msec() ? QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")
                                            : QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// The list's columns: option value, JSON key and heading (a source text: CSV keeps it, the
// text shows it translated).
struct TColumnName {
    archive::TColumn Column;
    const char* Key;
    const char* Heading;
};
// The order here is the list's column order. ArchiveList builds each row's values in this same
// order, and ArchiveTakeFilter turns a --sort key's index into an entry here, so the three must
// stay aligned.
const TColumnName Columns[] = {
    {archive::TColumn::Id, "id", QT_TRANSLATE_NOOP("Cli", "ID")},
    {archive::TColumn::Sha256, "sha256", QT_TRANSLATE_NOOP("Cli", "SHA-256")},
    {archive::TColumn::Downloaded, "downloaded", QT_TRANSLATE_NOOP("Cli", "Downloaded")},
    {archive::TColumn::SerialNo, "serial_no", QT_TRANSLATE_NOOP("Cli", "Serial No.")},
    {archive::TColumn::Vehicle, "vehicle", QT_TRANSLATE_NOOP("Cli", "Vehicle")},
    {archive::TColumn::Operator, "operator", QT_TRANSLATE_NOOP("Cli", "Operator")},
    {archive::TColumn::Site, "site", QT_TRANSLATE_NOOP("Cli", "Site")},
    {archive::TColumn::Peak, "peak_n", QT_TRANSLATE_NOOP("Cli", "Peak (N)")},
    {archive::TColumn::Verdict, "verdict", QT_TRANSLATE_NOOP("Cli", "Verdict")},
    {archive::TColumn::Profile, "profile", QT_TRANSLATE_NOOP("Cli", "Profile")},
    {archive::TColumn::FileName, "file_name", QT_TRANSLATE_NOOP("Cli", "File")},
};

// Keys come in the order of Columns, so an index into this list is an index into Columns.
QStringList ArchiveColumnKeys() {
    QStringList keys;
    for (const TColumnName& c : Columns)
        keys << QLatin1String(c.Key);
    return keys;
}

// An empty text leaves day unset and is no error; anything that Qt::ISODate cannot parse into a
// valid date is a usage error.
int ArchiveReadDay(const QString& option, const QString& text, std::optional<QDate>& day) {
    if (text.isEmpty())
        return ExitOk;
    const QDate parsed = QDate::fromString(text, Qt::ISODate);
    if (!parsed.isValid())
        return UsageError(ArchiveCommand,
                          Cli::tr("\"%1\" expects a date YYYY-MM-DD, not \"%2\"").arg(option, text));
    day = parsed;
    return ExitOk;
}

// Takes the list's filter options (and, with `sorting`, --sort, --descending and --limit) out of
// args.
int ArchiveTakeFilter(QStringList& args, archive::TListFilter& filter, bool sorting) {
    // These options need parsing before they reach the filter; --text and --vehicle go into it
    // directly.
    QString serial, from, to, verdict, sensor, sort, limit;
    const std::pair<const char*, QString*> valued[] = {{"--text", &filter.Text},
                                                       {"--vehicle", &filter.Vehicle},
                                                       {"--serial", &serial},
                                                       {"--from", &from},
                                                       {"--to", &to},
                                                       {"--verdict", &verdict},
                                                       {"--sensor", &sensor},
                                                       {"--sort", &sort},
                                                       {"--limit", &limit}};
    // Without sorting, --sort and --limit stay in args, and the caller then refuses them as extra
    // arguments.
    for (const auto& [name, value] : valued)
        if (sorting || (value != &sort && value != &limit))
            if (const int taken = TakeOption(ArchiveCommand, args, QLatin1String(name), *value);
                taken != ExitOk)
                return taken;
    if (sorting)
        filter.Descending = args.removeAll(QStringLiteral("--descending")) > 0;
    bool ok = true;
    // A search text longer than archive::MaxSearchCharacters, as counted by SearchLength, is
    // refused.
    for (const auto& [name, text] :
         {std::pair{"--text", &filter.Text}, std::pair{"--vehicle", &filter.Vehicle}})
        if (archive::SearchLength(*text) > archive::MaxSearchCharacters)
            return UsageError(
                ArchiveCommand,
                //: %1 is the option, %2 the longest search text allowed, in characters.
                Cli::tr("\"%1\" looks for at most %2 characters; give a shorter part of the text")
                    .arg(QLatin1String(name))
                    .arg(archive::MaxSearchCharacters));
    // The comma expression assigns first and then tests ok, so text such as "abc" or "-1" is a
    // usage error.
    if (!serial.isEmpty() && (filter.SerialNo = serial.toUInt(&ok), !ok))
        return UsageError(ArchiveCommand,
                          Cli::tr("\"--serial\" expects a serial number, not \"%1\"").arg(serial));
    // Zero and negative limits are refused along with non-numbers.
    if (!limit.isEmpty() && (filter.Limit = limit.toInt(&ok), !ok || filter.Limit <= 0))
        return UsageError(ArchiveCommand,
                          Cli::tr("\"--limit\" expects a positive number, not \"%1\"").arg(limit));
    if (const int read = ArchiveReadDay(QStringLiteral("--from"), from, filter.From); read != ExitOk)
        return read;
    if (const int read = ArchiveReadDay(QStringLiteral("--to"), to, filter.To); read != ExitOk)
        return read;
    // The verdict must be one of these six words.
    if (!verdict.isEmpty()) {
        static const QStringList verdicts = {
            "pass", "conditional_pass", "not_verifiable", "conditional_fail", "fail", "none"};
        if (!verdicts.contains(verdict))
            return UsageError(ArchiveCommand,
                              Cli::tr("unknown verdict \"%1\" (%2)").arg(verdict, verdicts.join(", ")));
        // "none" is stored as an empty string; every other word is stored as typed.
        filter.Verdict = verdict == QLatin1String("none") ? QString() : verdict;
    }
    if (!sensor.isEmpty()) {
        // The cast below relies on TCalibration's values following this list's order.
        static const QStringList states = {"calibrated", "overdue", "unregistered"};
        const qsizetype state = states.indexOf(sensor);
        if (state < 0)
            return UsageError(ArchiveCommand,
                              Cli::tr("\"--sensor\" expects %1, not \"%2\"").arg(states.join(", "), sensor));
        filter.Calibration = static_cast<archive::TCalibration>(state);
    }
    if (!sort.isEmpty()) {
        // A sort key's index in the keys list picks its Columns entry.
        const qsizetype column = ArchiveColumnKeys().indexOf(sort);
        if (column < 0)
            return UsageError(ArchiveCommand,
                              Cli::tr("\"--sort\" expects one of %1").arg(ArchiveColumnKeys().join(", ")));
        filter.SortBy = Columns[column].Column;
    }
    return ExitOk;
}

// Takes the format and the filter, refuses anything else, then prints the matching rows as a
// table.
int ArchiveList(const QString& database, QStringList args) {
    TOutputFormat format = TOutputFormat::Text;
    if (const int taken = TakeFormatOption(ArchiveCommand, args, format); taken != ExitOk)
        return taken;
    archive::TListFilter filter;
    if (const int taken = ArchiveTakeFilter(args, filter, true); taken != ExitOk)
        return taken;
    if (!args.isEmpty())
        return UsageError(ArchiveCommand, Cli::tr("list does not take \"%1\"").arg(args.first()));
    std::unique_ptr<archive::TArchive> store;
    if (const int opened = OpenArchiveToRead(database, store); opened != ExitOk)
        return opened;
    std::vector<archive::TListRow> rows;
    // When OpenArchiveToRead leaves store null, no listing is made and the table is printed with
    // headings only.
    if (const archive::TArchiveResult listed = store ? store->List(filter, rows) : archive::TArchiveCode::Ok;
        !listed)
        return ReportArchiveFailure(listed, store->Display());
    TOutputTable table;
    table.Keys = ArchiveColumnKeys();
    for (const TColumnName& c : Columns)
        table.Headings << QLatin1String(c.Heading);
    for (const archive::TListRow& r : rows)
        table.Rows.push_back({QJsonValue(r.Id), r.Sha256, ArchiveIsoText(r.Downloaded),
                              QJsonValue(qint64(r.SerialNo)), r.Vehicle, r.Operator, r.Site, r.PeakN,
                              r.Verdict, r.Profile, r.FileName});
    PrintTable(table, format);
    return ExitOk;
}

// The figure of the filtered tests over time, drawn by the window's painter to PNG, SVG or PDF,
// with the limits of the profile (--profile, else the window's) on that figure.
int ArchiveTrend(const QString& database, QStringList args) {
    // All arguments, the profile and the output are checked before the archive is opened.
    QString profileName;
    if (const int taken = TakeOption(ArchiveCommand, args, QStringLiteral("--profile"), profileName);
        taken != ExitOk)
        return taken;
    archive::TListFilter filter;
    if (const int taken = ArchiveTakeFilter(args, filter, false); taken != ExitOk)
        return taken;
    QStringList figures;
    for (const archive::TTrendFigureName& name : archive::TrendFigures)
        figures << QLatin1String(name.Key);
    // Exactly two plain arguments are accepted: a figure key and an output file.
    if (args.size() != 2 || args[0].startsWith(QLatin1String("--")) ||
        args[1].startsWith(QLatin1String("--")))
        return UsageError(ArchiveCommand,
                          Cli::tr("trend expects a figure (%1) and an output PNG, SVG or PDF file")
                              .arg(figures.join(", ")));
    const std::optional<archive::TTrendFigure> figure = archive::TrendFigureOf(args[0]);
    if (!figure)
        return UsageError(ArchiveCommand,
                          Cli::tr("unknown figure \"%1\" (%2)").arg(args[0], figures.join(", ")));
    const QString out = FullPath(args[1]);
    const std::optional<TGraphFileFormat> format = GraphFileFormatOf(out);
    if (!format)
        return UsageError(ArchiveCommand,
                          Cli::tr("the output \"%1\" names no graph type; use .png, .svg or .pdf").arg(out));
    std::optional<analysis::TProfile> profile;
    if (const int chosen = ArchiveChooseProfile(profileName, profile); chosen != ExitOk)
        return chosen;
    // The archive, profile and output are collected so Refuse can turn the run down before the
    // archive is opened; any result other than ExitOk ends the command.
    TCommandFiles touched(ArchiveCommand);
    touched.Archive(database);
    touched.Profile(profile);
    touched.Output(out);
    if (const int refused = touched.Refuse(); refused != ExitOk)
        return refused;
    std::unique_ptr<archive::TArchive> store;
    // Trend never creates or changes the archive: it opens only an existing one, read-only.
    if (const int opened = OpenArchive(database, store, {.Create = false, .ReadOnly = true});
        opened != ExitOk)
        return opened;
    std::vector<archive::TTrendPoint> points;
    // A null profile means no verdict and no limit lines in the trend.
    const analysis::TProfile* judging = profile ? &*profile : nullptr;
    if (const archive::TArchiveResult read =
            archive::TrendPoints(*store, filter, *figure, judging, {}, points);
        !read)
        return ReportArchiveFailure(read, store->Display());
    const archive::TTrendFigureName& name = archive::TrendFigureName(*figure);
    const TTrendGraph trend(MakeTrendSeries(
        archive::TrendTitle(name, judging), QString::fromLatin1(name.Unit), points,
        profile ? archive::TrendLimits(*profile, *figure) : std::vector<archive::TTrendLimit>{}));
    const TWriteResult result = WriteGraphFile(trend.Graph(), DefaultGraphSize, out, *format);
    return result ? ExitOk : ReportWriteFailure(result, TNoMemoryFor::DrawTrend, out);
}

// Writes the archived PED bytes to OUT and its details beside it, after checking the archive, OUT
// and the details file.
int ArchiveGet(const QString& database, const QStringList& args) {
    if (args.size() != 2)
        return UsageError(ArchiveCommand,
                          Cli::tr("get expects an archive id or SHA-256 and an output PED file"));
    // The key is lowercased, so an uppercase SHA-256 is accepted. A key of 64 decimal digits does
    // not fit toLongLong, so isId stays false and the key is matched as a SHA-256.
    const QString key = args[0].toLower();
    bool isId = false;
    const qint64 id = key.toLongLong(&isId);
    static const QRegularExpression sha(QStringLiteral("^[0-9a-f]{64}$"));
    if (!isId && !sha.match(key).hasMatch())
        return UsageError(ArchiveCommand,
                          Cli::tr("\"%1\" is neither an archive id nor a SHA-256").arg(args[0]));
    const QString out = FullPath(args[1]);
    const QString details = TestRecordPath(out);
    TCommandFiles touched(ArchiveCommand);
    touched.Archive(database);
    touched.Output(out);
    touched.Output(details);
    if (const int refused = touched.Refuse(); refused != ExitOk)
        return refused;
    std::unique_ptr<archive::TArchive> store;
    if (const int opened = OpenArchiveToRead(database, store); opened != ExitOk)
        return opened;
    archive::TArchiveEntry entry;
    // A null store counts as "no such test".
    const archive::TArchiveResult found = !store ? archive::TArchiveResult(archive::TArchiveCode::NotFound)
                                          : isId ? store->Get(id, entry)
                                                 : store->Get(key, entry);
    if (found == archive::TArchiveCode::NotFound) {
        PrintError(Cli::tr("tarvix-cli: archive: no test \"%1\" in the test archive \"%2\"")
                       .arg(args[0], ChosenArchiveDisplay(database)));
        return ExitNotInArchive;
    }
    if (!found)
        return ReportArchiveFailure(found, store->Display());
    // SaveAtomically writes the PED bytes, and then the details are handled.
    if (const TWriteResult written = SaveAtomically(out, entry.Ped); !written)
        return ReportWriteFailure(written, TNoMemoryFor::WriteTest, out);
    // The test whole: its details go beside it, as the window saves them; details an earlier
    // test left there go, so what stands beside OUT always belongs to the test written.
    if (!entry.Details.Empty() || !entry.Details.PedSha256.isEmpty()) {
        if (const TWriteResult written = SaveTestRecord(out, entry.Details); !written)
            return ReportWriteFailure(written, TNoMemoryFor::WriteTestDetails, details);
    } else if (::unlink(QFile::encodeName(details).constData()) != 0 && errno != ENOENT) {
        // errno is saved before any further call can change it.
        const int error = errno;
        return ReportWriteFailure(TWriteResult(TWriteCode::WriteFailed, error),
                                  TNoMemoryFor::WriteTestDetails, details);
    }
    return ExitOk;
}

// Takes no arguments. The database's integrity check comes first, then each test's bytes are
// checked against its SHA-256; the exit code is ExitRecordMismatch when any test changed.
int ArchiveVerify(const QString& database, const QStringList& args) {
    if (!args.isEmpty())
        return UsageError(ArchiveCommand, Cli::tr("verify does not take \"%1\"").arg(args.first()));
    std::unique_ptr<archive::TArchive> store;
    if (const int opened = OpenArchiveToRead(database, store); opened != ExitOk)
        return opened;
    std::vector<archive::TVerifyFailure> failures;
    qint64 checked = 0;
    // Without an archive, nothing is checked, and the output reads "0 tests checked, 0 changed"
    // with ExitOk.
    if (store) {
        // The database's own check first: a damaged file is told as such, whatever its tests hold.
        QStringList problems;
        if (const archive::TArchiveResult read = store->CheckIntegrity(problems); !read)
            return ReportArchiveFailure(read, store->Display());
        for (const QString& problem : problems)
            //: %1 is the archive, %2 a finding of SQLite's integrity check.
            PrintError(Cli::tr("tarvix-cli: %1: integrity check: %2").arg(store->Display(), problem));
        // Any finding makes the archive count as damaged, and the tests are then not checked one
        // by one.
        if (!problems.isEmpty())
            return ReportArchiveFailure(archive::TArchiveResult::Failure(archive::TArchiveCode::Damaged),
                                        store->Display());
        if (const archive::TArchiveResult verified = store->Verify(failures, checked); !verified)
            return ReportArchiveFailure(verified, store->Display());
    }
    for (const archive::TVerifyFailure& f : failures)
        //: %1 is the test's archive id, %2 its SHA-256, %3 the SHA-256 of its bytes now (or none).
        PrintError(Cli::tr("%1 %2: the stored test no longer has this SHA-256 (its bytes have %3)")
                       .arg(f.Id)
                       .arg(f.Sha256, f.Actual.isEmpty() ? Cli::tr("none") : f.Actual));
    PrintOut(Cli::tr("%1 tests checked, %2 changed").arg(checked).arg(failures.size()));
    return failures.empty() ? ExitOk : ExitRecordMismatch;
}

// Takes a test out of the archive, the reason and who did it recorded there.
int ArchiveRemove(const QString& database, QStringList args) {
    QString reason;
    if (const int taken = TakeOption(ArchiveCommand, args, QStringLiteral("--reason"), reason);
        taken != ExitOk)
        return taken;
    bool isId = false;
    // Anything other than exactly one argument, or an id of zero or below, is a usage error.
    const qint64 id = args.size() == 1 ? args[0].toLongLong(&isId) : 0;
    if (!isId || id <= 0)
        return UsageError(ArchiveCommand, Cli::tr("remove expects an archive id and --reason TEXT"));
    if (!archive::IsRemovalReason(reason))
        return UsageError(ArchiveCommand, Cli::tr("remove expects a reason on one line after \"--reason\""));
    std::unique_ptr<archive::TArchive> store;
    // With Create false, removing a test never makes a new archive.
    if (const int opened = OpenArchive(database, store, {.Create = false}); opened != ExitOk)
        return opened;
    archive::TRemoval removal;
    const archive::TArchiveResult removed = store->Remove(id, reason, removal);
    if (removed == archive::TArchiveCode::NotFound) {
        PrintError(Cli::tr("tarvix-cli: archive: no test \"%1\" in the test archive \"%2\"")
                       .arg(args[0], store->Display()));
        return ExitNotInArchive;
    }
    if (!removed)
        return ReportArchiveFailure(removed, store->Display());
    //: %1 is the test's archive id, %2 its SHA-256.
    PrintOut(Cli::tr("%1 %2: removed").arg(QString::number(removal.TestId), removal.Sha256));
    return ExitOk;
}

// The record of the tests taken out of the archive.
int ArchiveRemoved(const QString& database, QStringList args) {
    // Takes only the format and prints every recorded removal as a table.
    TOutputFormat format = TOutputFormat::Text;
    if (const int taken = TakeFormatOption(ArchiveCommand, args, format); taken != ExitOk)
        return taken;
    if (!args.isEmpty())
        return UsageError(ArchiveCommand, Cli::tr("removed does not take \"%1\"").arg(args.first()));
    std::unique_ptr<archive::TArchive> store;
    if (const int opened = OpenArchive(database, store, {.ReadOnly = true}); opened != ExitOk)
        return opened;
    std::vector<archive::TRemoval> removals;
    if (const archive::TArchiveResult read = store->Removals(removals); !read)
        return ReportArchiveFailure(read, store->Display());
    TOutputTable table;
    // Keys, headings and each row's values below share one order, so all three must change
    // together.
    table.Keys = QStringList{"removed_at", "id",         "sha256",     "serial_no",
                             "downloaded", "removed_by", "removed_on", "reason"};
    table.Headings =
        QStringList{QT_TRANSLATE_NOOP("Cli", "Removed"),    QT_TRANSLATE_NOOP("Cli", "ID"),
                    QT_TRANSLATE_NOOP("Cli", "SHA-256"),    QT_TRANSLATE_NOOP("Cli", "Serial No."),
                    QT_TRANSLATE_NOOP("Cli", "Downloaded"), QT_TRANSLATE_NOOP("Cli", "By"),
                    QT_TRANSLATE_NOOP("Cli", "On"),         QT_TRANSLATE_NOOP("Cli", "Reason")};
    for (const archive::TRemoval& r : removals)
        table.Rows.push_back({ArchiveIsoText(r.RemovedAt), QJsonValue(r.TestId), r.Sha256,
                              QJsonValue(qint64(r.SerialNo)), ArchiveIsoText(r.Downloaded), r.RemovedBy,
                              r.RemovedOn, r.Reason});
    PrintTable(table, format);
    return ExitOk;
}

} // namespace

// --database is taken out wherever it appears; the first remaining argument is the action, and the
// rest go to that action.
int RunArchive(const QStringList& arguments) {
    QStringList args = arguments;
    QString database;
    if (const int taken = TakeOption(ArchiveCommand, args, QStringLiteral("--database"), database);
        taken != ExitOk)
        return taken;
    // With no action left, this is empty and falls through to the usage error at the end.
    const QString action = args.isEmpty() ? QString() : args.takeFirst();
    if (action == QLatin1String("add"))
        return ArchiveAdd(database, args);
    if (action == QLatin1String("list"))
        return ArchiveList(database, args);
    if (action == QLatin1String("get"))
        return ArchiveGet(database, args);
    if (action == QLatin1String("verify"))
        return ArchiveVerify(database, args);
    if (action == QLatin1String("trend"))
        return ArchiveTrend(database, args);
    if (action == QLatin1String("remove"))
        return ArchiveRemove(database, args);
    if (action == QLatin1String("removed"))
        return ArchiveRemoved(database, args);
    return UsageError(ArchiveCommand, Cli::tr("expects add, list, get, verify, trend, remove or removed"));
}

} // namespace cli
