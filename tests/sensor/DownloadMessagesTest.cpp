// The port-open failure: the specified text, then the device and the system's reason, and for a
// refused permission the group the user must join.
#include "sensor/DownloadMessages.h"

#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One parameter row: the errno handed to OpenPortFailureMessage, the permissions of the device
// file made for it, the group that must own that file, and the lines expected after the first; in
// those lines %U stands for the account name.
struct OpenFailureCase {
    const char* name;
    int error;
    mode_t mode;       // of the device file the test makes; 0 makes none
    const char* group; // its owning group
    const char* lines; // after the first, %D standing for the device
};

// The rows for EACCES and EPERM differ only in the file's mode: with 0660 the group can read and
// write, so the advice is to join it; with 0600 it cannot, so joining would not help and the text
// asks for access instead.
const OpenFailureCase OpenFailureCases[] = {
    {"MissingDevice", ENOENT, 0, "", "(%D: No such file or directory)"},
    {"HeldByAnother", EBUSY, 0660, "dialout", "(%D: Device or resource busy)"},
    {"GroupMayUseIt", EACCES, 0660, "dialout",
     "(%D: Permission denied)\nYour account must be a member of the group \"dialout\" that owns %D (sudo "
     "adduser %U dialout, then log in again)."},
    {"GroupMayNotUseIt", EPERM, 0600, "dialout",
     "(%D: Operation not permitted)\nYour account needs read and write access to %D; ask the administrator "
     "for it."},
};

class OpenFailure : public testing::TestWithParam<OpenFailureCase> {};

TEST_P(OpenFailure, NamesDeviceReasonAndGroup) {
    const OpenFailureCase& c = GetParam();
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("ttyUSB0"));
    if (c.mode != 0) {
        // Rows whose group does not exist on this machine are skipped rather than failed.
        const struct group* owner = ::getgrnam(c.group);
        if (!owner)
            GTEST_SKIP() << "no group " << c.group;
        const gid_t gid = owner->gr_gid;
        // The umask is cleared so the file gets exactly c.mode; a usual umask of 022 would turn
        // 0660 into 0640. It is restored right after the open.
        const mode_t old = ::umask(0);
        const int fd = ::open(device.toLocal8Bit().constData(), O_CREAT | O_WRONLY, c.mode);
        ::umask(old);
        ASSERT_GE(fd, 0);
        // An owner of -1 leaves the owner as it is and changes only the group; this fails when the
        // account is not a member of that group, which again means a skip.
        if (::fchown(fd, static_cast<uid_t>(-1), gid) != 0) {
            ::close(fd);
            GTEST_SKIP() << "cannot give the file to group " << c.group;
        }
        ::close(fd);
    }
    // The effective user's account name is what the expected text puts in place of %U.
    const struct passwd* account = ::getpwuid(::geteuid());
    ASSERT_NE(account, nullptr);
    // The expected text is the one-argument message for the same port, a newline, then the row's
    // lines with the device path and account name filled in. So the three-argument form must begin
    // with exactly the short message.
    const QString expected = OpenPortFailureMessage(QStringLiteral("COM5")) + QLatin1Char('\n') +
                             QString::fromLatin1(c.lines)
                                 .replace(QStringLiteral("%D"), device)
                                 .replace(QStringLiteral("%U"), QString::fromLocal8Bit(account->pw_name));
    const QString shown = OpenPortFailureMessage(QStringLiteral("COM5"), device, c.error);
    EXPECT_EQ(shown.toStdString(), expected.toStdString());
}

// Each instance is named after its row, for example
// Cases/OpenFailure.NamesDeviceReasonAndGroup/MissingDevice.
INSTANTIATE_TEST_SUITE_P(Cases, OpenFailure, testing::ValuesIn(OpenFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
