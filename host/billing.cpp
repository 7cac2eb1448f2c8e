// The table's rows come from the data file's "billing" section; a caller
// recognises the table by the header "番号　　年/月" and its end by the line
// that begins "当月、前月".
#include "host/billing.h"

#include "host/host_commands.h"
#include "host/menu_place.h"
#include "host/session.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

void ShowGuide(Session& session) {
  session.Show(Sjis("　ご利用料金は、毎月末日に締め切り、翌月にご請求いたします。"));
}

void ShowTable(Session& session) {
  const std::string id = session.User() != nullptr ? session.User()->id : std::string();
  session.Show(Sjis("　") + id + Sjis("　様のご利用料金をお知らせします。"));
  session.Show("");
  session.Show(Sjis("番号　　年/月　　　接続時間　　　ご利用料金"));
  for (const std::string& row : session.Data().billing) session.Show(row);
  session.Show("");
  session.Show(Sjis("当月、前月のご利用料金は、締め切り前のため確定しておりません。"));
  session.Show("");
}

}  // namespace

std::unique_ptr<Place> MakeBillingMenu() {
  return std::make_unique<MenuPlace>("service_menu", Sjis("　＝＝＝料金照会＝＝＝  (RYOKIN)"),
                                     std::vector<MenuEntry>{
                                         MenuEntry{"1", Sjis("　１．料金のご案内"), ShowGuide},
                                         MenuEntry{"2", Sjis("　２．ご利用料金の照会"), ShowTable},
                                     },
                                     AnswerServiceCommand);
}

}  // namespace rumo::host
