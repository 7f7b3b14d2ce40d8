#pragma once

namespace game {

// A client that shows an app-open ad when one is ready.
class IOpenAdClient {
 public:
  virtual ~IOpenAdClient() = default;
  virtual void ShowAdIfAvailable() = 0;
};

}  // namespace game
