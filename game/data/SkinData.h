#pragma once
// The skin table: every skin with its id (stored in the player record; skin 0 is the starting skin),
// character, weapon and price. Lookups return the first match in list order, or nothing.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/Reflect.h"
#include "game/data/PurchaseType.h"
#include "game/foundation/SheetTableAsset.h"

namespace game {

class SkinInfo final {
 public:
  static constexpr int DEFAULT_PRICE = 1000;

  SkinInfo() = default;
  // A skin made for a skeleton costs DEFAULT_PRICE coins until authored values replace it.
  SkinInfo(std::shared_ptr<engine::SkeletonData> skeleton, std::string skelAssetName)
      : skeletonDataAsset(std::move(skeleton)), _skelAssetName(std::move(skelAssetName)) {}

  std::shared_ptr<engine::SkeletonData> skeletonDataAsset;
  int id = 0;
  std::string characterName;
  std::string description;
  std::shared_ptr<engine::Sprite> weapon;
  PurchaseType priceType = PurchaseType::Coin;
  int value = DEFAULT_PRICE;  // coins or gems, or the number of rewarded ads

  // The name of the skin's skeleton data.
  const std::string& SkelAssetName() const { return _skelAssetName; }

  static void Reflect(engine::TypeBuilder<SkinInfo>& t);

 private:
  std::string _skelAssetName;
};

class SkinData final : public SheetTableAsset {
 public:
  std::vector<SkinInfo> skinList;  // display order

  const SkinInfo* GetSkinInfoByID(int id) const;
  // Names compare ordinally, ignoring case.
  const SkinInfo* GetSkinInfoByName(std::string_view name) const;
  const SkinInfo* GetSkinInfoBySkelName(std::string_view name) const;
  // Stable sort by ascending id, then Save (an authoring step).
  void SortById();

  static std::shared_ptr<SkinData> LoadAsset(const std::string& name);
  static void Reflect(engine::TypeBuilder<SkinData>& t);
};

}  // namespace game
