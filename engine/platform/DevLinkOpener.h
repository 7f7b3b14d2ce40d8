#pragma once
// Development link opener: logs and keeps the recent links instead of opening it.

#include <string>
#include <vector>

#include "engine/platform/LinkOpener.h"

namespace engine {

class DevLinkOpener final : public LinkOpener {
 public:
  const std::vector<std::string>& opened() const { return _opened; }
  void OpenURL(const std::string& url) override;

 private:
  std::vector<std::string> _opened;
};

}  // namespace engine
