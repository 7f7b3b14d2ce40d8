#pragma once
// The picture and amount text a gift or day view shows for one reward, by its kind: "x" and the count,
// "x", the minutes and " m" for infinite lives, the skin picture without text. Kinds without a picture
// of their own leave the view as it is.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/RewardData.h"

namespace game {

struct RewardPictureSet {
  std::shared_ptr<engine::Sprite> coin, gem, life, infinityLife, shield, bomb, heal, bullet, random, skin;
};

// `withSkin` adds the Skin row (the day views have it, the gift views do not).
void ShowRewardPicture(const RewardData& reward, const RewardPictureSet& sprites, engine::Image& img,
                       engine::Text& text, bool withSkin);

}  // namespace game
