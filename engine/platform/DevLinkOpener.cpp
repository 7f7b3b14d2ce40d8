#include "engine/platform/DevLinkOpener.h"

#include "engine/core/Debug.h"

namespace engine {

void DevLinkOpener::OpenURL(const std::string& url) {
  _opened.push_back(url);
  Debug::Log("DevLinkOpener: OpenURL {}", url);
}

}  // namespace engine
