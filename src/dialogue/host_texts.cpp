// The host's texts, written here once as they appear on its screen.
#include "dialogue/host_texts.h"

#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

HostTexts MakeHostTexts() {
  HostTexts t;
  t.commandPrompt = Sjis("番号またはコマンド");
  // Also the tail of commandPrompt, addressPrompt, filePrompt and others, so a substring search
  // for it finds those too.
  t.commandOnlyPrompt = Sjis("コマンド");
  t.addressPrompt = Sjis("宛先コードまたはコマンド");
  // Holds the whole of addressPrompt after its first two characters, so the longer text has to be
  // tested first where the two must be told apart.
  t.extraAddressPrompt = Sjis("追加宛先コードまたはコマンド");
  t.filePrompt = Sjis("ファイル番号またはコマンド");
  t.idPrompt = Sjis("ＩＤまたはコマンド");
  t.idPromptWithEquals = Sjis("ＩＤまたはコマンド=");
  t.confirmPrompt = Sjis("よろしいですか=");
  t.groupPrompt = Sjis("グループコードまたはコマンド");
  t.documentPrompt = Sjis("ドキュメントコードまたはコマンド");
  t.cugPrompt = Sjis("ＣＵＧコードまたはコマンド");
  t.circlePrompt = Sjis("サークルコード：");
  t.clubPrompt = Sjis("クラブコード：");
  t.pagingPrompt = Sjis("リターンキーを");
  // Begins with commandPrompt, so this error line contains the prompt's text as well.
  t.commandError = Sjis("番号またはコマンドが間違っています");
  t.commandErrorLong = Sjis("番号またはコマンドが間違っています。訂正して下さい。");
  t.addressError = Sjis("宛先コードまたはコマンドが間違って");
  t.extraAddressError = Sjis("追加宛先コードまたはコマンドが間違って");
  t.textInputStart = Sjis("行の先頭に");
  t.commentInputStart = Sjis("コメントを漢字");
  t.noMessage = Sjis("メッセージは、登録されておりません");
  t.noData = Sjis("該当データは、ありません");
  t.senderLine = Sjis("発信者");
  t.recipientLine = Sjis("受信者");
  t.transferStart = Sjis("ファイル転送プログラムを起動して下さい。");
  return t;
}

}  // namespace

// The texts are built once and live until the program exits, so callers may keep the reference.
const HostTexts& HostText() {
  static const HostTexts texts = MakeHostTexts();
  return texts;
}

}  // namespace rumo
