// The other options as a table; every chooser here starts on its first
// choice, whatever the value.
#include "settings/other_settings.h"

#include <array>

#include "config/config_record.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"
#include "widgets/setting_table.h"

namespace rumo {
namespace {

// Runs a table of seven options, one number and six choosers, over the ConfigRecord. Each chooser
// pairs a list of shown texts, indexed by the stored byte, with a list of choices that carry the
// byte to store. OtherSettings gives RunSettingTable a field for each row, and the table does the
// editing; the changes stay in memory for the caller to write.
constexpr std::array<std::string_view, 2> kDoShown = {"しない", "する  "};
// Reversed against kDoShown because the byte behind it, hideHostText, says the opposite of its
// label: 0 means the text is displayed.
constexpr std::array<std::string_view, 2> kShowShown = {"する  ", "しない"};
constexpr std::array<ChoiceItem, 2> kMailReceive = {{{"自動受信する", 1}, {"自動受信しない", 0}}};
constexpr std::array<ChoiceItem, 2> kMailDelete = {{{"受信後削除する", 1}, {"受信後削除しない", 0}}};
// The codes are reversed likewise, so choosing to display stores 0 in hideHostText.
constexpr std::array<ChoiceItem, 2> kHostText = {{{"表示する", 0}, {"表示しない", 1}}};
constexpr std::array<std::string_view, 3> kPadShown = {"変更して保存", "削除", "PAD.OLD に保存"};
constexpr std::array<ChoiceItem, 3> kPad = {
    {{"重複しない名前に変更して保存", 0}, {"削除", 1}, {"PAD.OLD に追加保存", 2}}};
constexpr std::array<std::string_view, 2> kUnreadShown = {"100単位で読み取る", "全て読み取る     "};
// Here the first choice carries 1, so the order offered is not the order of kUnreadShown; what
// counts is the code in each item.
constexpr std::array<ChoiceItem, 2> kUnread = {{{"全て読み取る", 1}, {"100 単位で読み取る", 0}}};
constexpr std::array<std::string_view, 2> kMailFormShown = {"RUMO  形式で記録", "PCVAN 形式で記録"};
constexpr std::array<ChoiceItem, 2> kMailForm = {{{"PCVAN 形式で記録", 1}, {"RUMO  形式で記録", 0}}};

// Fills in what the chooser rows have in common. The row keeps only spans, so the arrays passed
// must outlive the table, as the constants above do. flag stays true for rows with two values; the
// PAD row passes false because its byte holds 0, 1 or 2.
constexpr SettingRow Chooser(std::string_view label, std::span<const std::string_view> shown,
                             std::span<const ChoiceItem> choices, bool flag = true) {
  return {.label = label,
          .editor = RowEditor::kChoice,
          .editX = 2,
          .editY = 19,
          .shown = shown,
          .choices = choices,
          .chooserFromFirst = true,
          .flag = flag};
}

// The order must match the bytes array in OtherSettings, which is indexed by row; a row put in
// here alone would make the later ones edit the wrong option.
constexpr std::array<SettingRow, 7> kRows = {{
    {.label = "xKByte以上巡回:", .editor = RowEditor::kNumber, .editX = 1, .editY = 17, .editWidth = 34},
    Chooser("メール自動受信:", kDoShown, kMailReceive),
    Chooser("受信メール削除:", kDoShown, kMailDelete),
    Chooser("通信画面表示  :", kShowShown, kHostText),
    Chooser("PAD 保存方法  :", kPadShown, kPad, false),
    Chooser("未読動作      :", kUnreadShown, kUnread),
    Chooser("MAIL 記録形式 :", kMailFormShown, kMailForm),
}};

// The longest value ("100単位で読み取る") fills the frame after its label.
constexpr SettingLayout kLayout{.x = 2, .y = 10, .barWidth = 31, .valueWidth = 17};

}  // namespace

void OtherSettings(Machine& machine, ConfigRecord& config) {
  DrawFrame(machine.screen, 1, 9, 8, 33, kFrameColour);
  // One entry for each row of kRows. The first is null only to keep the indexes in step: row 0 is
  // the number, and field answers it before this array is read.
  const std::array<std::uint8_t*, 7> bytes = {nullptr,
                                              &config.autoMailReceive,
                                              &config.deleteReceivedMail,
                                              &config.hideHostText,
                                              &config.padDisposal,
                                              &config.readAllUnread,
                                              &config.hostMailFormat};
  // Row 4, the PAD row, gives &config.padDisposal; row 0 goes to minFreeKb, which the number
  // editor changes.
  const auto field = [&](int row) -> SettingField {
    if (row == 0) return &config.minFreeKb;
    return bytes[static_cast<std::size_t>(row)];
  };
  RunSettingTable(machine, kLayout, kRows, {.field = field});
  // The same rectangle as at the start, now in the erase colour, so a change to the frame's size
  // has to be made in both calls.
  DrawFrame(machine.screen, 1, 9, 8, 33, kEraseColour);
}

}  // namespace rumo
