// A library (a SIG library's entry, a club's library): its files newest
// first under the header "番号　枚数　タイトル", a page at a time; "TL" + n
// lists again from file n downwards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/place.h"
#include "host/service_data.h"

namespace rumo::host {

class Session;

// files must outlive the place; title is its first line.
[[nodiscard]] std::unique_ptr<Place> MakeLibrary(std::string title, const std::vector<LibraryFile>& files);
// What a library without files answers.
void ShowEmptyLibrary(Session& session);

}  // namespace rumo::host
