#pragma once
// Hands a link to the device (the store app, the browser) to open.

#include <string>

namespace engine {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void OpenURL(const std::string& url) = 0;
};

}  // namespace engine
