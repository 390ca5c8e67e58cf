// The files a command touches and its refusal of an output that is one of them (see Cli.h).

#include "cli/Cli.h"

#include "analysis/Criteria.h"
#include "archive/DatabaseUrl.h"
#include "data/TestRecord.h"
#include "files/Registrysettings.h"

namespace cli {

namespace {
enum TRole : int { RoleInput, RoleInputDetails, RoleProfile, RoleArchive, RoleSettings, RoleOutput };
} // namespace

TCommandFiles::TCommandFiles(QString command) : FCommand(std::move(command)) {
    FFiles.Reads(SettingsFilePath(), RoleSettings);
}

void TCommandFiles::Input(const QString& ped) {
    FFiles.Reads(ped, RoleInput);
    FFiles.Reads(TestRecordPath(ped), RoleInputDetails);
}

void TCommandFiles::InputAlone(const QString& ped) {
    FFiles.Reads(ped, RoleInput);
}

void TCommandFiles::Profile(const std::optional<analysis::TProfile>& profile) {
    if (profile)
        FFiles.Reads(profile->Path, RoleProfile);
}

void TCommandFiles::Archive(const QString& database) {
    archive::TDatabaseUrl url;
    QString problem;
    if (!archive::ParseDatabaseUrl(archive::ChosenArchive(database), url, problem) ||
        url.Kind != archive::TDatabaseUrl::TKind::Sqlite)
        return;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        FFiles.Reads(url.Path + QLatin1String(suffix), RoleArchive);
}

void TCommandFiles::Output(const QString& path) {
    FFiles.Writes(path, RoleOutput);
}

int TCommandFiles::Refuse() const {
    const std::optional<toolkit::TTouchedFiles::TClash> clash = FFiles.Clash();
    if (!clash)
        return ExitOk;
    QString refused;
    switch (clash->OtherRole) {
    case RoleInput:
        //: %1 is the command, %2 the output file.
        refused = Cli::tr("tarvix-cli: %1: the output \"%2\" is the input file; nothing was written");
        break;
    case RoleInputDetails:
        //: %1 is the command, %2 the output file.
        refused = Cli::tr("tarvix-cli: %1: the output \"%2\" holds the test details of an input; nothing "
                          "was written");
        break;
    case RoleProfile:
        //: %1 is the command, %2 the output file.
        refused = Cli::tr("tarvix-cli: %1: the output \"%2\" is the criteria profile; nothing was written");
        break;
    case RoleArchive:
        //: %1 is the command, %2 the output file.
        refused = Cli::tr("tarvix-cli: %1: the output \"%2\" is the test archive; nothing was written");
        break;
    case RoleSettings:
        //: %1 is the command, %2 the output file.
        refused = Cli::tr("tarvix-cli: %1: the output \"%2\" is the settings file; nothing was written");
        break;
    default:
        //: %1 is the command, %2 the output file.
        refused = Cli::tr("tarvix-cli: %1: the output \"%2\" is another output of the command; nothing "
                          "was written");
        break;
    }
    PrintError(refused.arg(FCommand, clash->Output));
    return ExitUsage;
}

} // namespace cli
