// PatrolProgress: how far a run's patrol came, so that a patrol that goes on
// over a new call after a lost line starts with the step that was cut and
// passes over the parts of it and the rooms already done in the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <tuple>

namespace rumo {

// The parts of one step, in the order the patrol runs them.
enum class StepPart : std::uint8_t { kPad, kMail, kBill, kService };

// Whose table a room, board or library entry stands in.
enum class ReadingTable : std::uint8_t { kForum, kConference, kOsl, kLibrary, kBoard };

struct ReadingPlace {
  int service = 0;  // the record number
  ReadingTable table = ReadingTable::kForum;
  int level = 0;
  int entry = 0;
  friend bool operator<(const ReadingPlace& a, const ReadingPlace& b) {
    return std::tie(a.service, a.table, a.level, a.entry) < std::tie(b.service, b.table, b.level, b.entry);
  }
};

class PatrolProgress {
 public:
  // More places than one step's service has.
  static constexpr std::size_t kMaxPlaces = 4096;

  // A new patrol: nothing done, step 1 next.
  void Begin();
  // The patrol goes on over a new call: what was noted done is passed over.
  void Resume() { resumed_ = true; }
  // The step to begin with: the first one not done.
  [[nodiscard]] int FirstStep() const { return step_; }
  // The step ended with the line up: the next one begins afresh.
  void StepDone(int step);
  // The patrol ended otherwise than by a lost line: nothing is left to resume.
  void End() { ended_ = true; }
  [[nodiscard]] bool Ended() const { return ended_; }

  void NotePart(StepPart part) { parts_ |= Bit(part); }
  [[nodiscard]] bool PartDone(StepPart part) const { return resumed_ && (parts_ & Bit(part)) != 0; }
  void NotePlace(const ReadingPlace& place);
  [[nodiscard]] bool PlaceDone(const ReadingPlace& place) const {
    return resumed_ && places_.contains(place);
  }

 private:
  static constexpr std::uint8_t Bit(StepPart part) {
    return static_cast<std::uint8_t>(1U << static_cast<unsigned>(part));
  }

  int step_ = 1;
  std::uint8_t parts_ = 0;         // of step_
  std::set<ReadingPlace> places_;  // of step_
  bool resumed_ = false;
  bool ended_ = false;
};

}  // namespace rumo
