/*
 * Keeps a stock of inactive items under this transform and launches them on request. `Build` adds
 * to the stock, `Fling` takes bodies off the front of `listRigidbody`, and `Spawn` decides whether
 * a build must come first. The template found in `Start` or `OnItemTypeChange` has to be set
 * before `Build` can make anything.
 */
#include "game/mechanisms/items/SpawnBouncyItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"

namespace game {

namespace {
std::shared_ptr<engine::Prefab> TemplateOf(const std::shared_ptr<DropItemData>& table, DropItemType type) {
  if (!table) return nullptr;
  auto found = table->data.find(type);
  return found == table->data.end() ? nullptr : found->second;
}
}  // namespace

void SpawnBouncyItem::Start() {
  engine::Random::InitState(engine::Clock::UtcNow().Millisecond());
  // The template is not a reflected field, so it is looked up again on each start.
  _itemTemplate = TemplateOf(dropData, itemType);
}

void SpawnBouncyItem::OnItemTypeChange() {
  listRigidbody.clear();
  _itemTemplate = TemplateOf(dropData, itemType);
  // Destroying a child changes the parent's child list, so the loop walks a local copy.
  std::vector<engine::Transform*> children = transform()->children();
  for (engine::Transform* child : children) engine::World::Current().DestroyImmediate(child->gameObject());
  Build(amount);
}

void SpawnBouncyItem::Build(int count) {
  if (!_itemTemplate) return;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* made = engine::Instantiate(_itemTemplate, transform());
    made->transform()->SetLocalPosition({0, 0, 0});
    // Enemies are never listed here, which sends `Fling` down its empty-list branch: they are
    // shown without an impulse.
    if (itemType != Type::Enemy) {
      if (auto* body = made->GetComponent<engine::Rigidbody2D>()) listRigidbody.emplace_back(body);
    }
    made->SetActive(false);
  }
}

void SpawnBouncyItem::Fling(int count) {
  std::erase_if(listRigidbody, [](const engine::Ref<engine::Rigidbody2D>& body) { return !body; });
  if (listRigidbody.empty()) {
    for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(true);
    return;
  }
  // Never more than are listed: a second call during an earlier build's wait finds fewer.
  const int flung = std::min(count, static_cast<int>(listRigidbody.size()));
  for (int i = 0; i < flung; ++i) {
    engine::Rigidbody2D* body = listRigidbody[static_cast<size_t>(i)].get();
    body->gameObject()->SetActive(true);
    engine::Vector2 direction{engine::Random::Range(_minX, _maxX), engine::Random::Range(_minY, _maxY)};
    const float length = direction.magnitude();
    // Scaling to unit length gives each body the same push whatever was drawn: (-0.3, 0.4) has
    // length 0.5, becomes (-0.6, 0.8), and with `force` 3 the impulse is (-1.8, 2.4). A near-zero
    // draw gets no push instead of a division by almost nothing.
    direction = length <= MIN_DIRECTION ? engine::Vector2::zero() : direction / length;
    body->AddForce(direction * force, engine::ForceMode2D::Impulse);
  }
  // Launched bodies leave the list, so a later call cannot fling them again.
  listRigidbody.erase(listRigidbody.begin(), listRigidbody.begin() + flung);
}

void SpawnBouncyItem::Spawn(int number) {
  // With 3 bodies listed and 5 wanted, 2 are built and all 5 go out together after the wait.
  const int missing = number - static_cast<int>(listRigidbody.size());
  if (missing > 0) {
    Build(missing);
    engine::RunTask(this, FlingLater(number));
    return;
  }
  Fling(number);
  PlaySpawnSound();
}

engine::Task<> SpawnBouncyItem::FlingLater(int count) {
  co_await engine::Delay(BUILD_WAIT);
  Fling(count);
  PlaySpawnSound();
}

void SpawnBouncyItem::PlaySpawnSound() {
  if (spawnSound && simpleAudio) simpleAudio->Play(spawnSound, false);
}

void SpawnBouncyItem::Reflect(engine::TypeBuilder<SpawnBouncyItem>& t) {
  t.Base<engine::Component>()
      .Field("itemType", &SpawnBouncyItem::itemType)
      .Field("amount", &SpawnBouncyItem::amount)
      .Field("dropData", &SpawnBouncyItem::dropData)
      .Field("listRigidbody", &SpawnBouncyItem::listRigidbody)
      .Field("force", &SpawnBouncyItem::force)
      .Field("simpleAudio", &SpawnBouncyItem::simpleAudio)
      .Field("spawnSound", &SpawnBouncyItem::spawnSound)
      .Method("Spawn", &SpawnBouncyItem::Spawn);
}

ENGINE_REGISTER_TYPE(SpawnBouncyItem)

}  // namespace game
