/*
 * Runs the lesson-replay tool as a child process and reads back what it wrote. Replay builds the
 * command line from ReplayOptions, forks, sends the child's stderr to a temporary file and execs
 * the tool. After waiting for the child, it parses each non-empty trace line with ParseTraceLine
 * into a TraceEvent and reads the stderr text. It then removes both temporary files.
 * ReplayResult's queries filter the events by type.
 */
#include "tests/support/replay.h"

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

// A missing field reads as an empty string, so Num on it gives 0.
std::string TraceEvent::Get(const std::string& key) const {
  auto it = fields.find(key);
  return it == fields.end() ? std::string() : it->second;
}

// strtod reads the leading number and ignores what follows; text with no number at its start gives
// 0.
double TraceEvent::Num(const std::string& key) const { return std::strtod(Get(key).c_str(), nullptr); }

namespace {

// The process id and a per-process counter make each path distinct across calls and across
// parallel test processes; TMPDIR, when set, replaces /tmp.
std::string TempPath(const char* what) {
  static int counter = 0;
  const char* dir = std::getenv("TMPDIR");
  std::ostringstream p;
  p << (dir ? dir : "/tmp") << "/replay-" << getpid() << "-" << counter++ << "-" << what;
  return p.str();
}

}  // namespace

TraceEvent ParseTraceLine(const std::string& line) {
  const nlohmann::json object = nlohmann::json::parse(line);
  if (!object.is_object()) throw std::runtime_error("a trace line that is no object: " + line);
  TraceEvent ev;
  for (const auto& [key, value] : object.items())
    ev.fields[key] = value.is_string() ? value.get<std::string>() : value.dump();
  ev.type = ev.Get("type");
  return ev;
}

std::vector<TraceEvent> ReplayResult::Texts() const {
  std::vector<TraceEvent> out;
  for (const auto& e : events)
    if (e.type == "text") out.push_back(e);
  return out;
}

int ReplayResult::KeyWaits() const {
  int n = 0;
  for (const auto& e : events) n += e.type == "keywait";
  return n;
}

bool ReplayResult::ReachedErrorScreen() const {
  for (const auto& e : events)
    if (e.type == "error") return true;
  return false;
}

ReplayResult Replay(const ReplayOptions& options) {
  const char* tool = std::getenv("LESSON_REPLAY");
  if (tool == nullptr) tool = LESSON_REPLAY_PATH;
  std::string trace = TempPath("trace.jsonl");
  std::string err = TempPath("stderr.txt");
  std::vector<std::string> args = {tool, options.program, "--keys", options.keys, "--time",
                                   options.time, "--trace", trace};
  if (!options.random.empty()) {
    // Each value in the fewest digits that read back as the same single-precision number.
    std::string r;
    for (float v : options.random) {
      char buf[32];
      if (!r.empty()) r += ',';
      // Values are joined with commas and no trailing one; to_chars returns the end of what it
      // wrote, which bounds the append.
      r.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    }
    args.push_back("--random");
    args.push_back(r);
  }
  if (!options.snapshots_dir.empty()) {
    args.push_back("--snapshots");
    args.push_back(options.snapshots_dir);
  }
  if (!options.png_path.empty()) {
    args.push_back("--png");
    args.push_back(options.png_path);
  }
  pid_t pid = fork();
  if (pid == 0) {
    // Without its log the run could not be judged: it does not start.
    if (std::freopen(err.c_str(), "w", stderr) == nullptr) _exit(127);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // execv returns only on failure; _exit(127) then ends the child without running exit handlers
    // or flushing stdio buffers copied from the parent.
    execv(tool, argv.data());
    _exit(127);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  ReplayResult result;
  // A child killed by a signal maps to 128 plus its number, so SIGKILL (9) gives 137, apart from
  // the tool's own exit codes.
  result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  // A missing trace file yields no events rather than an error, since the read loop simply finds
  // no lines.
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) result.events.push_back(ParseTraceLine(line));
  std::ifstream e(err);
  std::stringstream ss;
  ss << e.rdbuf();
  result.stderr_text = ss.str();
  std::remove(trace.c_str());
  std::remove(err.c_str());
  return result;
}

}  // namespace testing_support
