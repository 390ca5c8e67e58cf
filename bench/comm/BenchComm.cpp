// bench_comm: 50 MB through a pseudo-terminal pair in each direction with the serial port
// component at one end, checking every byte for loss and order; and the CPU time an idle open
// port costs over two seconds (the waiting threads must sleep, not poll).

#include "comm/ComPort.h"
#include "comm/Event.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <pty.h>
#include <sys/resource.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Decimal megabytes, matching MB below, so MB_per_s counts millions of bytes.
constexpr uint64_t TotalBytes = 50ull * 1000 * 1000;
constexpr double MB = 1e6;

// The byte depends only on its position. i * 131 runs through all 256 values every 256 bytes
// because 131 is odd, and i >> 13 adds one every 8192 bytes to shift that cycle. Worked for i =
// 8193: 1073283 + 1 = 1073284, whose low byte is 132.
uint8_t PatternByte(uint64_t i) {
    return static_cast<uint8_t>(i * 131 + (i >> 13));
}

void FillPattern(uint8_t* out, uint64_t from, size_t count) {
    for (size_t k = 0; k < count; ++k)
        out[k] = PatternByte(from + k);
}

// RUSAGE_SELF counts every thread of the process, so the component's own threads are included
// along with the benchmark's.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct TPty {
    int Master = -1;
    int Slave = -1;
    std::string Path;
    TPty() {
        // If openpty fails, Path stays empty, and each benchmark checks for that before opening
        // the port.
        if (openpty(&Master, &Slave, nullptr, nullptr, nullptr) != 0)
            return;
        termios tio{};
        tcgetattr(Slave, &tio);
        // Raw mode on the slave stops the terminal from echoing or translating bytes, so what
        // arrives is exactly what was sent.
        cfmakeraw(&tio);
        tcsetattr(Slave, TCSANOW, &tio);
        Path = ttyname(Slave);
    }
    // The pair is declared before the port in each benchmark, so it is destroyed after the port.
    ~TPty() {
        if (Master >= 0)
            close(Master);
        if (Slave >= 0)
            close(Slave);
    }
};

// Bytes in flight between producer and consumer are kept within the FIFO's size, so the ring
// can never overwrite: any loss found is the component's.
struct TWindow {
    std::mutex Lock;
    std::condition_variable Changed;
    uint64_t Consumed = 0;

    void Advance(uint64_t n) {
        {
            std::lock_guard lock(Lock);
            Consumed += n;
        }
        // Notifying after the lock is released means a woken waiter does not block on it at once.
        Changed.notify_all();
    }
    // The producer passes the index of the last byte of the chunk it is about to send. With a
    // window of 16384, sending bytes 16384 to 20479 passes 20479 and waits until more than 4095
    // bytes are consumed, so at most 16384 bytes are ever unconsumed.
    void WaitRoom(uint64_t produced, uint64_t window) {
        std::unique_lock lock(Lock);
        Changed.wait(lock, [&] { return produced - Consumed < window; });
    }
};

struct TResult {
    uint64_t Received = 0;
    uint64_t Mismatches = 0;
};

void Report(benchmark::State& state, double seconds, double cpu, const TResult& r, uint64_t overwritten) {
    // With UseManualTime, the run's time comes from this value rather than from the loop.
    state.SetIterationTime(seconds);
    state.counters["MB_per_s"] = TotalBytes / MB / seconds;
    state.counters["cpu_s_per_MB"] = cpu / (TotalBytes / MB);
    state.counters["bytes_lost"] = static_cast<double>(TotalBytes - r.Received);
    state.counters["bytes_wrong"] = static_cast<double>(r.Mismatches);
    state.counters["fifo_overwritten"] = static_cast<double>(overwritten);
    // Any shortfall, wrong byte or overwrite marks the run as an error, while its counters are
    // still reported.
    if (r.Received != TotalBytes || r.Mismatches != 0 || overwritten != 0)
        state.SkipWithError("bytes were lost or reordered");
}

// The component sends; the far end reads the master and checks each byte.
void BM_ComPortSends(benchmark::State& state) {
    for (auto _ : state) {
        TPty pty;
        TComPort port;
        port.DevicePath = pty.Path;
        port.OutputBufferSize = static_cast<uint32_t>(state.range(0));
        if (pty.Path.empty() || !port.OpenPort()) {
            state.SkipWithError("cannot open the pseudo-terminal");
            // Leaving here destroys the pair and the port on the way out.
            return;
        }
        TWindow window;
        TResult result;
        const double cpu0 = ProcessCpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        // The far end reads until all bytes are counted or a read fails; each Advance frees room
        // for the sender.
        std::thread far([&] {
            std::vector<uint8_t> buffer(65536);
            while (result.Received < TotalBytes) {
                ssize_t n = read(pty.Master, buffer.data(), buffer.size());
                if (n <= 0)
                    break;
                for (ssize_t k = 0; k < n; ++k)
                    result.Mismatches += buffer[k] != PatternByte(result.Received + k);
                result.Received += n;
                window.Advance(n);
            }
        });
        std::vector<uint8_t> chunk(4096);
        // The component's output buffer size is the window, so the port never holds more unsent
        // bytes than it can buffer.
        const uint64_t room = port.OutputBufferSize;
        for (uint64_t sent = 0; sent < TotalBytes;) {
            size_t n = static_cast<size_t>(std::min<uint64_t>(chunk.size(), TotalBytes - sent));
            window.WaitRoom(sent + n - 1, room);
            FillPattern(chunk.data(), sent, n);
            port.Write(chunk.data(), static_cast<uint32_t>(n));
            sent += n;
        }
        // Joining before the clock stops makes the time include delivery of the last byte at the
        // far end.
        far.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const double cpu = ProcessCpuSeconds() - cpu0;
        // The writer's error is read before ClosePort, while the port is still open.
        uint32_t writerError = port.GetWriterLastError();
        port.ClosePort();
        // The sending side has no overwrite count, so zero is passed.
        Report(state, seconds, cpu, result, 0);
        if (writerError)
            state.SkipWithError("the writer recorded an error");
    }
}

// The far end writes the master; the caller takes the bytes as the reader delivers them.
void BM_ComPortReceives(benchmark::State& state) {
    for (auto _ : state) {
        TPty pty;
        TComPort port;
        // Auto-reset event the port is given for incoming data; the loop below sleeps on it
        // instead of polling.
        TEvent incoming(TEvent::ermAuto);
        port.DevicePath = pty.Path;
        port.InputBufferSize = static_cast<uint32_t>(state.range(0));
        port.SetIncomingDataEvent(&incoming);
        if (pty.Path.empty() || !port.OpenPort()) {
            state.SkipWithError("cannot open the pseudo-terminal");
            return;
        }
        TWindow window;
        TResult result;
        const uint64_t room = port.InputBufferSize;
        const double cpu0 = ProcessCpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        std::thread far([&] {
            std::vector<uint8_t> chunk(4096);
            for (uint64_t sent = 0; sent < TotalBytes;) {
                size_t n = static_cast<size_t>(std::min<uint64_t>(chunk.size(), TotalBytes - sent));
                window.WaitRoom(sent + n - 1, room);
                FillPattern(chunk.data(), sent, n);
                for (size_t off = 0; off < n;) {
                    // A write may take fewer bytes than asked, so the loop continues until the
                    // chunk is out. A failure ends the thread, and the missing bytes then show as
                    // lost.
                    ssize_t w = write(pty.Master, chunk.data() + off, n - off);
                    if (w <= 0)
                        return;
                    off += static_cast<size_t>(w);
                }
                sent += n;
            }
        });
        std::vector<uint8_t> buffer(65536);
        while (result.Received < TotalBytes) {
            uint32_t n = port.Read(buffer.data(), static_cast<uint32_t>(buffer.size()));
            // Read returns 0 when nothing is buffered. The loop then sleeps on the event for up to
            // 5 s and gives up on a timeout or a reader error, leaving the shortfall to Report.
            if (n == 0) {
                if (!incoming.Wait(5000) || port.GetReaderLastError() != 0)
                    break;
                continue;
            }
            for (uint32_t k = 0; k < n; ++k)
                result.Mismatches += buffer[k] != PatternByte(result.Received + k);
            result.Received += n;
            window.Advance(n);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const double cpu = ProcessCpuSeconds() - cpu0;
        window.Advance(TotalBytes); // lets the far end finish should the check have stopped early
        far.join();
        // The count of input bytes overwritten is read before ClosePort and fails the run when
        // nonzero.
        uint64_t overwritten = port.GetInputOverwritten();
        port.ClosePort();
        Report(state, seconds, cpu, result, overwritten);
    }
}

// The same bytes from master to slave with plain blocking reads and writes: what the
// pseudo-terminal itself manages on this machine, for comparison.
void BM_PtyAlone(benchmark::State& state) {
    for (auto _ : state) {
        TPty pty;
        TResult result;
        const double cpu0 = ProcessCpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        // No window is needed here because a blocking write on the master waits by itself while
        // the terminal's buffer is full.
        std::thread far([&] {
            std::vector<uint8_t> chunk(4096);
            for (uint64_t sent = 0; sent < TotalBytes;) {
                size_t n = static_cast<size_t>(std::min<uint64_t>(chunk.size(), TotalBytes - sent));
                FillPattern(chunk.data(), sent, n);
                for (size_t off = 0; off < n;) {
                    ssize_t w = write(pty.Master, chunk.data() + off, n - off);
                    if (w <= 0)
                        return;
                    off += static_cast<size_t>(w);
                }
                sent += n;
            }
        });
        std::vector<uint8_t> buffer(65536);
        while (result.Received < TotalBytes) {
            ssize_t n = read(pty.Slave, buffer.data(), buffer.size());
            if (n <= 0)
                break;
            for (ssize_t k = 0; k < n; ++k)
                result.Mismatches += buffer[k] != PatternByte(result.Received + k);
            result.Received += n;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // The clock stops once the last byte is read, before the join.
        far.join();
        Report(state, seconds, ProcessCpuSeconds() - cpu0, result, 0);
    }
}

// Two seconds of an open port with nothing on the line.
void BM_IdleOpenPort(benchmark::State& state) {
    for (auto _ : state) {
        TPty pty;
        TComPort port;
        TEvent incoming(TEvent::ermAuto);
        port.DevicePath = pty.Path;
        port.SetIncomingDataEvent(&incoming);
        if (pty.Path.empty() || !port.OpenPort()) {
            state.SkipWithError("cannot open the pseudo-terminal");
            return;
        }
        const double cpu0 = ProcessCpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        incoming.Wait(2000); // nothing arrives: the caller sleeps too
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const double cpuMs = (ProcessCpuSeconds() - cpu0) * 1000;
        port.ClosePort();
        state.SetIterationTime(seconds);
        state.counters["idle_cpu_ms"] = cpuMs;
        // 20 ms over two seconds is 1% of one CPU.
        if (cpuMs >= 20)
            state.SkipWithError("an idle open port used 20 ms of CPU or more");
    }
}

} // namespace

// Buffer sizes of 16384 and 1 << 20 = 1,048,576 bytes. One iteration each, since each iteration
// moves 50 MB, and manual time so that opening and closing are left out.
BENCHMARK(BM_ComPortSends)
    ->Arg(16384)
    ->Arg(1 << 20)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComPortReceives)
    ->Arg(16384)
    ->Arg(1 << 20)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Manual time for the same reason: the timed span starts after the pair is open.
BENCHMARK(BM_PtyAlone)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleOpenPort)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
