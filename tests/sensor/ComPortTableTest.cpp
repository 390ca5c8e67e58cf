// The COM table: built-in defaults, and the settings store's "Ports/COMn" entries over them.
#include "sensor/ComPortTable.h"

#include "support/SettingsFolders.h"

#include <QFileInfo>

namespace {

using Settings = TSettingsFolders;

struct PortCase {
    const char* name;
    uint32_t port;
    const char* path;
};

// Default mapping shown by the cases: COM1–4 are ttyS0–3, COM5–12 ttyUSB0–7 and COM13–20
// ttyACM0–7. Numbers outside 1–20 give an empty path; for example, COM12 is 12−5 = 7 into the USB
// range.
const PortCase PortCases[] = {
    {"ComOneIsFirstSerialLine", 1, "/dev/ttyS0"},
    {"ComFourIsLastSerialLine", 4, "/dev/ttyS3"},
    {"ComFiveIsFirstUsbAdapter", 5, "/dev/ttyUSB0"},
    {"ComTwelveIsLastUsbAdapter", 12, "/dev/ttyUSB7"},
    {"ComThirteenIsFirstAcm", 13, "/dev/ttyACM0"},
    {"ComTwentyIsLastAcm", 20, "/dev/ttyACM7"},
    {"ComZeroHasNoDevice", 0, ""},
    {"ComTwentyOneHasNoDevice", 21, ""},
};

class PortPath : public Settings, public testing::WithParamInterface<PortCase> {};

TEST_P(PortPath, DefaultDevice) {
    EXPECT_EQ(ComPortDevicePath(GetParam().port).toStdString(), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(Cases, PortPath, testing::ValuesIn(PortCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the overridden port changes: COM3 takes the stored path while COM2 keeps its default.
TEST_F(Settings, PortsGroupOverridesTheDefaultDevice) {
    writeIni(user, "[Ports]\nCOM3=/dev/pts/7\n");
    EXPECT_EQ(ComPortDevicePath(3), QStringLiteral("/dev/pts/7"));
    EXPECT_EQ(ComPortDevicePath(2), QStringLiteral("/dev/ttyS1"));
}

// ---- What the system has now: a sysfs and /dev tree of our own -----------------------------

class FakeSystem : public Settings {
protected:
    // tree is declared before roots, so it exists when roots takes its sys and dev paths; members
    // are initialized in declaration order.
    QTemporaryDir tree;
    TSystemRoots roots{tree.filePath(QStringLiteral("sys")), tree.filePath(QStringLiteral("dev"))};

    // Creates the parent folders first. An ASSERT inside a void helper returns only from the
    // helper, not from the test.
    void file(const QString& relative, const QByteArray& text = {}) {
        ASSERT_TRUE(QDir(tree.path()).mkpath(QFileInfo(tree.filePath(relative)).path()));
        QFile f(tree.filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // QFile::link stores the target as given, so a relative target resolves from the link's own
    // folder.
    void link(const QString& relative, const QString& target) {
        ASSERT_TRUE(QDir(tree.path()).mkpath(QFileInfo(tree.filePath(relative)).path()));
        ASSERT_TRUE(QFile::link(target, tree.filePath(relative)));
    }
    // The base fixture's SetUp runs before anything here uses writeIni.
    void SetUp() override {
        Settings::SetUp();
        // ttyS0 has a UART, ttyS1 is the kernel's placeholder; an FTDI adapter on ttyUSB0 tells
        // its name in sysfs, the ACM device only through its by-id link.
        file(QStringLiteral("sys/class/tty/ttyS0/type"), "4\n");
        file(QStringLiteral("sys/class/tty/ttyS1/type"), "0\n");
        file(QStringLiteral("sys/devices/usb1/1-1/manufacturer"), "FTDI\n");
        file(QStringLiteral("sys/devices/usb1/1-1/product"), "FT232R USB UART\n");
        // The x file only creates the ttyUSB0 folder under the interface the device link points
        // at. The manufacturer and product files two levels up supply the name expected for COM5.
        file(QStringLiteral("sys/devices/usb1/1-1/1-1:1.0/ttyUSB0/x"));
        link(QStringLiteral("sys/class/tty/ttyUSB0/device"),
             QStringLiteral("../../../devices/usb1/1-1/1-1:1.0"));
        // The ACM interface has no manufacturer or product files, so COM13's name can come only
        // from the by-id link.
        file(QStringLiteral("sys/devices/usb2/2-1/2-1:1.0/x"));
        link(QStringLiteral("sys/class/tty/ttyACM0/device"),
             QStringLiteral("../../../devices/usb2/2-1/2-1:1.0"));
        for (const char* node : {"ttyS0", "ttyS1", "ttyUSB0", "ttyACM0"})
            file(QStringLiteral("dev/") + QLatin1String(node));
        link(QStringLiteral("dev/serial/by-id/usb-Kelmor_Pedal_Sensor_00042-if00"),
             QStringLiteral("../../ttyACM0"));
        // Points at a node the tree lacks, so COM8 is listed as not present.
        link(QStringLiteral("dev/serial/by-id/usb-Gone_Adapter_1-if00"), QStringLiteral("../../ttyUSB5"));
        // A simulator's link outside /dev to a device sysfs does not list.
        link(QStringLiteral("sensor"), QStringLiteral("/dev/null"));
        // COM7 and COM8 name by-id links, and COM9 names the link outside /dev.
        writeIni(user, "[Ports]\nCOM7=/dev/serial/by-id/usb-Kelmor_Pedal_Sensor_00042-if00\n"
                       "COM8=/dev/serial/by-id/usb-Gone_Adapter_1-if00\nCOM9=" +
                           tree.filePath(QStringLiteral("sensor")).toUtf8() + "\n");
    }
};

struct ListedCase {
    const char* name;
    uint32_t port;
    const char* text;
};

// Expected text: the COM name, two spaces, the path as configured, two spaces, then present or not
// present, plus a colon and a name when one is found. A by-id name is the link's name without its
// usb- prefix, its trailing serial number and its interface suffix, with underscores turned into
// spaces.
const ListedCase ListedCases[] = {
    {"UartThatAnswers", 1, "COM1  /dev/ttyS0  present"},
    {"PlaceholderUartIsNotPresent", 2, "COM2  /dev/ttyS1  not present"},
    {"MissingNodeIsNotPresent", 3, "COM3  /dev/ttyS2  not present"},
    {"AdapterNamedBySysfs", 5, "COM5  /dev/ttyUSB0  present: FTDI FT232R USB UART"},
    {"UnpluggedAdapter", 6, "COM6  /dev/ttyUSB1  not present"},
    {"ByIdLinkNamesTheAdapter", 7,
     "COM7  /dev/serial/by-id/usb-Kelmor_Pedal_Sensor_00042-if00  present: Kelmor Pedal Sensor"},
    {"ByIdLinkToNothing", 8, "COM8  /dev/serial/by-id/usb-Gone_Adapter_1-if00  not present"},
    {"DeviceSysfsDoesNotList", 9, "COM9  %T/sensor  present"},
    {"DefaultDeviceNamedByItsByIdLink", 13, "COM13  /dev/ttyACM0  present: Kelmor Pedal Sensor"},
};

class Listed : public FakeSystem, public testing::WithParamInterface<ListedCase> {};

TEST_P(Listed, ShowsTheDeviceAndWhetherItIsThere) {
    // %T stands for the tree's path, known only at run time.
    EXPECT_EQ(ComPortEntryText(DescribeComPort(GetParam().port, roots)),
              QString::fromLatin1(GetParam().text).replace(QStringLiteral("%T"), tree.path()));
}

INSTANTIATE_TEST_SUITE_P(Cases, Listed, testing::ValuesIn(ListedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The path's % placeholders come out unchanged. With a width of 14, "COM3" gets three spaces and
// the 12-character path four, so the path column spans 14 characters plus two spaces.
TEST(PortEntryText, ShowsADevicePathWithPlaceholdersAsTyped) {
    const TComPortEntry entry{3, QStringLiteral("/dev/tty%3%1"), true, false, {}};
    EXPECT_EQ(ComPortEntryText(entry), QStringLiteral("COM3  /dev/tty%3%1  not present"));
    EXPECT_EQ(ComPortEntryText(entry, 14), QStringLiteral("COM3   /dev/tty%3%1    not present"));
}

// A bare number or COM in either case is accepted, with surrounding spaces allowed. Anything else,
// 0, 21 and a number too large for uint32_t all give 0.
TEST(PortNumber, ReadsNumbersAndComNamesFromOneToTwenty) {
    const std::pair<const char*, uint32_t> cases[] = {
        {"5", 5},   {"COM5", 5}, {"com20", 20}, {" 1 ", 1}, {"0", 0},     {"21", 0},
        {"COM", 0}, {"5x", 0},   {"-3", 0},     {"", 0},    {"COM 5", 0}, {"99999999999", 0}};
    for (const auto& [text, port] : cases)
        EXPECT_EQ(ParseComPortNumber(QString::fromLatin1(text)), port) << text;
}

} // namespace
