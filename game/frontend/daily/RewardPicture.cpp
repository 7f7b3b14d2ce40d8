/*
 * Maps a reward's currency to a sprite and a text through one switch, with a local helper that
 * writes both to the view.
 */
#include "game/frontend/daily/RewardPicture.h"

#include <string>

namespace game {

void ShowRewardPicture(const RewardData& reward, const RewardPictureSet& sprites, engine::Image& img,
                       engine::Text& text, bool withSkin) {
  // A missing sprite keeps the picture already shown, but the text is still replaced.
  auto show = [&](const std::shared_ptr<engine::Sprite>& sprite, const std::string& value) {
    if (sprite) img.SetSprite(sprite);
    text.SetText(value);
  };
  // A value of 3 gives "x3"; for infinite lives a value of 15 ends up as "x15 m".
  const std::string count = "x" + std::to_string(reward.value);
  switch (reward.currency) {
    case Currency::Life:
      show(sprites.life, count);
      break;
    case Currency::Coin:
      show(sprites.coin, count);
      break;
    case Currency::Gem:
      show(sprites.gem, count);
      break;
    case Currency::Heal:
      show(sprites.heal, count);
      break;
    case Currency::Shield:
      show(sprites.shield, count);
      break;
    case Currency::Bomb:
      show(sprites.bomb, count);
      break;
    case Currency::InfinityBullet:
      show(sprites.bullet, count);
      break;
    case Currency::InfinityLife:
      show(sprites.infinityLife, count + " m");
      break;
    case Currency::Skin:
      // Without withSkin a skin reward changes neither picture nor text, just like the default
      // case.
      if (withSkin) show(sprites.skin, "");
      break;
    default:
      break;
  }
}

}  // namespace game
