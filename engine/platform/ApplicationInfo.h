#pragma once
// Facts about the installed application.

#include <string>

namespace engine {

class ApplicationInfo {
 public:
  virtual ~ApplicationInfo() = default;
  // The application's identifier in the platform store ("com.company.game").
  virtual std::string Identifier() const = 0;
};

}  // namespace engine
