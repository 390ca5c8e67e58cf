/*
 * Checks the serial-port component against a pseudo-terminal pair: the fixture points the port at
 * the slave side and gives it an automatic-reset event that it signals on incoming data, while the
 * test plays the far device through the master side. Properties are set before OpenPort and take
 * effect only at the next open. Reads and writes pass through the port's own buffers, and errors
 * met by its reader and writer stay readable until ClosePort. Further parameterised tests drive
 * the platform helper that turns a serial state into termios flags without any device.
 */
#include "comm/ComPort.h"
#include "PtyPair.h"
#include "comm/SerialPlatform.h"

#include <QSettings>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// i*7 alone would repeat every 256 bytes; the i/251 term shifts the run so a lost or repeated
// block shows: byte 1 is 7, byte 251 is (1757 + 1) & 0xFF = 222.
std::string Pattern(size_t size) {
    std::string data(size, '\0');
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return data;
}

class ComPortOnPty : public testing::Test {
protected:
    // A failed pseudo-terminal pair stops the test before any property is set; every test of this
    // fixture starts with the port closed and pointed at the slave side.
    void SetUp() override {
        ASSERT_TRUE(Pty.Ok());
        Port.DevicePath = Pty.SlavePath();
        Port.SetIncomingDataEvent(&Incoming);
    }
    TPtyPair Pty;
    // Events outlive the port, which signals them until it is closed.
    TEvent Incoming{TEvent::ermAuto};
    TEvent Manual{TEvent::ermManual};
    TEvent Second{TEvent::ermManual};
    // Declared last, so it is destroyed first, before the events and the pseudo-terminal it uses.
    TComPort Port;
};

TEST(ComPort, NewComponentHasTheDocumentedDefaults) {
    TComPort port;
    EXPECT_TRUE(port.DevicePath.empty());
    EXPECT_EQ(port.BaudRate, 9600u);
    EXPECT_EQ(port.Parity, ptNone);
    EXPECT_EQ(port.DataBits, dbtEight);
    EXPECT_EQ(port.StopBits, sbtOne);
    EXPECT_EQ(port.FlowControl, fctNone);
    EXPECT_EQ(port.DeviceDriverInputBufferSize, 2048u);
    EXPECT_EQ(port.DeviceDriverOutputBufferSize, 2048u);
    EXPECT_EQ(port.InputBufferSize, 16384u);
    EXPECT_EQ(port.OutputBufferSize, 16384u);
    EXPECT_TRUE(port.DevicePath.empty());
    EXPECT_FALSE(port.IsPortOpen());
    EXPECT_EQ(port.GetReaderLastError(), 0u);
    EXPECT_EQ(port.GetWriterLastError(), 0u);
    EXPECT_EQ(port.GetVersion(), "1.00");
}

// One way to make OpenPort fail: Prepare gets the port and the temporary directory path and sets
// the device path; Error is the errno the open must report.
struct TOpenFailure {
    const char* Name;
    std::function<void(TComPort&, const std::string& tempDir)> Prepare;
    uint32_t Error;
};

const TOpenFailure OpenFailures[] = {
    {"no_device_path_names_no_device", [](TComPort& p, const std::string&) { p.DevicePath.clear(); }, ENOENT},
    {"a_missing_device_fails_with_ENOENT",
     [](TComPort& p, const std::string& dir) { p.DevicePath = dir + "/no-such-tty"; }, ENOENT},
    {"a_path_through_a_regular_file_fails_with_ENOTDIR",
     [](TComPort& p, const std::string& dir) { p.DevicePath = dir + "/plain/tty"; }, ENOTDIR},
    {"a_regular_file_is_no_serial_port",
     [](TComPort& p, const std::string& dir) { p.DevicePath = dir + "/plain"; }, ENOTTY},
};

// Lets gtest print a case by its name instead of the std::function it holds.
void PrintTo(const TOpenFailure& c, std::ostream* os) {
    *os << c.Name;
}

class OpenFails : public testing::TestWithParam<TOpenFailure> {};

TEST_P(OpenFails, WithItsErrnoAndLeavesThePortClosed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string path = dir.path().toStdString();
    // An empty regular file called plain, which the ENOTDIR case tries to walk through and the
    // ENOTTY case opens as if it were a terminal.
    FILE* plain = std::fopen((path + "/plain").c_str(), "w");
    ASSERT_NE(plain, nullptr);
    std::fclose(plain);

    TComPort port;
    GetParam().Prepare(port, path);
    // The result of OpenPort carries the errno in Error and, as used elsewhere here, counts as
    // true when the open succeeds.
    EXPECT_EQ(port.OpenPort().Error, int(GetParam().Error));
    EXPECT_FALSE(port.IsPortOpen());
    EXPECT_EQ(port.GetReaderLastError(), 0u);
    // ReadChar on a port that never opened returns false and must not write to its argument.
    char c = 'q';
    EXPECT_FALSE(port.ReadChar(&c));
    EXPECT_EQ(c, 'q');
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenFails, testing::ValuesIn(OpenFailures),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ComPortOnPty, ZeroBaudRateIsRefusedAndClosesThePort) {
    Port.BaudRate = 0;
    EXPECT_EQ(Port.OpenPort().Error, EINVAL);
    EXPECT_FALSE(Port.IsPortOpen());
    // The refused open must not hold the device.
    TComPort other;
    other.DevicePath = Pty.SlavePath();
    EXPECT_TRUE(other.OpenPort());
}

// Line settings as the component hands them to the driver (a pseudo-terminal forces eight
// data bits and no parity, so those are checked on the flags themselves).
struct TLineCase {
    // SpeedCode is what cfgetospeed must read back; the Set fields are bits that must be on, the
    // Clear fields bits that must be off.
    const char* Name;
    uint32_t Baud;
    TComPort_ParityType Parity;
    TComPort_DataBitsType DataBits;
    TComPort_StopBitsType StopBits;
    TComPort_FlowControlType Flow;
    speed_t SpeedCode;
    tcflag_t CflagSet;
    tcflag_t CflagClear;
    tcflag_t IflagSet;
    tcflag_t IflagClear;
};

// The driver's code for "the rate is in the speed fields" (not exported by <termios.h>).
constexpr speed_t FreeRateCode = 0010000;

// Mark parity is PARENB with PARODD and CMSPAR, space parity PARENB and CMSPAR without PARODD, as
// Linux termios defines them; 250000 has no B constant, so it is expected as the free-rate code.
const TLineCase LineCases[] = {
    {"sensor_settings_9600_8N1_without_flow_control", 9600, ptNone, dbtEight, sbtOne, fctNone, B9600,
     CS8 | CREAD | CLOCAL, PARENB | CSTOPB | CRTSCTS | CMSPAR, 0, IXON | IXOFF},
    {"seven_even_two_with_software_flow_control", 19200, ptEven, dbtSeven, sbtTwo, fctSoftware, B19200,
     CS7 | PARENB | CSTOPB, PARODD | CMSPAR | CRTSCTS, IXON | IXOFF, 0},
    {"six_odd_one_and_a_half_with_hardware_flow_control", 115200, ptOdd, dbtSix, sbtOnePointFive, fctHardware,
     B115200, CS6 | PARENB | PARODD | CSTOPB | CRTSCTS, CMSPAR, 0, IXON | IXOFF},
    {"five_mark", 4800, ptMark, dbtFive, sbtOne, fctNone, B4800, CS5 | PARENB | PARODD | CMSPAR, CSTOPB, 0,
     0},
    {"eight_space", 38400, ptSpace, dbtEight, sbtOne, fctNone, B38400, CS8 | PARENB | CMSPAR, PARODD, 0, 0},
    {"an_odd_rate_passes_through_as_a_free_rate", 250000, ptNone, dbtEight, sbtOne, fctNone, FreeRateCode,
     CS8, PARENB, 0, 0},
};

void PrintTo(const TLineCase& c, std::ostream* os) {
    *os << c.Name;
}

class LineSettings : public ComPortOnPty, public testing::WithParamInterface<TLineCase> {};

// The state ConfigureComPort builds for these properties, read back from a pseudo-terminal
// for the parts that it keeps.
TEST_P(LineSettings, AreHandedToTheDriverInRawMode) {
    const TLineCase& c = GetParam();
    Port.BaudRate = c.Baud;
    Port.Parity = c.Parity;
    Port.DataBits = c.DataBits;
    Port.StopBits = c.StopBits;
    Port.FlowControl = c.Flow;
    ASSERT_TRUE(Port.OpenPort());

    termios tio{};
    ASSERT_EQ(tcgetattr(Pty.Slave(), &tio), 0);
    // Only these bits survive on a pseudo-terminal, so each expectation is masked with them: for
    // the seven-even-two row, CS7 | PARENB | CSTOPB masked leaves only CSTOPB to check.
    const tcflag_t kept = CSTOPB | CRTSCTS | CMSPAR | PARODD | CLOCAL | CREAD;
    EXPECT_EQ(tio.c_cflag & (c.CflagSet & kept), c.CflagSet & kept);
    EXPECT_EQ(tio.c_cflag & (c.CflagClear & kept), 0u);
    EXPECT_EQ(tio.c_iflag & c.IflagSet, c.IflagSet);
    EXPECT_EQ(tio.c_iflag & c.IflagClear, 0u);
    // For the 250000 row this reads back only the free-rate code, so the rate itself is checked
    // through SerialGetState below.
    EXPECT_EQ(cfgetospeed(&tio), c.SpeedCode);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u) << "raw mode";
    EXPECT_EQ(tio.c_iflag & (ICRNL | INLCR | IGNCR), 0u) << "no CR translation";
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
    // VMIN and VTIME both 0 make a read return at once with whatever is waiting, even nothing.
    EXPECT_EQ(tio.c_cc[VMIN], 0);
    EXPECT_EQ(tio.c_cc[VTIME], 0);

    serialplatform::TSerialState state;
    ASSERT_EQ(serialplatform::SerialGetState(Pty.Slave(), state), 0);
    EXPECT_EQ(state.BaudRate, c.Baud);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineSettings, testing::ValuesIn(LineCases),
                         [](const auto& info) { return std::string(info.param.Name); });

class LineFlags : public testing::TestWithParam<TLineCase> {};

// Data bits and parity, which a pseudo-terminal will not keep, on the flags themselves.
TEST_P(LineFlags, CarryDataBitsParityStopBitsAndFlowControl) {
    const TLineCase& c = GetParam();
    serialplatform::TSerialState state;
    state.BaudRate = c.Baud;
    // Takes the data-bit enumerators as counting up from dbtFive at 0, so that dbtSeven becomes a
    // byte size of 7.
    state.ByteSize = static_cast<uint8_t>(5 + c.DataBits);
    // Indexed by the parity enumerator, so the entries must stay in that enumeration's order.
    const uint8_t parities[] = {serialplatform::EVENPARITY, serialplatform::MARKPARITY,
                                serialplatform::NOPARITY, serialplatform::ODDPARITY,
                                serialplatform::SPACEPARITY};
    state.Parity = parities[c.Parity];
    state.StopBits = static_cast<uint8_t>(c.StopBits);
    state.OutxCtsFlow = c.Flow == fctHardware;
    state.OutX = state.InX = c.Flow == fctSoftware;
    // Start from cooked settings with every line flag the other way round.
    serialplatform::TTermiosFlags flags{
        ICRNL | IXON | IXOFF, OPOST, CS8 | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS,
        ICANON | ECHO | ISIG, 0,     0};
    ASSERT_EQ(serialplatform::ApplySerialState(flags, state), 0);
    // CSIZE is compared whole because the start held CS8: the seven-bit row passes only if CS8 is
    // replaced by CS7, not merged with it.
    EXPECT_EQ(flags.Cflag & CSIZE, c.CflagSet & CSIZE);
    EXPECT_EQ(flags.Cflag & (c.CflagSet & ~CSIZE), c.CflagSet & ~CSIZE);
    EXPECT_EQ(flags.Cflag & c.CflagClear, 0u);
    EXPECT_EQ(flags.Iflag & c.IflagSet, c.IflagSet);
    EXPECT_EQ(flags.Iflag & c.IflagClear, 0u);
    // The speed code sits in the CBAUD bits while Ospeed keeps the rate, so for 250000 the code is
    // the free-rate code and Ospeed is 250000.
    EXPECT_EQ(flags.Cflag & CBAUD, c.SpeedCode);
    EXPECT_EQ(flags.Ospeed, c.Baud);
    EXPECT_EQ(flags.Lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(flags.Oflag & OPOST, 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineFlags, testing::ValuesIn(LineCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Each row must be refused with EINVAL before Cflag is touched, so checking comes ahead of any
// change to the flags.
TEST(LineFlags, RefuseWhatNoLineCanCarry) {
    struct {
        const char* Name;
        uint32_t Baud;
        uint8_t ByteSize;
    } rows[] = {
        {"baud rate 0 would hang up", 0, 8}, {"four data bits", 9600, 4}, {"nine data bits", 9600, 9}};
    for (const auto& row : rows) {
        serialplatform::TSerialState state;
        state.BaudRate = row.Baud;
        state.ByteSize = row.ByteSize;
        serialplatform::TTermiosFlags flags;
        flags.Cflag = CS8;
        EXPECT_EQ(serialplatform::ApplySerialState(flags, state), EINVAL) << row.Name;
        EXPECT_EQ(flags.Cflag, static_cast<uint32_t>(CS8)) << row.Name << ": flags left alone";
    }
}

// A property value outside its enumeration leaves the driver's setting as it was.
struct TOutOfRangeCase {
    const char* Name;
    std::function<void(TComPort&)> Set;
    // The cflag bit set on the slave before opening, which the out-of-range value must leave on.
    tcflag_t Preset;
};

const TOutOfRangeCase OutOfRangeCases[] = {
    {"stop_bits_value_7_keeps_two_stop_bits",
     [](TComPort& p) { p.StopBits = static_cast<TComPort_StopBitsType>(7); }, CSTOPB},
    {"flow_control_value_9_keeps_hardware_handshake",
     [](TComPort& p) { p.FlowControl = static_cast<TComPort_FlowControlType>(9); }, CRTSCTS},
};

void PrintTo(const TOutOfRangeCase& c, std::ostream* os) {
    *os << c.Name;
}

class OutOfRange : public ComPortOnPty, public testing::WithParamInterface<TOutOfRangeCase> {};

TEST_P(OutOfRange, KeepsTheDriversSetting) {
    // Presetting the bit on the slave directly means only the port's own configuration could clear
    // it.
    termios tio{};
    ASSERT_EQ(tcgetattr(Pty.Slave(), &tio), 0);
    tio.c_cflag |= GetParam().Preset;
    ASSERT_EQ(tcsetattr(Pty.Slave(), TCSANOW, &tio), 0);
    GetParam().Set(Port);
    ASSERT_TRUE(Port.OpenPort());
    ASSERT_EQ(tcgetattr(Pty.Slave(), &tio), 0);
    EXPECT_EQ(tio.c_cflag & GetParam().Preset, GetParam().Preset);

    // and the same property in range does change it
    Port.StopBits = sbtOne;
    Port.FlowControl = fctNone;
    // This OpenPort runs on a port that is already open, so it also shows that reopening applies
    // the now valid values.
    ASSERT_TRUE(Port.OpenPort());
    ASSERT_EQ(tcgetattr(Pty.Slave(), &tio), 0);
    EXPECT_EQ(tio.c_cflag & GetParam().Preset, 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutOfRange, testing::ValuesIn(OutOfRangeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ComPortOnPty, ChangedPropertiesApplyAtTheNextOpenOnly) {
    ASSERT_TRUE(Port.OpenPort());
    // Setting the rate on an open port must not reach the driver; the 9600 default stays until the
    // next OpenPort.
    Port.BaudRate = 19200;
    termios tio{};
    ASSERT_EQ(tcgetattr(Pty.Slave(), &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B9600));
    ASSERT_TRUE(Port.OpenPort()) << "reopening an open port closes it first";
    ASSERT_EQ(tcgetattr(Pty.Slave(), &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B19200));
    // Still a working port after the reopen.
    Port.WriteString("again");
    EXPECT_EQ(Pty.ReadMaster(5, 2000), "again");
}

TEST_F(ComPortOnPty, BytesTravelBothWays) {
    ASSERT_TRUE(Port.OpenPort());
    EXPECT_TRUE(Port.IsPortOpen());
    Port.WriteString("DATALOG\r");
    Port.WriteChar('!');
    // Write takes an explicit length, so the zero byte is sent; the expected string is built with
    // length 11 for the same reason: 8 + 1 + 2 bytes.
    Port.Write("\x00\xFF", 2);
    EXPECT_EQ(Pty.ReadMaster(11, 2000), std::string("DATALOG\r!\x00\xFF", 11));

    ASSERT_TRUE(Pty.WriteMaster(std::string("R\x00\x80", 3)));
    EXPECT_EQ(ReadFromPort(Port, Incoming, 3, 2000), std::string("R\x00\x80", 3));
    // One byte at a time, as the wizard takes them.
    ASSERT_TRUE(Pty.WriteMaster("eady>\r"));
    std::string got;
    // The bytes may arrive in several batches, each setting the automatic-reset event, so every
    // wake drains all that is waiting before waiting again.
    while (got.size() < 6 && Incoming.Wait(2000)) {
        char c;
        while (Port.ReadChar(&c))
            got += c;
    }
    EXPECT_EQ(got, "eady>\r");
    char c = 'u';
    EXPECT_FALSE(Port.ReadChar(&c));
    EXPECT_EQ(c, 'u') << "nothing waiting leaves the byte alone";
    EXPECT_EQ(Port.Read(&c, 0), 0u);
    EXPECT_EQ(Port.GetReaderLastError(), 0u);
    EXPECT_EQ(Port.GetWriterLastError(), 0u);
}

struct TBlockCase {
    const char* Name;
    uint32_t DriverInput;
    uint32_t Output;
};

const TBlockCase BlockCases[] = {
    {"default_blocks", 2048, 16384},
    {"one_byte_reader_blocks", 1, 16384},
    {"three_byte_driver_queue_gives_one_byte_blocks", 3, 16384},
    {"odd_writer_block_of_4097", 2048, 8195},
};

void PrintTo(const TBlockCase& c, std::ostream* os) {
    *os << c.Name;
}

class BlockSizes : public ComPortOnPty, public testing::WithParamInterface<TBlockCase> {};

TEST_P(BlockSizes, MoveEveryByteInOrder) {
    // Whatever split of the data these sizes lead to, all 3000 bytes must come through unchanged
    // and in order.
    Port.DeviceDriverInputBufferSize = GetParam().DriverInput;
    Port.OutputBufferSize = GetParam().Output;
    ASSERT_TRUE(Port.OpenPort());
    const std::string in = Pattern(3000);
    // The master is written from another thread so a full pseudo-terminal queue cannot stall the
    // test before the port starts reading.
    std::thread feeder([&] { Pty.WriteMaster(in); });
    EXPECT_EQ(ReadFromPort(Port, Incoming, in.size(), 5000), in);
    feeder.join();

    // Bytes 1000 to 3999 of the pattern, so the outgoing data differs from what just came in.
    const std::string out = Pattern(4000).substr(1000);
    Port.Write(out.data(), static_cast<uint32_t>(out.size()));
    EXPECT_EQ(Pty.ReadMaster(out.size(), 5000), out);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockSizes, testing::ValuesIn(BlockCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ComPortOnPty, BytesQueuedJustBeforeClosePortAreStillSent) {
    ASSERT_TRUE(Port.OpenPort());
    // 12008 bytes ending in a command, so a cut tail is easy to see.
    const std::string bulk = Pattern(12000) + "DATALOG\r";
    std::string received;
    // Reading starts before the write so the master side keeps draining while ClosePort waits for
    // the output.
    std::thread drain([&] { received = Pty.ReadMaster(bulk.size(), 5000); });
    Port.Write(bulk.data(), static_cast<uint32_t>(bulk.size()));
    Port.ClosePort();
    drain.join();
    EXPECT_EQ(received.size(), bulk.size());
    // Sizes are compared first and the contents with ==, so a failure prints two counts instead of
    // 12008 bytes.
    EXPECT_TRUE(received == bulk);
}

TEST_F(ComPortOnPty, CommandQueuedJustBeforeClosePortIsStillSent) {
    ASSERT_TRUE(Port.OpenPort());
    Port.WriteString("DATALOG\r");
    Port.ClosePort();
    EXPECT_EQ(Pty.ReadMaster(8, 2000), "DATALOG\r");
}

TEST_F(ComPortOnPty, OutputHeldByTheLineIsSentWhenItFreesBeforeClosePortReturns) {
    ASSERT_TRUE(Port.OpenPort());
    // TCOOFF suspends output on the slave, so the 9000 bytes stay queued until the other thread
    // resumes it 300 ms later, while ClosePort is waiting.
    ASSERT_EQ(tcflow(Pty.Slave(), TCOOFF), 0);
    const std::string bulk = Pattern(9000);
    Port.Write(bulk.data(), static_cast<uint32_t>(bulk.size()));
    std::string received;
    std::thread far([&] {
        std::this_thread::sleep_for(300ms);
        tcflow(Pty.Slave(), TCOON);
        received = Pty.ReadMaster(bulk.size(), 5000);
    });
    Port.ClosePort();
    far.join();
    EXPECT_TRUE(received == bulk) << received.size() << " of " << bulk.size() << " bytes";
}

// With output suspended and never resumed, ClosePort must give up; the bounds below expect it to
// take between 1.5 s and 3 s.
TEST_F(ComPortOnPty, ClosePortReturnsWithinTwoSecondsWhenTheLineNeverFrees) {
    ASSERT_TRUE(Port.OpenPort());
    ASSERT_EQ(tcflow(Pty.Slave(), TCOOFF), 0);
    const std::string bulk = Pattern(4000);
    Port.Write(bulk.data(), static_cast<uint32_t>(bulk.size()));
    std::this_thread::sleep_for(100ms);
    auto start = Clock::now();
    Port.ClosePort();
    auto took = Clock::now() - start;
    tcflow(Pty.Slave(), TCOON);
    EXPECT_LT(took, 3s);
    EXPECT_GE(took, 1500ms) << "the writer gives the line its time before giving up";
    EXPECT_FALSE(Port.IsPortOpen());
}

TEST_F(ComPortOnPty, IncomingDataEventIsSetAfterADrain) {
    TEvent& manual = Manual;
    Port.SetIncomingDataEvent(&manual);
    ASSERT_TRUE(Port.OpenPort());
    // A manual-reset event stays set once signalled, so this wait shows no signal is sent before
    // any input arrives.
    EXPECT_FALSE(manual.Wait(100)) << "no input, no signal";
    ASSERT_TRUE(Pty.WriteMaster("x"));
    ASSERT_TRUE(manual.Wait(2000));
    char c = 0;
    EXPECT_TRUE(Port.ReadChar(&c));
    EXPECT_EQ(c, 'x');
}

TEST_F(ComPortOnPty, ReplacedIncomingDataEventTakesOverAtOnce) {
    ASSERT_TRUE(Port.OpenPort());
    TEvent& second = Second;
    Port.SetIncomingDataEvent(&second);
    // Clears any signal the first event got before the swap, so a set Incoming afterwards could
    // only come from the port.
    Incoming.Reset();
    ASSERT_TRUE(Pty.WriteMaster("y"));
    EXPECT_TRUE(second.Wait(2000));
    EXPECT_FALSE(Incoming.IsSet()) << "the old event is no longer signalled";
    Port.SetIncomingDataEvent(nullptr);
    second.Reset();
    ASSERT_TRUE(Pty.WriteMaster("z"));
    // Besides checking for no echo, the 200 ms read gives the port time to take in the z before
    // the event is checked.
    EXPECT_EQ(Pty.ReadMaster(1, 200), "") << "nothing echoes back";
    EXPECT_FALSE(second.IsSet()) << "null switches signalling off";
    char buffer[4];
    // Neither y nor z has been read yet, so the read returns 2 of the 4 bytes asked for.
    EXPECT_EQ(Port.Read(buffer, 4), 2u);
}

TEST_F(ComPortOnPty, AVanishedPeerEndsTheReaderWithItsErrorWhileThePortStaysOpen) {
    ASSERT_TRUE(Port.OpenPort());
    ASSERT_TRUE(Pty.WriteMaster("last"));
    EXPECT_EQ(ReadFromPort(Port, Incoming, 4, 2000), "last");
    Pty.CloseMaster();
    // Closing the master makes the slave side fail with EIO; the port keeps that error from its
    // reader but does not close itself.
    EXPECT_EQ(WaitForReaderError(Port, Incoming, 3000), static_cast<uint32_t>(EIO));
    EXPECT_TRUE(Port.IsPortOpen());
    // The writer meets the same dead line when asked to send.
    Port.WriteString("DATALOG\r");
    auto deadline = Clock::now() + 3s;
    // The writer records its error only when it next tries to send, so the test polls for up to 3
    // s.
    while (Port.GetWriterLastError() == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(Port.GetWriterLastError(), static_cast<uint32_t>(EIO));
    EXPECT_EQ(Port.GetReaderLastError(), static_cast<uint32_t>(EIO)) << "readable until ClosePort";
    Port.ClosePort();
    EXPECT_FALSE(Port.IsPortOpen());
    // ClosePort clears both stored errors, so a reopened port starts with none.
    EXPECT_EQ(Port.GetReaderLastError(), 0u);
    EXPECT_EQ(Port.GetWriterLastError(), 0u);
}

TEST_F(ComPortOnPty, ASecondOpenOfTheSameDeviceFails) {
    ASSERT_TRUE(Port.OpenPort());
    TComPort second;
    second.DevicePath = Pty.SlavePath();
    const int error = second.OpenPort().Error;
    EXPECT_TRUE(error == EBUSY || error == EWOULDBLOCK) << "errno " << error;
    EXPECT_FALSE(second.IsPortOpen());
    // The first keeps working.
    Port.WriteString("ok");
    EXPECT_EQ(Pty.ReadMaster(2, 2000), "ok");
}

TEST_F(ComPortOnPty, ADeviceLockedByAnotherProgramCannotBeOpened) {
    int other = ::open(Pty.SlavePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(other, 0);
    // An exclusive, non-blocking flock held through another descriptor is enough to make OpenPort
    // fail with EWOULDBLOCK.
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(Port.OpenPort().Error, EWOULDBLOCK);
    EXPECT_FALSE(Port.IsPortOpen());
    ::close(other);
    EXPECT_TRUE(Port.OpenPort()) << "free again once the other program lets go";
}

TEST_F(ComPortOnPty, ClosePortTwiceIsHarmless) {
    Port.ClosePort(); // never opened
    ASSERT_TRUE(Port.OpenPort());
    Port.ClosePort();
    Port.ClosePort();
    EXPECT_FALSE(Port.IsPortOpen());
    EXPECT_TRUE(Port.OpenPort()) << "the device was released by the first close";
}

TEST_F(ComPortOnPty, WritesOnAClosedPortAreNeverSent) {
    Port.WriteString("lost");
    Port.WriteChar('!');
    ASSERT_TRUE(Port.OpenPort());
    Port.WriteChar('x');
    // Asking for 5 bytes within 300 ms gets only the x, showing that the earlier writes were
    // dropped, not held until the open.
    EXPECT_EQ(Pty.ReadMaster(5, 300), "x");
}

TEST_F(ComPortOnPty, InputOverflowKeepsTheNewestBytesAndCountsTheLoss) {
    // With room for 64 bytes and 1000 sent, 936 must be counted as overwritten and the last 64
    // must remain.
    Port.InputBufferSize = 64;
    TEvent& manual = Manual;
    Port.SetIncomingDataEvent(&manual);
    ASSERT_TRUE(Port.OpenPort());
    const std::string in = Pattern(1000);
    ASSERT_TRUE(Pty.WriteMaster(in));
    auto deadline = Clock::now() + 3s;
    // Once the reader has taken all 1000 bytes, each one is either buffered or counted as lost, so
    // the loop ends when the two add up.
    while (Port.GetInputCount() + Port.GetInputOverwritten() < in.size() && Clock::now() < deadline) {
        // Resetting before re-checking the counts means a signal arriving between the check and
        // the wait is not lost.
        manual.Reset();
        if (Port.GetInputCount() + Port.GetInputOverwritten() < in.size())
            manual.Wait(100);
    }
    EXPECT_EQ(Port.GetInputOverwritten(), in.size() - 64);
    char buffer[128];
    ASSERT_EQ(Port.Read(buffer, sizeof buffer), 64u);
    EXPECT_EQ(std::string(buffer, 64), in.substr(in.size() - 64));
}

} // namespace
