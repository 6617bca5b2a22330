// Starts the program and the bare form in turn and prints the medians of their time to the
// first painted frame and of their memory at idle, with the ratios program/bare form.
// Linux only (it reads /proc); it prints figures and never judges them.
#include "shell/bench/process_usage.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace vantor::bench;
using Clock = std::chrono::steady_clock;

struct Sample {
    double firstFrameMs = 0;
    double cpuMs = 0;  // processor time of all its threads up to the report: little disturbed by a busy machine
    double idleRssMiB = 0;
};

// How long a program may take to paint before the run is counted as failed, and how long it
// then sits idle before its memory is read.
constexpr auto kPaintTimeout = std::chrono::seconds(60);
constexpr auto kIdleWait = std::chrono::milliseconds(1000);

// One start: from just before the process is created to its "first-frame" report, then the
// resident memory once it has sat idle.
std::optional<Sample> runOnce(const char *program)
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    const Clock::time_point started = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        if (FILE *null = std::fopen("/dev/null", "w"))
            dup2(fileno(null), STDERR_FILENO);
        setenv("VANTOR_STARTUP_PROBE", "1", 1);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);

    std::string received;
    std::optional<long long> frameNs;
    const Clock::time_point deadline = started + kPaintTimeout;
    while (!frameNs && Clock::now() < deadline) {
        pollfd wait{out[0], POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (poll(&wait, 1, static_cast<int>(std::max<long long>(left.count(), 0))) <= 0)
            break;
        char buffer[256];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        received.append(buffer, static_cast<std::size_t>(got));
        if (const auto at = received.find("first-frame ");
            at != std::string::npos && received.find('\n', at) != std::string::npos)
            frameNs = std::atoll(received.c_str() + at + 12);
    }
    std::optional<Sample> sample;
    if (frameNs) {
        const double cpu = cpuMs(pid);
        std::this_thread::sleep_for(kIdleWait);
        if (const auto rss = residentMiB(pid)) {
            const long long startedNs
                = std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count();
            sample = Sample{static_cast<double>(*frameNs - startedNs) / 1e6, cpu, *rss};
        }
    }
    stop(pid);
    close(out[0]);
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
    const char *label;
    const char *program;
    std::vector<double> frames;
    std::vector<double> cpu;
    std::vector<double> memory;
    int failed = 0;
};

void printRow(const Series &series)
{
    if (series.frames.empty()) {
        std::printf("%-12s no run reported a painted frame\n", series.label);
        return;
    }
    const auto [low, high] = std::minmax_element(series.frames.begin(), series.frames.end());
    std::printf("%-10s %8.1f ms (%5.1f to %5.1f) %8.1f ms %9.1f MiB %5zu%s\n", series.label, median(series.frames),
                *low, *high, median(series.cpu), median(series.memory), series.frames.size(),
                series.failed ? " (some starts failed)" : "");
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <program> <bare form> [runs, at least 15]\n", argv[0]);
        return 2;
    }
    const int runs = std::max(15, argc > 3 ? std::atoi(argv[3]) : 21);
    Series program{"vantor", argv[1], {}, {}, {}, 0};
    Series bare{"bare form", argv[2], {}, {}, {}, 0};

    // One start of each first, not counted: it brings the libraries and fonts into the cache.
    runOnce(program.program);
    runOnce(bare.program);
    for (int round = 0; round < runs; ++round) {
        // A B B A: neither always goes first after the other.
        Series *order[2] = {&program, &bare};
        if (round % 2 == 1)
            std::swap(order[0], order[1]);
        for (Series *series : order) {
            if (const auto sample = runOnce(series->program)) {
                series->frames.push_back(sample->firstFrameMs);
                series->cpu.push_back(sample->cpuMs);
                series->memory.push_back(sample->idleRssMiB);
            } else {
                ++series->failed;
            }
        }
        if (isatty(STDERR_FILENO))
            std::fprintf(stderr, "\r%d of %d rounds", round + 1, runs);
    }
    if (isatty(STDERR_FILENO))
        std::fprintf(stderr, "\n");

    std::printf("Start-up, medians of %d alternate starts each (display %s)\n", runs,
                std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "?");
    std::printf("%-10s %11s %-16s %11s %13s %5s\n", "", "first frame", " (fastest-slowest)", "its CPU", "idle memory",
                "runs");
    printRow(program);
    printRow(bare);
    if (!program.frames.empty() && !bare.frames.empty()) {
        std::printf("vantor/bare: first frame %.2f, idle memory %.2f (aim: 1.10 or less); CPU to first frame %.2f\n",
                    median(program.frames) / median(bare.frames), median(program.memory) / median(bare.memory),
                    median(program.cpu) / median(bare.cpu));
    }
    return 0;
}
