// The COM table: built-in defaults, and the settings store's "Ports/COMn" entries over them.
#include "sensor/ComPortTable.h"

#include "support/SettingsFolders.h"

namespace {

using Settings = TSettingsFolders;

struct PortCase {
    const char* name;
    uint32_t port;
    const char* path;
};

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

TEST_F(Settings, PortsGroupOverridesTheDefaultDevice) {
    writeIni(user, "[Ports]\nCOM3=/dev/pts/7\n");
    EXPECT_EQ(ComPortDevicePath(3), QStringLiteral("/dev/pts/7"));
    EXPECT_EQ(ComPortDevicePath(2), QStringLiteral("/dev/ttyS1"));
}

} // namespace
