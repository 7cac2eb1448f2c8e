// Nothing lost, nothing twice: the demo patrol with its line cut at the
// boundaries of every message it reads (and inside them), a header damaged
// by one flipped bit, and damaged structure files; each followed by a clean
// patrol, after which every message above the starting pointers stands in
// the logs whole exactly once and no log of the host's text holds "NO
// CARRIER" or half a character. A row is a label for the figures, a name,
// the fault of the first call and what to do to the world before it: a
// fault of another kind (a mail step, a PAD, a kill) is one more row, with
// what it needs checked added to IntegrityWorld::Count.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "patrol/run/integrity_world.h"

namespace rumo {
namespace {

struct Row {
  std::string label;  // what the fault hits, for the figures
  std::string name;
  LineFault fault;
  std::function<void(IntegrityWorld&)> before;  // e.g. a damaged file; nothing by default
};

struct Figures {
  int rows = 0;
  int lost = 0;
  int doubled = 0;
  int noCarrier = 0;
  int halfChars = 0;
  int markers = 0;
};

const std::string& CommandPromptText() {
  static const std::string text = Sjis("番号またはコマンド");
  return text;
}

// Where the clean patrol's host bytes begin each message (or title) of the
// checked rooms, and the points around it worth cutting at.
std::vector<Row> CutRows() {
  IntegrityWorld survey;
  EXPECT_TRUE(survey.Patrol());
  const std::string& stream = survey.line.Received();
  std::vector<Row> rows;
  std::map<std::int64_t, bool> taken;
  const auto add = [&](const std::string& label, const std::string& what, std::size_t at) {
    const auto n = static_cast<std::int64_t>(at);
    if (taken[n]) return;
    taken[n] = true;
    rows.push_back({label, what + " @" + std::to_string(n), {.cutAfter = n}, {}});
  };
  for (const CheckedRoom& room : survey.rooms) {
    const std::vector<host::Message>& messages = room.hostRoom->messages;
    const int newest = messages.empty() ? 0 : messages.back().number;
    std::string label = room.titles                          ? "title listing"
                        : room.kind == LogKind::kConference  ? "conference body"
                        : room.kind == LogKind::kBbsBoard    ? "BBS board body"
                        : room.kind == LogKind::kCircleBoard ? "circle board body"
                        : room.kind == LogKind::kClubBoard   ? "club board body"
                        : room.code == "WAKABA"              ? "MF forum body"
                                                             : "forum body";
    for (const host::Message& message : messages) {
      const std::string text = room.titles ? TitleLine(message) : MessageBlock(message, newest);
      const std::size_t at = stream.find(text);
      if (at == std::string::npos) continue;
      const std::string what = room.code + " #" + std::to_string(message.number);
      // A batch after the room's first begins behind the echo of its "RB".
      const std::size_t lineStart = stream.rfind('\n', at - 2) + 1;
      const bool batchStart = stream.compare(lineStart, CommandPromptText().size(), CommandPromptText()) == 0;
      const bool betweenBatches = batchStart && &message != &messages.front();
      add(betweenBatches ? "between batches" : label, what + " before", at);
      add(label, what + " before its LF", at - 1);
      add(label, what + " inside its first line", at + 6);
      if (!room.titles && !message.body.empty())
        add(label, what + " inside its body", at + text.find('\n') + 2);
      const std::size_t end = at + text.size();
      add(label, what + " after it", end);
      if (stream.compare(end, CommandPromptText().size(), CommandPromptText()) == 0) {
        add(label, what + " inside the prompt", end + 1);
        add(label, what + " at the whole prompt", end + CommandPromptText().size() + 1);
      }
    }
  }
  return rows;
}

// A bit of the newest message's "#0002/0002" turns it into "#2002/0002".
Row FlipRow() {
  IntegrityWorld survey;
  EXPECT_TRUE(survey.Patrol());
  const std::string& stream = survey.line.Received();
  const std::size_t at = stream.find(Sjis("#0002/0002　95/03/12 RUM00001 Re:入会しました"));
  EXPECT_NE(at, std::string::npos);
  return {"damaged header",
          "C0001 #0002 as #2002",
          {.flipAt = static_cast<std::int64_t>(at + 1), .flipMask = 0x02},
          {}};
}

std::vector<Row> FileRows() {
  const auto damaged = [](const std::string& bytes) {
    return [bytes](IntegrityWorld& world) {
      std::ofstream(world.StructurePath("PCSOFT"), std::ios::binary) << bytes;
    };
  };
  return {
      {"damaged structure file", "PCSOFT.--- empty", {}, damaged("")},
      {"damaged structure file", "PCSOFT.--- random", {}, damaged("\x8e\x7f\x01[x\r\n\xff\xfe\r\n")},
      {"damaged structure file",
       "PCSOFT.--- mis-numbered",
       {},
       damaged("[@NAME=x]\r\n[@SERVICE=1,1,3,4,5]\r\n")},
  };
}

Tally RunRow(const Row& row) {
  IntegrityWorld world;
  if (row.before) row.before(world);
  EXPECT_TRUE(world.Patrol(row.fault)) << row.name << ": the first call ended";
  EXPECT_TRUE(world.Patrol()) << row.name << ": the clean call ended";
  return world.Count();
}

TEST(IntegritySweep, TwoCleanPatrolsLogEveryMessageOnce) {
  IntegrityWorld world;
  ASSERT_TRUE(world.Patrol());
  ASSERT_TRUE(world.Patrol());
  const Tally tally = world.Count();
  EXPECT_EQ(tally.notes, std::vector<std::string>{});
  EXPECT_EQ(tally.markers, 0);
}

TEST(IntegritySweep, EveryFaultAndACleanPatrolLeaveEveryMessageWholeOnce) {
  std::vector<Row> rows = CutRows();
  rows.push_back(FlipRow());
  for (Row& row : FileRows()) rows.push_back(std::move(row));
  std::map<std::string, Figures> figures;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Tally tally = RunRow(row);
    Figures& f = figures[row.label];
    ++f.rows;
    f.lost += tally.lost;
    f.doubled += tally.doubled;
    f.noCarrier += tally.noCarrier;
    f.halfChars += tally.halfChars;
    f.markers += tally.markers;
    EXPECT_EQ(tally.notes, std::vector<std::string>{});
  }
  for (const char* label : {"forum body", "conference body", "MF forum body", "BBS board body",
                            "circle board body", "club board body", "between batches", "title listing"}) {
    EXPECT_GT(figures[label].rows, 0) << label << ": the demo data still has such a point";
  }
  for (const auto& [label, f] : figures) {
    std::cout << label << ": " << f.rows << " rows, lost " << f.lost << ", doubled " << f.doubled
              << ", logs with NO CARRIER " << f.noCarrier << ", with half a character " << f.halfChars
              << ", closed by the marker " << f.markers << "\n";
  }
}

}  // namespace
}  // namespace rumo
