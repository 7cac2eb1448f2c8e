// What is done counts only on a resumed call, so that a patrol that was not
// cut (or a PAD's visit to a service its step visits again) reads as it
// always does.
#include "core/patrol_progress.h"

namespace rumo {

void PatrolProgress::Begin() { *this = PatrolProgress{}; }

void PatrolProgress::StepDone(int step) {
  step_ = step + 1;
  parts_ = 0;
  places_.clear();
  resumed_ = false;
}

void PatrolProgress::NotePlace(const ReadingPlace& place) {
  if (places_.size() < kMaxPlaces) places_.insert(place);
}

}  // namespace rumo
