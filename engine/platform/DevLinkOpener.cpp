/*
 * Records each link through AppendRecent, whose default limit keeps at most 1000 of them in a long
 * session.
 */
#include "engine/platform/DevLinkOpener.h"

#include "engine/core/Debug.h"
#include "engine/platform/RecentHistory.h"

namespace engine {

void DevLinkOpener::OpenURL(const std::string& url) {
  AppendRecent(_opened, url);
  Debug::Log("DevLinkOpener: OpenURL {}", url);
}

}  // namespace engine
