// lesson-replay: runs a program on the headless host with scripted keys and a fixed
// clock, and writes its trace and pictures. See README.md beside this file.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime.h"
#include "platform/headless/trace_writer.h"
#include "platform/keys.h"
#include "platform/run.h"
#include "platform/terminal.h"
#include "tools/engine-demo/demo.h"
#ifdef HAVE_HALVANE
#include "lessons/first-half/halvane.h"
#endif
#ifdef HAVE_TESSARO
#include "lessons/second-half/tessaro.h"
#endif
#ifdef HAVE_CORRIMEL
#include "lessons/applications/corrimel.h"
#endif

namespace {

// The programs lesson-replay runs, by the name given on its command line.
const std::map<std::string, void (*)()>& Programs() {
  // Built once, on the first call. "demo" is always listed, and each lesson program appears only
  // when its HAVE_ macro is defined at compile time. std::map keeps the names sorted, so the usage
  // line lists them alphabetically.
  static const std::map<std::string, void (*)()> programs = {
      {"demo", engine_demo::Program},
#ifdef HAVE_HALVANE
      {"halvane", halvane::Program},
#endif
#ifdef HAVE_TESSARO
      {"tessaro", tessaro::Program},
#endif
#ifdef HAVE_CORRIMEL
      {"corrimel", corrimel::Program},
#endif
  };
  return programs;
}

void PrintUsage(std::ostream& out) {
  out << "usage: lesson-replay PROGRAM --keys KEYS [--time HH:MM:SS] [--trace FILE] "
         "[--png FILE] [--snapshots DIR] [--random v1,v2,...]\n"
      << "programs:";
  for (const auto& [name, program] : Programs()) out << " " << name;
  out << "\n";
}

// Writes the problem and the usage to standard error and returns 1, the bad-usage exit status, so
// callers can write return Usage(...).
int Usage(const std::string& problem) {
  std::cerr << "lesson-replay: " << problem << "\n";
  PrintUsage(std::cerr);
  return 1;
}

// What --help prints, after the usage line and the programs.
constexpr const char* kHelp =
    "Runs PROGRAM on the headless host with the keys KEYS and a fixed clock, and writes\n"
    "its trace and pictures; no window is opened.\n"
    "  --keys KEYS        what is typed (required, may be empty); escapes \\r Enter,\n"
    "                     \\b Backspace, \\f the character 12, \\\\ a backslash\n"
    "  --time HH:MM:SS    the fixed clock and the random seed (default 00:00:00)\n"
    "  --trace FILE       the trace, one JSON object per line\n"
    "  --png FILE         the last screen as a 1350x720 PNG\n"
    "  --snapshots DIR    one PNG per key wait: DIR/0001.png, DIR/0002.png...\n"
    "  --random v1,v2,... the first random numbers (each from 0 up to, not including, 1)\n"
    "Exit status: 0 the program ended through its end item, 1 bad usage or an output\n"
    "file not written, 2 the keys ran out at a key wait, 3 the tool itself failed,\n"
    "4 the program reached the error screen.\n";

bool IsHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

int Help() {
  std::ostringstream help;
  PrintUsage(help);
  help << kHelp;
  // The help text is built in memory first and handed to platform::WriteAnswer in one piece; the
  // status is 0 only when that call reports success, otherwise 1.
  return platform::WriteAnswer("lesson-replay", help.str()) ? 0 : 1;
}

// Resolves the escapes \r \b \f \\ of KEYS; false on any other escape.
bool Unescape(std::string_view in, std::string& out) {
  // Appends to out without clearing it. For example, the input a\rb yields 'a', a carriage return
  // and 'b'.
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '\\') {
      out += in[i];
      continue;
    }
    if (++i >= in.size()) return false;
    switch (in[i]) {
      case 'r': out += '\r'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case '\\': out += '\\'; break;
      default: return false;
    }
  }
  return true;
}

bool ValidTime(const std::string& t) {
  // The shape is checked first so the stoi calls below only ever see two digits. For example,
  // 23:59:59 passes, 24:00:00 fails the hour test, and 7:00:00 fails on length.
  if (t.size() != 8 || t[2] != ':' || t[5] != ':') return false;
  for (int i : {0, 1, 3, 4, 6, 7})
    if (t[i] < '0' || t[i] > '9') return false;
  return std::stoi(t.substr(0, 2)) < 24 && std::stoi(t.substr(3, 2)) < 60 &&
         std::stoi(t.substr(6, 2)) < 60;
}

bool ParseRandom(const std::string& list, std::vector<float>& out) {
  std::size_t pos = 0;
  // The <= lets an empty list or a trailing comma produce an empty item, which is then rejected.
  // For example, 0.25,0.5 pushes both numbers, but 0.5, fails on its second item.
  while (pos <= list.size()) {
    std::size_t comma = list.find(',', pos);
    std::string item = list.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
    char* end = nullptr;
    float v = std::strtof(item.c_str(), &end);
    // The *end test rejects trailing text such as 0.5x. Because the range test is negated, NaN
    // fails it as well.
    if (item.empty() || *end != '\0' || !(v >= 0.0f && v < 1.0f)) return false;
    out.push_back(v);
    if (comma == std::string::npos) break;
    pos = comma + 1;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // argv[1] must be the program name or a help flag; options only follow it.
  if (argc < 2) return Usage("no program named");
  std::string name = argv[1];
  if (IsHelp(name)) return Help();
  auto found = Programs().find(name);
  if (found == Programs().end()) return Usage("unknown program \"" + platform::ShownOnATerminal(name) + "\"");

  platform::HeadlessOptions options;
  std::string trace_path;
  std::vector<float> random;
  bool have_keys = false;
  // Options are read as flag and value pairs. Repeating --keys or --random appends to what came
  // before, while repeating any other flag overwrites its earlier value.
  for (int i = 2; i < argc; ++i) {
    std::string flag = argv[i];
    if (IsHelp(flag)) return Help();
    // The value check comes before the flag is recognised, so an unknown flag in last place is
    // reported as needing a value rather than as unknown.
    if (i + 1 >= argc) return Usage(platform::ShownOnATerminal(flag) + " needs a value");
    std::string value = argv[++i];
    if (flag == "--keys") {
      std::string typed;
      if (!Unescape(value, typed)) return Usage("KEYS has an escape other than \\r \\b \\f \\\\");
      // The unescaped text is split by KeysFromText, and the pieces are concatenated into
      // options.keys.
      for (const std::string& key : platform::KeysFromText(typed)) options.keys += key;
      have_keys = true;
    } else if (flag == "--time") {
      if (!ValidTime(value)) return Usage("--time takes HH:MM:SS");
      options.time = value;
    } else if (flag == "--trace") {
      trace_path = value;
    } else if (flag == "--png") {
      options.png_path = value;
    } else if (flag == "--snapshots") {
      options.snapshots_dir = value;
    } else if (flag == "--random") {
      if (!ParseRandom(value, random))
        return Usage("--random takes numbers from 0 up to (not including) 1, separated by commas");
    } else {
      return Usage("unknown option " + platform::ShownOnATerminal(flag));
    }
  }
  // Passing --keys "" satisfies this check, because have_keys records that the flag was given, not
  // that it had text.
  if (!have_keys) return Usage("--keys is required (it may be empty)");

  std::ofstream trace;
  std::unique_ptr<platform::TraceWriter> writer;
  // Without --trace, writer stays null and RunHeadless receives nullptr. Otherwise any existing
  // file is truncated.
  if (!trace_path.empty()) {
    trace.open(trace_path, std::ios::out | std::ios::trunc);
    if (!trace) {
      std::cerr << "cannot write the trace " << trace_path << "\n";
      return 1;
    }
    // The writer is declared after the stream, so it is destroyed before the stream.
    writer = std::make_unique<platform::TraceWriter>(trace);
  }
  void (*program)() = found->second;
  // The lambda captures random and program by reference, and both outlive this call. StartRun is
  // given the --random numbers before the program starts. The exit status is whatever RunHeadless
  // returns.
  return platform::RunHeadless(
      options,
      [&] {
        eng::StartRun(random);
        program();
      },
      writer.get());
}
