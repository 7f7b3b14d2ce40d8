// Foreground decoration: every child but the first fades out while seen and back in afterwards; a
// child without a sprite renderer is passed by.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/mechanisms/ForeGround.h"
#include "tests/support/TestSupport.h"

namespace {

class ForeGroundTest : public testing_support::WorldTest {};

TEST_F(ForeGroundTest, FadesEveryChildButTheFirst_SkipsOneWithoutASprite) {
  engine::GameObject* root = engine::GameObject::Create("ForeGround");
  std::vector<engine::SpriteRenderer*> sprites;
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* child = engine::GameObject::Create("Piece");
    child->transform()->SetParent(root->transform());
    sprites.push_back(i == 2 ? nullptr : child->AddComponent<engine::SpriteRenderer>());
  }
  auto* fore = root->AddComponent<game::ForeGround>();
  Step();  // its first frame counts the children
  fore->fadeOutTime = 0.25f;
  fore->fadeInTime = 0.25f;
  EXPECT_EQ(fore->ChildCount, 4);

  fore->OnVisible(true);
  Step(30);
  EXPECT_FLOAT_EQ(sprites[0]->color.a, 1);
  EXPECT_FLOAT_EQ(sprites[1]->color.a, 0);
  EXPECT_FLOAT_EQ(sprites[3]->color.a, 0);
  fore->OnVisible(false);
  Step(30);
  EXPECT_FLOAT_EQ(sprites[1]->color.a, 1);
  EXPECT_FLOAT_EQ(sprites[3]->color.a, 1);
}

}  // namespace
