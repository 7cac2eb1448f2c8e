// Recognising the host's prompts and error lines.
#include "dialogue/prompt_tests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/dialogue_fixture.h"

namespace rumo {
namespace {

// Checks the prompt recognisers with two tables: one for AtAnyPrompt, the other pairing each
// single recogniser with lines it must take or refuse. The texts are written in UTF-8 and go
// through Sjis first, since the recognisers work on the host's encoding.
struct PromptCase {
  const char* utf8;
  bool any;  // AtAnyPrompt: ends WaitPrompt
};

TEST(PromptTests, TheTwelvePromptsEndTheWaitAndTheFirstFourOnlyWithTheirEquals) {
  // The refused rows fix where a match may lie. A leading full-width blank spoils it, so the
  // prompt has to begin the line, and text after the equals sign spoils it too, while (TL,RB) may
  // stand before that sign.
  const std::vector<PromptCase> cases = {
      {"番号またはコマンド=", true},
      {"番号またはコマンド(TL,RB)=", true},
      {"番号またはコマンド", false},
      {"番号またはコマンド= 1:フォーラム", false},
      {"コマンド=", true},
      {"コマンド", false},
      {"宛先コードまたはコマンド=", true},
      {"宛先コードまたはコマンド", false},
      {"追加宛先コードまたはコマンド=", true},
      {"追加宛先コードまたはコマンド", false},
      {"ファイル番号またはコマンド", true},
      {"ＩＤまたはコマンド", true},
      {"よろしいですか=", true},
      {"よろしいですか", false},
      {"グループコードまたはコマンド", true},
      {"ドキュメントコードまたはコマンド", true},
      {"ＣＵＧコードまたはコマンド", true},
      {"サークルコード：", true},
      {"クラブコード：", true},
      {"　番号またはコマンド=", false},
      {"=", false},
      {"", false},
  };
  for (const PromptCase& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(AtAnyPrompt(Sjis(c.utf8)), c.any);
  }
}

using PromptTest = bool (*)(std::string_view);

struct TestCase {
  // Shown by SCOPED_TRACE when the row fails.
  const char* name;
  PromptTest test;
  const char* utf8;
  bool expected;
};

TEST(PromptTests, EachTestRecognisesItsOwnLine) {
  // Several prompts are the tail of a longer one: the address prompt is the extra-address prompt
  // without its first two characters. The cross rows keep a recogniser from searching inside the
  // line, which would take one prompt for the other.
  const std::vector<TestCase> cases = {
      {"command", AtCommandPrompt, "番号またはコマンド=", true},
      {"command without =", AtCommandPrompt, "番号またはコマンド", false},
      {"command: other prompt", AtCommandPrompt, "コマンド=", false},
      {"command only", AtCommandOnlyPrompt, "コマンド=", true},
      {"command only without =", AtCommandOnlyPrompt, "コマンド", false},
      {"address", AtAddressPrompt, "宛先コードまたはコマンド=", true},
      {"address: extra address", AtAddressPrompt, "追加宛先コードまたはコマンド=", false},
      {"extra address", AtExtraAddressPrompt, "追加宛先コードまたはコマンド=", true},
      {"extra address without =", AtExtraAddressPrompt, "追加宛先コードまたはコマンド", false},
      {"address error", IsAddressError, "宛先コードまたはコマンドが間違っています", true},
      {"address error: the prompt", IsAddressError, "宛先コードまたはコマンド=", false},
      {"extra address error", IsExtraAddressError, "追加宛先コードまたはコマンドが間違っています", true},
      {"extra address error: address error", IsExtraAddressError, "宛先コードまたはコマンドが間違って",
       false},
  };
  for (const TestCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.test(Sjis(c.utf8)), c.expected);
  }
}

}  // namespace
}  // namespace rumo
