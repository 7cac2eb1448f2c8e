/*
 * Fills the store two calls past its limit and checks that the oldest are gone and the newest can
 * still be looked up by call number.
 */
#include "host/ended_transcripts.h"

#include <gtest/gtest.h>

namespace rumo::host {
namespace {

TEST(EndedTranscripts, KeepsTheLatestCallsAndDropsTheOldest) {
  EndedTranscripts ended;
  // Two past the limit: 1 and 2 fall out, 3 is now the oldest.
  const int calls = static_cast<int>(EndedTranscripts::kKept) + 2;
  for (int call = 1; call <= calls; ++call) {
    Transcript transcript;
    transcript.Add(0, Party::kHost, "call " + std::to_string(call));
    ended.Keep(call, transcript);
  }
  EXPECT_EQ(ended.Find(1), nullptr);
  EXPECT_EQ(ended.Find(2), nullptr);
  ASSERT_NE(ended.Find(3), nullptr);
  EXPECT_EQ(ended.Find(3)->Entries().front().text, "call 3");
  ASSERT_NE(ended.Find(calls), nullptr);
  EXPECT_EQ(ended.Find(calls)->Entries().front().text, "call " + std::to_string(calls));
  EXPECT_EQ(ended.Find(calls + 1), nullptr);
}

}  // namespace
}  // namespace rumo::host
