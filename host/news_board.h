// The host's notices: the headlines shown after log-in and from the main
// menu, and their full texts for a caller who asks for them.
#pragma once

namespace rumo::host {

class Session;

void ShowHeadlines(Session& session);
void ShowNoticeTexts(Session& session);

}  // namespace rumo::host
