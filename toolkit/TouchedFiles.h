#pragma once
// The files one run of a command touches: what it reads (the input, its details, a profile, the
// archive, the settings) and what it replaces (its outputs, side files included). An output that
// is any other of them would destroy it (a report written over the archive the run reads for
// the calibration, details beside an output that link to the archive), so a command checks
// Clash() before its first write.

#include <QString>

#include <optional>
#include <vector>

namespace toolkit {

class TTouchedFiles {
public:
    // role: the caller's number for the kind of file, handed back in a clash for its message.
    void Reads(const QString& path, int role);
    void Writes(const QString& path, int role);

    struct TClash {
        QString Output; // as registered
        int OtherRole = 0;
    };
    // The first output that is the same file as another touched one (an input or another
    // output): same device and inode through links, or, for files not there yet, the same path
    // once links and the folder are resolved.
    std::optional<TClash> Clash() const;

private:
    struct TFile {
        QString Path;
        int Role;
        bool Output;
    };
    std::vector<TFile> FFiles;
};

// True when both name one file as described at TTouchedFiles::Clash.
bool IsSameFile(const QString& a, const QString& b);

} // namespace toolkit
