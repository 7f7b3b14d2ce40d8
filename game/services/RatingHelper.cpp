/*
 * Builds the store link for the running application's identifier and hands it to the platform's
 * link opener.
 */
#include "game/services/RatingHelper.h"

#include <cctype>

#include "engine/platform/Platform.h"

namespace game {

void RatingHelper::Reflect(engine::TypeBuilder<RatingHelper>& t) { t.Base<engine::Component>(); }

std::string RatingHelper::StoreLink(const std::string& applicationId) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string link = STORE_DETAILS_LINK;
  // Bytes are taken as unsigned, so isalnum and the shift see 0 to 255; a space, 0x20, becomes
  // "%20".
  for (unsigned char c : applicationId) {
    if (std::isalnum(c) || c == '.' || c == '_' || c == '-') {
      link += static_cast<char>(c);
    } else {
      link += '%';
      link += HEX[c >> 4];
      link += HEX[c & 0xF];
    }
  }
  return link;
}

void RatingHelper::Rate() {
  engine::Platform::Links().OpenURL(StoreLink(engine::Platform::Application().Identifier()));
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::RatingHelper)
