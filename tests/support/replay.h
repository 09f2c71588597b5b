#pragma once
// Runs a program through lesson-replay (the headless host, scripted keys, a fixed
// clock) and reads back its trace: the same door a learner uses.
#include <map>
#include <string>
#include <vector>

namespace testing_support {

// One line of the trace. `type` is "text", "keywait", "number", "error" or "end";
// the other fields are the line's, as strings (texts in UTF-8).
struct TraceEvent {
  std::string type;
  std::map<std::string, std::string> fields;
  std::string Get(const std::string& key) const;
  double Num(const std::string& key) const;
};

struct ReplayOptions {
  std::string program;          // "halvane", "tessaro", "corrimel", "demo"
  std::string keys;             // with the escapes \r \b \f \\ as lesson-replay reads them
  std::string time = "00:00:00";
  std::vector<float> random;    // values RND gives first
  std::string snapshots_dir;    // empty: none
  std::string png_path;         // empty: none
};

struct ReplayResult {
  int status = -1;  // 0 ended, 2 keys ran out, 4 error screen, 1 usage
  std::vector<TraceEvent> events;
  std::string stderr_text;

  std::vector<TraceEvent> Texts() const;  // every "text" line
  int KeyWaits() const;                   // how many "keywait" lines
  bool ReachedErrorScreen() const;
};

ReplayResult Replay(const ReplayOptions& options);

// Parses one line of the trace, a flat JSON object: strings as they are, any other
// value as its JSON text (numbers, true/false/null). A line that is no JSON object throws.
TraceEvent ParseTraceLine(const std::string& line);

}  // namespace testing_support
