// lum-cli's start: whole runs of the program, as a script makes them, on a 3 x 3 puzzle, where the
// solving itself takes microseconds and the process's start is nearly all of the time.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string program = LUM_CLI_PROGRAM;
const std::string puzzle = LUM_EXAMPLES_DIR "/L_3x3_three_numbers";

// The processor time a finished process used, in milliseconds: on a busy machine a steadier
// figure of the start's work than the wall time.
double processorMilliseconds(const rusage& usage)
{
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-3;
}

// Runs lum-cli with these arguments, its output going to /dev/null, and waits for its end; returns
// its processor time in milliseconds.
double runLumCli(benchmark::State& state, std::vector<std::string> args)
{
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) != 0
        || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        state.SkipWithError("lum-cli did not run to success");
    posix_spawn_file_actions_destroy(&actions);
    return processorMilliseconds(usage);
}

// Runs lum-cli with these arguments once an iteration; its processor time goes in the counter
// "child_cpu_ms", an average of the iterations.
void runsOf(benchmark::State& state, const std::vector<std::string>& args)
{
    double milliseconds = 0;
    for (auto _ : state)
        milliseconds += runLumCli(state, args);
    state.counters["child_cpu_ms"] = benchmark::Counter(milliseconds, benchmark::Counter::kAvgIterations);
}

void solveA3x3(benchmark::State& state)
{
    runsOf(state, {"solve", puzzle});
}
BENCHMARK(solveA3x3)->Unit(benchmark::kMillisecond)->UseRealTime();

void renderA3x3(benchmark::State& state)
{
    const std::string picture = "/tmp/lum_cli_start_bench_" + std::to_string(getpid()) + ".png";
    runsOf(state, {"render", puzzle, "-o", picture});
    std::remove(picture.c_str());
}
BENCHMARK(renderA3x3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
