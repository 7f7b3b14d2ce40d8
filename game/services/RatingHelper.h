#pragma once
// Opens the game's page in the platform store, found by the application's identifier.

#include <string>

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"

namespace game {

class RatingHelper final : public engine::Component {
 public:
  static constexpr const char* STORE_DETAILS_LINK = "market://details?id=";

  void Rate();
  // The store's deep link to the details page of `applicationId`; characters outside the
  // identifier alphabet are percent-encoded so the id can never change the link's shape.
  static std::string StoreLink(const std::string& applicationId);

  static void Reflect(engine::TypeBuilder<RatingHelper>& t);
};

}  // namespace game
