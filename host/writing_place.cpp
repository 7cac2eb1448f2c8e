// The host gives no prompt while the body is typed: its text-input line tells
// the caller that every line is text until "..". Titles and bodies are cut to
// bounds, so a caller cannot make one message grow without end.
#include "host/writing_place.h"

#include <string>

#include "host/host_calendar.h"
#include "host/host_texts.h"
#include "host/posted_messages.h"
#include "host/session.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

constexpr std::size_t kMaxTitleBytes = 80;
constexpr std::size_t kMaxBodyLines = 200;
constexpr std::string_view kBodyEnd = "..";

// Collects one message over several calls: step_ says what the next line means, and message_ keeps
// what has been typed so far.
class WritingPlace final : public Place {
 public:
  explicit WritingPlace(const Room& room) : room_(room) {}

  void Enter(Session& session) override {
    session.Show("");
    session.Show(Sjis("　＜") + room_.name + Sjis("＞に書き込みます。"));
    session.Show(Sjis(kBodyEndNotice));
    session.Prompt(Sjis("タイトル："));
  }

  void OnLine(Session& session, std::string_view line) override {
    switch (step_) {
      case Step::kTitle:
        message_.title = CutText(line, kMaxTitleBytes);
        session.Show(Sjis("本文を入力して下さい。"));
        step_ = Step::kBody;
        return;
      case Step::kBody:
        // The end mark is tested before the line limit, so a caller who has typed 200 lines can
        // still finish; further lines are dropped without a word. Only a line that is exactly ".."
        // counts, so ".. " is text.
        if (line == kBodyEnd) {
          step_ = Step::kConfirm;
          AskConfirm(session);
        } else if (message_.body.size() < kMaxBodyLines) {
          message_.body.emplace_back(line);
        }
        return;
      // Upper-casing the answer lets "g" and "a" work as well as "G" and "A".
      case Step::kConfirm: Confirm(session, UpperAscii(line)); return;
    }
  }

 private:
  enum class Step { kTitle, kBody, kConfirm };

  static void AskConfirm(Session& session) {
    session.Show(Sjis(kStoreOrDrop));
    session.Prompt(Sjis("コマンド="));
  }

  void Confirm(Session& session, const std::string& command) {
    if (command == "G") {
      message_.date = TodayText();
      // Without a user record the message is stored with an empty author.
      message_.author = session.User() != nullptr ? session.User()->id : std::string();
      // The message is moved out here, which is fine because this branch always leaves the place,
      // even when Post answers 0 for no room.
      const int number = session.Posted().Post(room_, std::move(message_));
      session.Show(number == 0
                       ? Sjis("　これ以上は書き込めません。")
                       : Sjis("　メッセージ番号 ") + std::to_string(number) + Sjis(" で登録しました。"));
    } else if (command == "A") {
      session.Show(Sjis("　書き込みを取り消しました。"));
    } else {
      // A wrong answer returns before the ReturnTo below: the step stays kConfirm and the message
      // is kept for the next answer.
      session.Show(Sjis(kWrongCommand));
      AskConfirm(session);
      return;
    }
    // Both "G" and "A" end here, one level up from this place.
    session.ReturnTo(session.Depth() - 1, true);
  }

  const Room& room_;
  Step step_ = Step::kTitle;
  Message message_;
};

}  // namespace

std::unique_ptr<Place> MakeWriting(const Room& room) { return std::make_unique<WritingPlace>(room); }

}  // namespace rumo::host
