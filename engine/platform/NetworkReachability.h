#pragma once
// Whether the device can reach the network right now, and how.

namespace engine {

enum class Reachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};

class NetworkReachability {
 public:
  virtual ~NetworkReachability() = default;
  virtual Reachability Current() const = 0;
};

}  // namespace engine
