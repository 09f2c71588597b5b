#include "tests/support/replay.h"

#include "engine/basic.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

std::string TraceEvent::Get(const std::string& key) const {
  auto it = fields.find(key);
  return it == fields.end() ? std::string() : it->second;
}

double TraceEvent::Num(const std::string& key) const { return std::strtod(Get(key).c_str(), nullptr); }

namespace {

std::string ParseString(const std::string& s, std::size_t& i) {
  std::string out;
  ++i;  // opening quote
  while (i < s.size() && s[i] != '"') {
    if (s[i] == '\\' && i + 1 < s.size()) {
      char e = s[++i];
      switch (e) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'u': {
          unsigned cp = static_cast<unsigned>(std::stoul(s.substr(i + 1, 4), nullptr, 16));
          i += 4;
          eng::AppendUtf8(out, cp);
          break;
        }
        default: out += e;
      }
      ++i;
    } else {
      out += s[i++];
    }
  }
  ++i;  // closing quote
  return out;
}

std::string TempPath(const char* what) {
  static int counter = 0;
  const char* dir = std::getenv("TMPDIR");
  std::ostringstream p;
  p << (dir ? dir : "/tmp") << "/replay-" << getpid() << "-" << counter++ << "-" << what;
  return p.str();
}

}  // namespace

TraceEvent ParseTraceLine(const std::string& line) {
  TraceEvent ev;
  std::size_t i = line.find('{');
  if (i == std::string::npos) return ev;
  ++i;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == ',')) ++i;
    if (i >= line.size() || line[i] == '}') break;
    std::string key = ParseString(line, i);
    while (i < line.size() && (line[i] == ' ' || line[i] == ':')) ++i;
    std::string value;
    if (line[i] == '"') {
      value = ParseString(line, i);
    } else {
      while (i < line.size() && line[i] != ',' && line[i] != '}') value += line[i++];
    }
    ev.fields[key] = value;
  }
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
    std::ostringstream r;
    for (std::size_t k = 0; k < options.random.size(); ++k) r << (k ? "," : "") << options.random[k];
    args.push_back("--random");
    args.push_back(r.str());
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
    std::freopen(err.c_str(), "w", stderr);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(tool, argv.data());
    _exit(127);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  ReplayResult result;
  result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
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
