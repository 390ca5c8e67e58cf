#pragma once
// Criteria profiles on disk: the shipped examples (resources under ":/profiles") and the user's
// folder of *.json files. Checking a profile's JSON is analysis/Criteria.h's.

#include "analysis/Criteria.h"

#include <QString>
#include <vector>

namespace files {

// Reads and checks a profile; on failure the profile is unchanged and Detail says the problem.
analysis::TProfileResult LoadProfile(const QString& path, analysis::TProfile& profile);

// The user's profiles folder: <data home>/tarvix/profiles, shared by the window and the CLI.
QString ProfilesFolder();

struct TProfileEntry {
    QString Name;
    QString Path;
    bool Example = false;
};
// The shipped examples, then every readable *.json of the user's folder (name order);
// files that are refused are left out.
std::vector<TProfileEntry> AvailableProfiles();
// A path to an existing file is read as such; otherwise the name of an available profile
// (case-insensitive), or its file's base name.
analysis::TProfileResult FindProfile(const QString& nameOrPath, analysis::TProfile& profile);

} // namespace files
