// Users and notices of the test host.
#include "test_host_data.h"

#include "platform/sjis_text.h"

namespace rumo::host::testing {

HostData TestHostData() {
  HostData data;
  data.users = {
      {"MAIL0001", "pw1", Refusal::kNone, true, {}},
      {"USER0002", "pw2", Refusal::kNone, false, {}},
      {"WRONG003", "pw3", Refusal::kWrongPassword, false, {}},
      {"MAINT004", "pw4", Refusal::kMaintenance, false, {}},
      {"DOUBLE05", "pw5", Refusal::kDoubleLogin, false, {}},
      {"BUSY0006", "pw6", Refusal::kCongestion, false, {}},
      {"FAIL0007", "pw7", Refusal::kLogonFailure, false, {}},
  };
  data.news = {
      {Sjis("95/03/20"), Sjis("定期保守のお知らせ"), {Sjis("　午前２時から６時まで停止します。")}},
      {Sjis("95/03/15"), Sjis("アクセスポイント増設"), {}},
      {Sjis("95/03/10"), Sjis("新しいＳＩＧ"), {}},
  };
  return data;
}

}  // namespace rumo::host::testing
