// The pump between a real serial port component and the conversation, over a pseudo-terminal:
// this test writes the sensor's bytes on the other side.
#include "sensor/SensorPump.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <unistd.h>

namespace {

using TResult = TSensorPump::TResult;
using Clock = std::chrono::steady_clock;

const std::string Prompt = "Ready>\r";

// Members are built in declaration order: Record before Conversation, and Port and Conversation
// before Pump, which refers to both.
class SensorPump : public testing::Test {
protected:
    // The slave end is closed at once because the port opens the device by its name. The event is
    // attached before OpenPort, and the pump is started only on an open port.
    void Open(uint32_t inputBufferSize = 16384) {
        int slave = -1;
        char name[256] = {};
        ASSERT_EQ(openpty(&Master, &slave, name, nullptr, nullptr), 0);
        ::close(slave);
        Port.DevicePath = name;
        Port.InputBufferSize = inputBufferSize;
        Port.SetIncomingDataEvent(&Incoming);
        ASSERT_TRUE(Port.OpenPort());
        Pump.Start();
    }
    // HangUp sets Master to -1, so a test that hung up does not close the descriptor twice.
    void TearDown() override {
        Port.ClosePort();
        if (Master >= 0)
            ::close(Master);
    }

    void Send(const std::string& bytes) {
        ASSERT_EQ(::write(Master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void HangUp() {
        ::close(Master);
        Master = -1;
    }
    // What the port wrote towards the sensor within a second.
    std::string Received(size_t atLeast) {
        std::string text;
        const auto end = Clock::now() + std::chrono::seconds(1);
        while (text.size() < atLeast && Clock::now() < end) {
            pollfd p{Master, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            char buffer[64];
            const ssize_t n = ::read(Master, buffer, sizeof buffer);
            if (n > 0)
                text.append(buffer, static_cast<size_t>(n));
        }
        return text;
    }
    // Pumps, sleeping on the port's event, until something decisive or `quietMs` of silence.
    TResult PumpUntilDecided(int quietMs = 1000) {
        for (;;) {
            // The event is reset before pumping, so data that arrives during Pump sets it again
            // and the wait does not miss it. The loop waits only when the pump reports the buffer
            // drained; otherwise it pumps again at once.
            Incoming.Reset();
            const TSensorPump::TOutcome outcome = Pump.Pump();
            if (outcome.Result != TResult::NeedMore)
                return outcome.Result;
            if (outcome.Drained && !Incoming.Wait(quietMs))
                return TResult::NeedMore;
        }
    }
    // Until the reader has taken `count` bytes from the device into the buffer (kept or not).
    void WaitUntilBuffered(uint64_t count) {
        const auto end = Clock::now() + std::chrono::seconds(2);
        // Bytes that were overwritten count as well, because the reader had taken them from the
        // device.
        while (Port.GetInputCount() + Port.GetInputOverwritten() < count && Clock::now() < end)
            Incoming.Wait(100);
        ASSERT_GE(Port.GetInputCount() + Port.GetInputOverwritten(), count);
    }

    int Master = -1;
    TEvent Incoming{TEvent::ermManual};
    TComPort Port;
    TTarvixData Record;
    TSensorConversation Conversation{Record};
    TSensorPump Pump{Port, Conversation};
};

TEST_F(SensorPump, PromptCommandAndAnswerMakeACompleteTest) {
    Open();
    Send("noise" + Prompt);
    ASSERT_EQ(PumpUntilDecided(), TResult::SendCommand);
    Port.WriteString(TSensorConversation::Command);
    EXPECT_EQ(Received(8), "DATALOG\r");
    Send("77:5,-6,7\r");
    EXPECT_EQ(PumpUntilDecided(), TResult::Finished);
    EXPECT_EQ(Record.SerialNo, 77u);
    EXPECT_EQ(Record.Samples, (std::vector<int16_t>{5, -6, 7}));
}

TEST_F(SensorPump, PumpTakesNoMoreThanItIsAllowed) {
    Open();
    Send(std::string(100, 'x'));
    WaitUntilBuffered(100);
    // A limit of 10 takes exactly 10 of the 100 bytes and leaves the buffer undrained. The next
    // call takes the other 90, and 'x' bytes alone decide nothing.
    const TSensorPump::TOutcome first = Pump.Pump(10);
    EXPECT_EQ(first.BytesTaken, 10u);
    EXPECT_FALSE(first.Drained);
    const TSensorPump::TOutcome rest = Pump.Pump();
    EXPECT_EQ(rest.BytesTaken, 90u);
    EXPECT_TRUE(rest.Drained);
    EXPECT_EQ(rest.Result, TResult::NeedMore);
}

TEST_F(SensorPump, AnswerBytesOverwrittenBeforeTheyWereReadMakeTheTestUntrustworthy) {
    // A 64-byte buffer cannot hold the answer of more than 1000 bytes, so answer bytes are lost
    // and the result is InputLost instead of a decoded test.
    Open(64);
    Send(Prompt);
    ASSERT_EQ(PumpUntilDecided(), TResult::SendCommand);
    std::string answer = "1:";
    for (int i = 0; i < 300; ++i)
        answer += std::to_string(i) + ",";
    answer += "\r";
    Send(answer);
    WaitUntilBuffered(answer.size());
    ASSERT_GT(Port.GetInputOverwritten(), 0u);
    EXPECT_EQ(PumpUntilDecided(), TResult::InputLost);
}

TEST_F(SensorPump, NoiseOverwrittenBeforeThePromptDoesNotSpoilTheAnswer) {
    // Losing bytes before the prompt is harmless: the prompt and answer still decode completely.
    Open(64);
    const std::string noise(1000, '#');
    Send(noise + Prompt);
    WaitUntilBuffered(noise.size() + Prompt.size());
    ASSERT_GT(Port.GetInputOverwritten(), 0u);
    ASSERT_EQ(PumpUntilDecided(), TResult::SendCommand);
    Send("5:1,2\r");
    EXPECT_EQ(PumpUntilDecided(), TResult::Finished);
    EXPECT_EQ(Record.Samples, (std::vector<int16_t>{1, 2}));
}

TEST_F(SensorPump, DeviceGoneInTheMiddleOfTheAnswerIsAConnectionLoss) {
    Open();
    Send(Prompt);
    ASSERT_EQ(PumpUntilDecided(), TResult::SendCommand);
    Send("5:1,2,3,");
    WaitUntilBuffered(8);
    HangUp();
    EXPECT_EQ(PumpUntilDecided(), TResult::ConnectionLost);
    EXPECT_NE(Pump.LineError(), 0u);
    // "1,2,3," ends three samples with commas, so all three are counted before the loss is
    // reported.
    EXPECT_EQ(Conversation.SamplesReceived(), 3u) << "the bytes that did arrive were all taken first";
}

TEST_F(SensorPump, WholeAnswerThatArrivedBeforeTheDeviceWentIsStillComplete) {
    Open();
    Send(Prompt);
    ASSERT_EQ(PumpUntilDecided(), TResult::SendCommand);
    Send("5:1,2,3\r");
    WaitUntilBuffered(8); // a pseudo-terminal drops what its reader has not taken at the hang-up
    HangUp();
    // Let the reader take the bytes and record the hang-up before anything is read.
    const auto end = Clock::now() + std::chrono::seconds(2);
    while (Port.GetReaderLastError() == 0 && Clock::now() < end)
        Incoming.Wait(100);
    ASSERT_NE(Port.GetReaderLastError(), 0u);
    EXPECT_EQ(PumpUntilDecided(), TResult::Finished);
    EXPECT_EQ(Record.Samples, (std::vector<int16_t>{1, 2, 3}));
}

TEST_F(SensorPump, RefusedAnswerIsInvalidData) {
    Open();
    Send(Prompt + "5:1,x\r");
    ASSERT_EQ(PumpUntilDecided(), TResult::SendCommand);
    // Both decisions come from bytes sent together. The first call stops at SendCommand, and the
    // second goes on to refuse the "x" sample.
    EXPECT_EQ(PumpUntilDecided(), TResult::InvalidData);
}

} // namespace
