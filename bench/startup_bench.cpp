// Times programs from process start to their first painted frame and reads their peak
// resident memory, from the outside, as /usr/bin/time does (wait4's rusage). The runs
// of the programs alternate, so a change in the machine's load hits each alike.
//
//   startup_bench RUNS NAME=PROGRAM...    (the first program is the floor)
//
// Each program must honour CURVATA_EXIT_AFTER_FIRST_PAINT=1; the platform comes from
// the environment (QT_QPA_PLATFORM, DISPLAY).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "median.h"

namespace {

using curvata::bench::Median;

constexpr int kWarmUpRuns = 3;
constexpr unsigned kTimeoutSeconds = 30;
// The floor's median start-up and peak memory, times these, at most.
constexpr double kTimeTarget = 1.05;
constexpr double kMemoryTarget = 1.0;

struct Program {
  std::string name;
  std::string path;
  std::vector<double> millis;
  std::vector<double> peakMiB;
};

struct Run {
  double millis;
  double peakMiB;
};

// `log` receives the program's standard error, shown if the run fails.
bool RunOnce(const Program& program, const std::string& log, Run& run) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    const int errors = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(null, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    alarm(kTimeoutSeconds);  // a program that never paints is killed, and the run fails
    execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  const auto end = std::chrono::steady_clock::now();
  run.millis = std::chrono::duration<double, std::milli>(end - start).count();
  run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  if (FILE* said = std::fopen(log.c_str(), "r")) {
    char line[512];
    while (std::fgets(line, sizeof line, said) != nullptr) std::fputs(line, stderr);
    std::fclose(said);
  }
  if (WIFSIGNALED(status)) {
    std::fprintf(stderr, "startup_bench: %s was killed by signal %d\n", program.path.c_str(), WTERMSIG(status));
  } else {
    std::fprintf(stderr, "startup_bench: %s exited with %d\n", program.path.c_str(), WEXITSTATUS(status));
  }
  return false;
}

const char* Verdict(double ratio, double target) { return ratio <= target ? "met" : "missed"; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_bench RUNS NAME=PROGRAM...  (the first program is the floor)\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  std::vector<Program> programs;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto eq = arg.find('=');
    if (eq == std::string::npos || runs < 1) {
      std::fprintf(stderr, "startup_bench: expected RUNS >= 1 and NAME=PROGRAM, got %s\n", argv[i]);
      return 2;
    }
    programs.push_back({arg.substr(0, eq), arg.substr(eq + 1), {}, {}});
  }
  setenv("CURVATA_EXIT_AFTER_FIRST_PAINT", "1", 1);
  const std::string log = "/tmp/startup_bench." + std::to_string(getpid()) + ".stderr";

  for (int i = -kWarmUpRuns; i < runs; ++i) {
    for (Program& program : programs) {
      Run run{};
      if (!RunOnce(program, log, run)) {
        unlink(log.c_str());
        return 1;
      }
      if (i < 0) continue;
      program.millis.push_back(run.millis);
      program.peakMiB.push_back(run.peakMiB);
    }
  }
  unlink(log.c_str());

  const char* platform = std::getenv("QT_QPA_PLATFORM");
  std::printf("Start-up to the first painted frame, platform %s, %d runs each, alternating\n",
              platform != nullptr && *platform != '\0' ? platform : "default (xcb)", runs);
  std::printf("  %-10s %10s %10s %10s %14s %14s\n", "program", "median ms", "min ms", "max ms", "peak RSS MiB",
              "x floor (t/m)");
  const double floorMillis = Median(programs.front().millis);
  const double floorMiB = Median(programs.front().peakMiB);
  for (const Program& p : programs) {
    const double millis = Median(p.millis);
    const double mib = Median(p.peakMiB);
    std::printf("  %-10s %10.1f %10.1f %10.1f %14.1f %8.2f / %.2f\n", p.name.c_str(), millis,
                *std::min_element(p.millis.begin(), p.millis.end()),
                *std::max_element(p.millis.begin(), p.millis.end()), mib, millis / floorMillis, mib / floorMiB);
    if (&p == &programs.front()) continue;
    std::printf("  %-10s time %.2f x the floor's, target at most %.2f: %s\n", "", millis / floorMillis, kTimeTarget,
                Verdict(millis / floorMillis, kTimeTarget));
    std::printf("  %-10s memory %.2f x the floor's, target at most %.2f: %s\n", "", mib / floorMiB, kMemoryTarget,
                Verdict(mib / floorMiB, kMemoryTarget));
  }
  return 0;
}
