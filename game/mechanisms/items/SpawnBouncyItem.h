#pragma once
// Holds hidden items (or enemies) and, when a brick breaks or a pinata bursts, shows them and flings
// them out with random impulses into the upper half-plane. Missing items are built from the drop
// table's template first; their fling follows 10 ms of game time later.

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "game/data/DropItemData.h"
#include "game/foundation/SimpleAudio.h"

namespace game {

class SpawnBouncyItem final : public engine::Component {
 public:
  using Type = DropItemType;
  static constexpr float BUILD_WAIT = 0.01f;
  static constexpr float MIN_DIRECTION = 1e-5f;

  Type itemType = Type::Coin;
  int32_t amount = 5;
  std::shared_ptr<DropItemData> dropData;
  std::vector<engine::Ref<engine::Rigidbody2D>> listRigidbody;
  float force = 3;
  engine::Ref<SimpleAudio> simpleAudio;
  std::shared_ptr<engine::AudioClip> spawnSound;

  void Start() override;

  void Spawn(int number);
  // Authoring step: rebuilds `amount` hidden items of `itemType`.
  void OnItemTypeChange();
  const std::shared_ptr<engine::Prefab>& itemTemplate() const { return _itemTemplate; }

  static void Reflect(engine::TypeBuilder<SpawnBouncyItem>& t);

 private:
  void Build(int count);
  void Fling(int count);
  void PlaySpawnSound();
  engine::Task<> FlingLater(int count);

  float _minX = -1;
  float _maxX = 1;
  float _minY = 0;
  float _maxY = 1;
  std::shared_ptr<engine::Prefab> _itemTemplate;
};

}  // namespace game
