#pragma once
// Development reachability: online over the local network unless a test says otherwise.

#include "engine/platform/NetworkReachability.h"

namespace engine {

class DevNetworkReachability final : public NetworkReachability {
 public:
  Reachability reachability = Reachability::ReachableViaLocalAreaNetwork;
  Reachability Current() const override { return reachability; }
};

}  // namespace engine
