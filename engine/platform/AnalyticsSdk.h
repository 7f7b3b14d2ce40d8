#pragma once
// The analytics service: events with typed parameters and user properties. Delivery, batching and
// limits are the service's own.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;
};

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name) = 0;
  // One event carrying every parameter, in the given order.
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace engine
