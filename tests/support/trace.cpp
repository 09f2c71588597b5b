/*
 * Cuts a replay's events into Segments, one per number read, and answers text queries on a
 * segment. Segments starts with segment 0 and opens a new one at each "number" event, keeping what
 * was typed. Every other event goes into the current segment. Texts are sorted by their y against
 * kPromptBarTop into bar or texts, and key waits, errors and the end status are counted or flagged
 * there.
 */
#include "tests/support/trace.h"

namespace testing_support {

// Each of these accessors returns an empty string when the segment has too few texts.
std::string Segment::FirstText() const { return texts.empty() ? std::string() : texts.front().Get("text"); }

std::string Segment::SecondText() const { return texts.size() < 2 ? std::string() : texts[1].Get("text"); }

std::string Segment::LastText() const { return texts.empty() ? std::string() : texts.back().Get("text"); }

bool Segment::Has(const std::string& text) const { return Find(text) != nullptr; }

// The pointer points into texts and is valid only while this Segment's texts are unchanged.
const TraceEvent* Segment::Find(const std::string& text) const {
  for (const TraceEvent& t : texts)
    if (t.Get("text") == text) return &t;
  return nullptr;
}

std::vector<const TraceEvent*> Segment::All(const std::string& text) const {
  std::vector<const TraceEvent*> out;
  for (const TraceEvent& t : texts)
    if (t.Get("text") == text) out.push_back(&t);
  return out;
}

bool Segment::BarHas(const std::string& text) const {
  for (const std::string& t : bar)
    if (t == text) return true;
  return false;
}

std::vector<std::string> Segment::By(const std::string& routine) const {
  std::vector<std::string> out;
  for (const TraceEvent& t : texts)
    if (t.Get("routine") == routine) out.push_back(t.Get("text"));
  return out;
}

std::vector<Segment> Segments(const ReplayResult& result) {
  // Segment 0 exists even when there are no events, so out.back() always has a segment.
  std::vector<Segment> out(1);
  for (const TraceEvent& e : result.events) {
    Segment& s = out.back();
    if (e.type == "number") {
      // emplace_back may move the segments, so s is not used afterwards; the number line goes into
      // no segment's events, and only its typed field is kept.
      out.emplace_back().typed = e.Get("typed");
      continue;
    }
    s.events.push_back(e);
    if (e.type == "text") {
      // A text at y 639 or lower on the screen goes to the bar even when empty; empty texts above
      // the bar are dropped from texts but kept in events.
      if (e.Num("y") >= kPromptBarTop) {
        s.bar.push_back(e.Get("text"));
      } else if (!e.Get("text").empty()) {
        s.texts.push_back(e);
      }
    } else if (e.type == "keywait" && e.Get("routine") == "WaitForAnyKey") {
      ++s.key_waits;
    } else if (e.type == "keywait" && e.Get("routine") == "ShowMessageAndWaitKey") {
      ++s.message_waits;
    } else if (e.type == "error") {
      s.error = true;
    } else if (e.type == "end") {
      s.program_ended = e.Get("status") == "0";
      s.keys_ran_out = e.Get("status") == "2";
    }
  }
  return out;
}

std::vector<TraceEvent> PageTexts(const std::vector<TraceEvent>& events) {
  std::vector<TraceEvent> out;
  for (const TraceEvent& e : events)
    if (e.type == "text" && e.Num("y") < kPromptBarTop) out.push_back(e);
  return out;
}

std::string Typed(const std::vector<std::string>& entries) {
  std::string keys;
  // Each entry is followed by a backslash and r, the escape lesson-replay reads as Enter; {"3",
  // "12"} gives 3\r12\r.
  for (const std::string& e : entries) keys += e + "\\r";
  return keys;
}

std::filesystem::path SnapshotDir(const std::string& name) {
  std::filesystem::path dir = std::filesystem::current_path() / "snapshots" / name;
  // The folder is created here so a test can write into it at once; an existing folder is kept.
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace testing_support
