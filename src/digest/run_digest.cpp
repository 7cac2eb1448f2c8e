// The page is named after the minute the run began, so a second run in the
// same minute gets the next number instead of replacing the first one's page.
#include "digest/run_digest.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/held_log_lines.h"
#include "core/rts_hold.h"
#include "digest/digest_builder.h"
#include "digest/digest_index.h"
#include "digest/digest_page.h"
#include "digest/log_tail.h"
#include "digest/page_paths.h"
#include "digest/run_tally.h"
#include "patrol/structure/structure_file.h"
#include "platform/utilities/number_text.h"
#include "platform/utilities/replace_file.h"

namespace rumo {
namespace {

constexpr int kMostPagesAMinute = 999;

void WriteText(const std::string& path, const std::string& text) {
  ReplaceFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string RunHeading(const DosDateAndTime& began) {
  return std::to_string(began.date.year) + "/" + ZeroPad2(began.date.month).Str() + "/" +
         ZeroPad2(began.date.day).Str() + " " + ZeroPad2(began.time.hour).Str() + ":" +
         ZeroPad2(began.time.minute).Str() + " の巡回";
}

// The first name of the minute not yet taken; the last one is used again
// when all are.
std::string FreePagePath(const std::string& dir, const DosDateAndTime& began) {
  std::string path;
  for (int n = 1; n <= kMostPagesAMinute; ++n) {
    path = dir + DigestFileName(began, n);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) break;
  }
  return path;
}

std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    files.push_back(entry.path().filename().string());
  }
  return files;
}

}  // namespace

Digest ReadRunDigest(const Program& program) {
  // A log that can no longer be read has nothing to give.
  std::vector<LogText> logs;
  for (const LedgerEntry& entry : program.ledger.Entries()) {
    std::string error;
    if (std::optional<LogTail> tail = ReadLogTail(entry.path, entry.offset, error)) {
      logs.push_back({.path = entry.path, .bytes = std::move(tail->bytes)});
    }
  }
  const std::string wallDir = program.config.config.wallDir.Str();
  const auto structureOf = [&](std::string_view code) {
    return LoadStructureFile(StructureFilePath(wallDir, code));
  };
  return BuildDigest(logs, structureOf);
}

RunDigest::RunDigest(Program& program) : program_(program) {
  const bool wanted = program.run.writeDigest || program.report.active;
  if (!wanted || program.ledger.Recording()) return;
  program.ledger.Begin(ReadDosClock(*program.machine.clock));
  noting_ = true;
}

RunDigest::~RunDigest() {
  if (noting_) program_.ledger.End();
}

void RunDigest::Write() {
  if (!noting_) return;
  RunLedger& ledger = program_.ledger;
  ledger.End();
  noting_ = false;
  const ConfigRecord& config = program_.config.config;
  // What the logs still hold belongs on the page.
  WriteDeferredLines(program_);
  const RtsHold hold(program_.machine.line);
  const Digest digest = ReadRunDigest(program_);
  if (program_.report.active) TallyDigest(digest, program_.report);
  if (!program_.run.writeDigest) return;

  const std::string dir = config.logDir.Str() + "DIGEST/";
  // An existing folder is fine; one that cannot be made fails the page's own write.
  static_cast<void>(::mkdir(dir.c_str(), 0700));
  const std::string page = DigestPage(digest, {.heading = RunHeading(ledger.Began()),
                                               .downloads = DirectorySeenFrom(config.downDir.Str(), dir)});
  WriteText(FreePagePath(dir, ledger.Began()), page);
  WriteText(dir + "index.html", DigestIndexPage(NewestFirst(FilesIn(dir))));
}

}  // namespace rumo
