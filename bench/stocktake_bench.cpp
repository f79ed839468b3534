// The statistics at warehouse scale: each phase (by time over a year, by
// location for 50 locations, by goods for 500 goods numbers, one page
// display) three ways on the same generated data — (a) statement by
// statement, (b) the engine the window runs, (c) one aggregate statement —
// with times, the ratios b/c and a/b, and each run's peak memory. Every run
// is a child process of its own so that its peak is its own; (a) and (b)
// must give the same result digest.
//
//   stocktake_bench --socket PATH [--lines 10000,100000,1000000] [--tables cl|kg]
//                   [--phases time,location,goods,page] [--ways abc] [--repeat N]
//                   [--a-limit SECONDS]
//
// The database stocktake_bench_<lines> is generated on first use and kept.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_phase.h"
#include "bench/host_table_generator.h"
#include "module/module_globals.h"
#include "platform/sqlaccess/sqlaccess.h"

namespace {

using bench::Phase;
using bench::PhaseResult;
using bench::Way;

struct Options {
  std::string socket;
  std::vector<int64_t> lines = {10000, 100000, 1000000};
  std::string tables = "cl";
  std::vector<Phase> phases = {Phase::kByTime, Phase::kByLocation, Phase::kByGoods, Phase::kPage};
  std::vector<Way> ways = {Way::kAggregate, Way::kEngine, Way::kStatementByStatement};
  int repeat = 3;
  int aLimitSeconds = 900;
  // Child mode: one phase, one way, one size.
  bool child = false;
  Phase phase = Phase::kByTime;
  Way way = Way::kEngine;
};

std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> parts;
  std::stringstream in(s);
  std::string part;
  while (std::getline(in, part, ','))
    if (!part.empty()) parts.push_back(part);
  return parts;
}

std::optional<Phase> PhaseNamed(const std::string& name) {
  if (name == "time") return Phase::kByTime;
  if (name == "location") return Phase::kByLocation;
  if (name == "goods") return Phase::kByGoods;
  if (name == "page") return Phase::kPage;
  return std::nullopt;
}

std::optional<Way> WayNamed(char c) {
  if (c == 'a') return Way::kStatementByStatement;
  if (c == 'b') return Way::kEngine;
  if (c == 'c') return Way::kAggregate;
  return std::nullopt;
}

bool ParseOptions(int argc, char** argv, Options& o) {
  if (const char* s = std::getenv("STOCKTAKE_BENCH_SOCKET")) o.socket = s;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    const std::string value = hasValue ? argv[i + 1] : "";
    if (arg == "--child") {
      o.child = true;
      continue;
    }
    if (!hasValue) {
      std::fprintf(stderr, "stocktake_bench: %s needs a value\n", arg.c_str());
      return false;
    }
    ++i;
    try {
      if (arg == "--socket") {
        o.socket = value;
      } else if (arg == "--lines") {
        o.lines.clear();
        for (const auto& n : Split(value)) o.lines.push_back(std::stoll(n));
      } else if (arg == "--tables") {
        if (value != "cl" && value != "kg") throw std::invalid_argument("tables");
        o.tables = value;
      } else if (arg == "--phases" || arg == "--phase") {
        o.phases.clear();
        for (const auto& p : Split(value)) {
          const auto phase = PhaseNamed(p);
          if (!phase) throw std::invalid_argument(p);
          o.phases.push_back(*phase);
        }
        if (!o.phases.empty()) o.phase = o.phases.front();
      } else if (arg == "--ways" || arg == "--way") {
        o.ways.clear();
        for (char c : value) {
          const auto way = WayNamed(c);
          if (!way) throw std::invalid_argument(value);
          o.ways.push_back(*way);
        }
        if (!o.ways.empty()) o.way = o.ways.front();
      } else if (arg == "--repeat") {
        o.repeat = std::max(1, std::stoi(value));
      } else if (arg == "--a-limit") {
        o.aLimitSeconds = std::max(1, std::stoi(value));
      } else {
        std::fprintf(stderr, "stocktake_bench: unknown option %s\n", arg.c_str());
        return false;
      }
    } catch (const std::exception&) {
      std::fprintf(stderr, "stocktake_bench: bad value for %s: %s\n", arg.c_str(), value.c_str());
      return false;
    }
  }
  if (o.socket.empty()) {
    std::fprintf(stderr, "stocktake_bench: --socket PATH (or STOCKTAKE_BENCH_SOCKET) names the server\n");
    return false;
  }
  if (o.lines.empty() || o.phases.empty() || o.ways.empty()) {
    std::fprintf(stderr, "stocktake_bench: nothing to run\n");
    return false;
  }
  return true;
}

std::string DatabaseName(int64_t lines) { return "stocktake_bench_" + std::to_string(lines); }

bench::DataShape ShapeFor(int64_t lines) {
  bench::DataShape shape;
  shape.detailLines = lines;
  return shape;
}

MYSQL* Connect(const std::string& socket, const char* charset) {
  MYSQL* m = mysql_init(nullptr);
  mysql_options(m, MYSQL_SET_CHARSET_NAME, charset);
  if (!mysql_real_connect(m, nullptr, "root", nullptr, nullptr, 0, socket.c_str(), 0)) {
    std::fprintf(stderr, "stocktake_bench: cannot connect to %s: %s\n", socket.c_str(), mysql_error(m));
    mysql_close(m);
    return nullptr;
  }
  return m;
}

// Generates the database of `lines` unless it already holds exactly that.
bool EnsureData(const Options& o, int64_t lines) {
  MYSQL* m = Connect(o.socket, "utf8mb4");
  if (!m) return false;
  const std::string db = DatabaseName(lines);
  const std::string create = "create database if not exists `" + db + "` character set gbk";
  const std::string use = "use `" + db + "`";
  bool ok = mysql_query(m, create.c_str()) == 0 && mysql_query(m, use.c_str()) == 0;
  const bench::DataShape shape = ShapeFor(lines);
  if (ok && bench::LoadedShape(m) != shape.Describe()) {
    std::fprintf(stderr, "generating %s (%lld detail lines per table set)...\n", db.c_str(),
                 static_cast<long long>(lines));
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    ok = bench::LoadHostTables(m, shape, &error, [](int64_t rows) {
      if (rows % 200000 < 4000) std::fprintf(stderr, "  %lld rows\r", static_cast<long long>(rows));
    });
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (ok)
      std::fprintf(stderr, "  loaded in %.1f s\n", s);
    else
      std::fprintf(stderr, "stocktake_bench: loading failed: %s\n", error.c_str());
  } else if (!ok) {
    std::fprintf(stderr, "stocktake_bench: %s\n", mysql_error(m));
  }
  mysql_close(m);
  return ok;
}

// --- child: one phase, one way --------------------------------------------

int RunChild(const Options& o) {
  const int64_t lines = o.lines.front();
  MYSQL* m = Connect(o.socket, "gbk");
  if (!m) return 2;
  const std::string use = "use `" + DatabaseName(lines) + "`";
  if (mysql_query(m, use.c_str()) != 0) {
    std::fprintf(stderr, "stocktake_bench: %s\n", mysql_error(m));
    return 2;
  }
  module::EnsureInitialised();
  ModuleGlobals& g = Globals();
  g.Connection = sqlaccess_register(m);
  g.EmployeeNo = "bench";
  const bench::TableSet set = o.tables == "kg" ? bench::GoodsTables() : bench::MaterialTables();
  const PhaseResult r = bench::RunPhase(o.phase, o.way, ShapeFor(lines), set);
  if (!r.ok) {
    std::printf("error %s\n", r.error.c_str());
    return 1;
  }
  std::printf("ok %.3f %lld %lld %lld %llx\n", r.milliseconds, static_cast<long long>(r.baseKb),
              static_cast<long long>(r.peakKb), static_cast<long long>(r.rows),
              static_cast<unsigned long long>(r.digest));
  std::fflush(stdout);
  // Leave at once: the module's unload work is no part of the measurement.
  std::_Exit(0);
}

// --- parent ------------------------------------------------------------

struct ChildRun {
  bool ok = false;
  bool timedOut = false;
  std::string message;
  PhaseResult result;
};

ChildRun Spawn(const Options& o, int64_t lines, Phase phase, Way way, int limitSeconds) {
  static const char* const kPhaseArg[] = {"time", "location", "goods", "page"};
  std::vector<std::string> args = {"/proc/self/exe", "--child",     "--socket", o.socket,
                                    "--lines",        std::to_string(lines), "--tables", o.tables,
                                    "--phase",        kPhaseArg[static_cast<int>(phase)],
                                    "--way",          bench::WayName(way)};
  int out[2];
  ChildRun run;
  if (pipe(out) != 0) {
    run.message = "pipe failed";
    return run;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    _exit(127);
  }
  close(out[1]);
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
  char buf[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      run.timedOut = true;
      break;
    }
    pollfd p{out[0], POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(std::min<int64_t>(left.count(), 1000))) <= 0) continue;
    const ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (run.timedOut) {
    run.message = "over " + std::to_string(limitSeconds) + " s";
    return run;
  }
  std::istringstream in(text);
  std::string word;
  in >> word;
  if (word != "ok") {
    run.message = text.empty() ? "child failed" : text;
    return run;
  }
  long long base = 0, peak = 0, rows = 0;
  unsigned long long digest = 0;
  in >> run.result.milliseconds >> base >> peak >> rows >> std::hex >> digest;
  run.result.baseKb = base;
  run.result.peakKb = peak;
  run.result.rows = rows;
  run.result.digest = digest;
  run.result.ok = true;
  run.ok = true;
  return run;
}

std::string Millis(const ChildRun& r) {
  if (!r.ok) return r.message;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", r.result.milliseconds);
  return buf;
}

std::string Ratio(const ChildRun& x, const ChildRun& y) {
  if (!x.ok || !y.ok || y.result.milliseconds <= 0) return "-";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", x.result.milliseconds / y.result.milliseconds);
  return buf;
}

std::string Memory(const ChildRun& r) {
  if (!r.ok) return "-";
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.1f", (r.result.peakKb - r.result.baseKb) / 1024.0);
  return buf;
}

int RunParent(const Options& o) {
  std::printf("%-9s %-18s %12s %12s %12s %8s %8s %8s %8s %8s %6s %s\n", "lines", "phase", "a ms", "b ms",
              "c ms", "b/c", "a/b", "a MB", "b MB", "c MB", "rows", "a=b");
  for (int64_t lines : o.lines) {
    if (!EnsureData(o, lines)) return 1;
    for (Phase phase : o.phases) {
      std::map<Way, ChildRun> best;
      for (Way way : o.ways) {
        const bool reference = way == Way::kStatementByStatement;
        // The first run of a phase also warms the server's buffer pool.
        const int runs = reference ? 1 : o.repeat;
        for (int i = 0; i < runs; ++i) {
          ChildRun r = Spawn(o, lines, phase, way, reference ? o.aLimitSeconds : 3600);
          auto it = best.find(way);
          if (it == best.end() || (r.ok && (!it->second.ok || r.result.milliseconds < it->second.result.milliseconds)))
            best[way] = r;
        }
      }
      const ChildRun &a = best[Way::kStatementByStatement], &b = best[Way::kEngine], &c = best[Way::kAggregate];
      const char* same = !a.ok || !b.ok ? "-" : a.result.digest == b.result.digest ? "same" : "DIFFERENT";
      std::printf("%-9lld %-18s %12s %12s %12s %8s %8s %8s %8s %8s %6lld %s\n", static_cast<long long>(lines),
                  bench::PhaseName(phase), Millis(a).c_str(), Millis(b).c_str(), Millis(c).c_str(),
                  Ratio(b, c).c_str(), Ratio(a, b).c_str(), Memory(a).c_str(), Memory(b).c_str(),
                  Memory(c).c_str(), static_cast<long long>(b.ok ? b.result.rows : a.result.rows), same);
      std::fflush(stdout);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) return 2;
  return o.child ? RunChild(o) : RunParent(o);
}
