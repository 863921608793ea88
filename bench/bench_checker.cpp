// Throughput of the checker: reading, calculating and reporting generated joint files as text and
// as JSON, in this process on one core (1,000 joints), and the checker program itself on 10,000
// joints with its peak memory.
//
// The joints are the example files with their beam forces scaled, so that every joint is
// calculated anew with other numbers; they are written once into a temporary directory.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "bench/example_files.h"
#include "results/Checker.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

const std::size_t inProcessJoints = 1000;
const std::size_t programJoints = 10000;

// Output that is counted and dropped, as fast as a pipe that is read at once.
class CountingBuffer : public std::streambuf {
public:
    std::size_t bytes = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        bytes += static_cast<std::size_t>(n);
        return n;
    }
    int overflow(int c) override {
        ++bytes;
        return c;
    }
};

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text with the number inside the first <tag>...</tag> multiplied by the factor.
std::string scaled(std::string text, const std::string& tag, double factor) {
    const std::string open = "<" + tag + ">";
    const std::size_t start = text.find(open);
    if (start == std::string::npos) return text;
    const std::size_t value = start + open.size();
    const std::size_t end = text.find('<', value);
    const double number = std::stod(text.substr(value, end - value)) * factor;
    return text.replace(value, end - value, std::to_string(number));
}

std::size_t countOf(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// The generated joints in a temporary directory that lives as long as the process.
struct GeneratedJoints {
    fs::path dir;
    std::vector<std::string> files;
    std::size_t variants = 0;

    GeneratedJoints() {
        dir = fs::temp_directory_path() / ("nodrin_bench_joints_" + std::to_string(getpid()));
        fs::create_directories(dir);
        std::vector<std::string> examples;
        for (const std::string& file : exampleFiles()) examples.push_back(readText(file));
        if (examples.empty()) return;
        for (std::size_t i = 0; i < programJoints; ++i) {
            const std::string& example = examples[i % examples.size()];
            // Factors from 0.6 to 1.4 in a scattered order.
            const double factor = 0.6 + 0.8 * static_cast<double>((i * 37) % 101) / 100;
            const std::string path = (dir / ("joint" + std::to_string(i) + ".xml")).string();
            std::ofstream(path) << scaled(scaled(example, "msd", factor), "vsd", factor);
            files.push_back(path);
            variants += countOf(example, "<model>");
        }
    }
    ~GeneratedJoints() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    static const GeneratedJoints& get() {
        static const GeneratedJoints joints;
        return joints;
    }
    std::vector<std::string> first(std::size_t n) const {
        return std::vector<std::string>(files.begin(), files.begin() + static_cast<std::ptrdiff_t>(std::min(n, files.size())));
    }
    std::size_t variantsOfFirst(std::size_t n) const {
        return n >= files.size() ? variants : variants * n / files.size();
    }
};

// As the checker program writes its report.
void writeReport(const std::vector<std::string>& files, bool json, std::ostream& out) {
    Checker::Run run(out, json);
    for (const std::string& file : files) run.check(file);
    run.finish();
}

void checkInProcess(benchmark::State& state, bool json) {
    const GeneratedJoints& joints = GeneratedJoints::get();
    const std::vector<std::string> files = joints.first(inProcessJoints);
    if (files.size() < inProcessJoints) {
        state.SkipWithError("no example joint files");
        return;
    }
    CountingBuffer buffer;
    std::ostream out(&buffer);
    for (auto _ : state) writeReport(files, json, out);
    const double variants = static_cast<double>(joints.variantsOfFirst(inProcessJoints));
    state.counters["variants/s"] =
        benchmark::Counter(variants * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bytes/file"] = static_cast<double>(buffer.bytes) /
                                   static_cast<double>(state.iterations() * files.size());
    state.SetLabel(std::to_string(files.size()) + " joints");
}

// The checker program on every generated joint, its output thrown away: time and peak memory. The
// peak is read by GNU time (package time), which starts the program from a process of its own: a
// process started from this one would count this one's memory as its own until it runs the program.
void checkProgram(benchmark::State& state, bool json) {
    const GeneratedJoints& joints = GeneratedJoints::get();
    const std::string program = NODRIN_BINARY_DIR "/nodrin-check";
    const std::string timer = "/usr/bin/time";
    if (joints.files.size() < programJoints || !fs::exists(program) || !fs::exists(timer)) {
        state.SkipWithError("no example joint files, no nodrin-check or no /usr/bin/time");
        return;
    }
    const std::string peakFile = (joints.dir / "peak.txt").string();
    std::vector<std::string> args = {timer, "-f", "%M", "-o", peakFile, program, "--cfg", NODRIN_SOURCE_DIR "/data/nodrin.cfg"};
    if (json) args.push_back("--json");
    args.insert(args.end(), joints.files.begin(), joints.files.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(&arg[0]);
    argv.push_back(nullptr);

    long peakKiB = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int error = posix_spawn(&child, timer.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) {
            state.SkipWithError("nodrin-check could not be started");
            return;
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) > Checker::failed) {
            state.SkipWithError("nodrin-check refused a generated joint or failed");
            return;
        }
        // The figure is the file's last line, after a note on the exit status 1 of a failing variant.
        std::ifstream peakText(peakFile);
        for (std::string line; std::getline(peakText, line);)
            if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) peakKiB = std::max(peakKiB, std::stol(line));
        cpuSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    state.counters["variants/s"] = benchmark::Counter(
        static_cast<double>(joints.variants) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The program's own processor time, which a busy machine does not stretch as it does the clock.
    state.counters["variants/cpu_s"] =
        static_cast<double>(joints.variants) * static_cast<double>(state.iterations()) / cpuSeconds;
    state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024;
    state.SetLabel(std::to_string(joints.files.size()) + " joints");
}

const bool registered = [] {
    for (const bool json : {false, true}) {
        const std::string form = json ? "json" : "text";
        benchmark::RegisterBenchmark(("checker/" + form).c_str(), checkInProcess, json)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("checker/program/" + form).c_str(), checkProgram, json)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseRealTime();
    }
    return true;
}();

}  // namespace
