#pragma once
// tarvix-cli: the command table's row type, the exit codes and the helpers every command shares.

#include <QSize>
#include <QString>
#include <QStringList>

#include "data/ForceUnit.h"
#include "data/Messages.h"
#include "data/Tarvixdata.h"
#include "files/AtomicFile.h"
#include "toolkit/TouchedFiles.h"

#include <QCoreApplication>

#include <optional>

namespace analysis {
struct TProfile;
}

// The context of the command-line tool's texts for the translators: Cli::tr("...").
struct Cli {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

namespace cli {

// The size of a graph file drawn without --size (graph), and of a trend.
inline constexpr QSize DefaultGraphSize(800, 500);

// Exit codes, as documented in the usage text and the README. Results reach them only through
// ExitCodeOf below, so renumbering a result can never change what scripts see.
enum ExitCode : int {
    ExitOk = 0,
    ExitReadFailed = 1,
    ExitBadSignature = 2,
    ExitLaterVersion = 3,
    ExitInvalidData = 4,
    ExitWriteFailed = 5,
    ExitPortOpenFailed = 6,
    ExitSensorInvalidData = 7,
    ExitTimeOut = 8,
    ExitConnectionLost = 9,      // the port failed (device gone) during a download
    ExitRuleFailed = 10,         // analyse: a rule of the profile failed
    ExitNotVerifiable = 11,      // analyse: no rule failed, but one could not be verified
    ExitRecordMismatch = 12,     // verify: a test's details are missing or were recorded for other data
    ExitNoMemory = 13,           // not enough memory for the test
    ExitSensorDataLost = 14,     // download: bytes from the sensor were lost in a full receive buffer
    ExitArchiveUnreachable = 15, // the test archive cannot be opened or reached, or the server went away
    ExitArchiveNewer = 16,       // the test archive has a schema of a later version of the program
    ExitArchiveRefused = 17,     // the test archive is damaged, no archive, or stayed locked
    ExitNotInArchive = 18,       // no such test in the archive, or no such sensor in the register
    ExitUsage = 64,
    ExitInternalError = 70,
};

// One row of the dispatcher table in main.cpp.
struct Command {
    const char* name;
    const char* arguments; // shown after the name in the usage text (a source text, as summary)
    const char* summary;
    bool needsGui;                       // runs under a QGuiApplication (offscreen when there is no display)
    int (*run)(const QStringList& args); // the arguments after the command name
};

// Writes a line (a newline is added) to standard output / standard error. A failure to write
// standard output is remembered and makes the tool exit with an error at the end.
// Control characters other than line breaks and tabs are shown escaped (toolkit::ShownText); a
// name or a text from a file that may hold line breaks goes through toolkit::ShownText first.
void PrintOut(const QString& line);
void PrintError(const QString& line);
// Standard output as given, for CSV and JSON that programs read.
void PrintData(const QString& line);
// True once writing standard output failed (flushes first); main reports it at the end.
bool StandardOutputFailed();

// Reports wrong usage of `command` on standard error and returns ExitUsage.
int UsageError(const QString& command, const QString& problem);

// Reads the option at args[i]: "--name=value", or for a name in `valued` "--name value" (i then
// moves past the value). name receives the option, value its value (empty for a flag); ExitOk, or
// a usage error when a value is missing.
int ReadOption(const QString& command, const QStringList& args, qsizetype& i, const QStringList& valued,
               QString& name, QString& value);

// A failure as command-line tools say it: "tarvix-cli: FILE: reason" first, then the
// program's message with its advice; the message alone when there is no reason.
QString FailureText(const QString& path, const QString& message, const QString& reason);

// The files a command touches (toolkit/TouchedFiles.h), with the kinds its refusal names. The
// settings file is always among them. A command registers what it reads and every file it
// replaces, then calls Refuse() before its first write.
class TCommandFiles {
public:
    explicit TCommandFiles(QString command);
    // A PED file read, and the test details beside it, which are read with it.
    void Input(const QString& ped);
    // A PED file read without its details (details writes them).
    void InputAlone(const QString& ped);
    void Profile(const std::optional<analysis::TProfile>& profile);
    // The archive --database names (empty: the configured or the default one) when it is a
    // file, with SQLite's journal files beside it.
    void Archive(const QString& database);
    void Output(const QString& path);
    // ExitOk, or the refusal on standard error and ExitUsage (64): an output is another file
    // touched, links included.
    int Refuse() const;

private:
    QString FCommand;
    toolkit::TTouchedFiles FFiles;
};

// Reports a failed write of `out` on standard error (our out-of-memory message, "Not enough
// memory to <doing> ...", or the write failure with its reason); returns the exit code.
int ReportWriteFailure(const TWriteResult& result, TNoMemoryFor doing, const QString& out);

// The profile that --profile names (empty: none): ExitOk, or a usage error with the problem.
int FindProfileOption(const QString& command, const QString& name,
                      std::optional<analysis::TProfile>& profile);

// Takes "--unit SYMBOL" or "--unit=SYMBOL" (N, lbf, kgf, daN in any case; the last one given
// counts) out of args into unit: ExitOk, or a usage error for a missing or unknown unit.
int TakeForceUnitOption(const QString& command, QStringList& args, TForceUnit& unit);

// The absolute form of a path given on the command line; messages name files by it.
QString FullPath(const QString& path);

// Prints the test details beside a PED file ("Test details: FILE.json", a line per field, whether
// the test data still matches them); a record that cannot be read is named on standard error.
// False when there is no record.
bool PrintTestDetails(const QString& path, const QString& command);

// The one table from results to exit codes.
int ExitCodeOf(TPedCode code);
int ExitCodeOf(TWriteCode code);

// Loads a PED file; on failure prints the program's message for the result and returns its
// exit code, else ExitOk.
int LoadPed(const QString& path, TTarvixData& record);

// Commands, one file each.
int RunInfo(const QStringList& args);     // CmdInfo.cpp
int RunConvert(const QStringList& args);  // CmdConvert.cpp
int RunReport(const QStringList& args);   // CmdReport.cpp (printed report)
int RunDownload(const QStringList& args); // CmdDownload.cpp (download from the sensor)
int RunPorts(const QStringList& args);    // CmdPorts.cpp (the COM table)
int RunAnalyse(const QStringList& args);  // CmdAnalyse.cpp (applications, figures, verdicts)
int RunVerify(const QStringList& args);   // CmdVerify.cpp (test details against their PED files)
int RunGraph(const QStringList& args);    // CmdGraph.cpp (the graph as PNG, SVG or PDF)
int RunCompare(const QStringList& args);  // CmdCompare.cpp (several tests side by side)
int RunArchive(const QStringList& args);  // CmdArchive.cpp (the test archive)
int RunSensors(const QStringList& args);  // CmdSensors.cpp (the sensor register)
int RunDetails(const QStringList& args);  // CmdDetails.cpp (the test details beside a PED file)

} // namespace cli
