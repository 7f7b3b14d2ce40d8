// Every sprite file that names an image loads with it: the PNG exists, is a PNG, and the sprite
// keeps the size its file gives (the drawn pictures never change how large an object looks).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/Json.h"
#include "tests/game/data/DataTestSupport.h"

namespace data_tests {
namespace {

namespace fs = std::filesystem;

using SpriteImages = DataTest;

TEST_F(SpriteImages, EverySpriteNamingAnImageLoadsItAtItsAuthoredSize) {
  int withImage = 0;
  for (const auto& entry : fs::recursive_directory_iterator(engine::Assets::Path("sprites"))) {
    if (entry.path().extension() != ".json") continue;
    const auto json = engine::LoadJsonFile(entry.path().string());
    ASSERT_TRUE(json && json->is_object()) << entry.path();
    if (!json->contains("image")) continue;
    ++withImage;
    const std::string name =
        fs::relative(entry.path(), engine::Assets::Path("sprites")).replace_extension().generic_string();
    const auto sprite = engine::Sprite::LoadAsset(name);
    EXPECT_FALSE(sprite->image.empty()) << name << ": its image does not load";
    if (json->contains("size")) {
      EXPECT_FLOAT_EQ(sprite->size.x, (*json)["size"][0].get<float>()) << name;
      EXPECT_FLOAT_EQ(sprite->size.y, (*json)["size"][1].get<float>()) << name;
    }
  }
  EXPECT_GT(withImage, 0);
}

}  // namespace
}  // namespace data_tests
