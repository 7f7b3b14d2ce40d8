#pragma once
// Small effects an enemy plays on death. A FeedBack component holds shared AIFeedBack assets
// (assets/feedbacks/NAME.json, {"type": "SpawnObjectFeedBack", "prefab": "Puff"}) and plays them in
// order on its own object.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/serialize/SceneLoader.h"

namespace game {

class AIFeedBack : public engine::Asset {
 public:
  virtual void PlayFeedBack(engine::GameObject* /*owner*/) {}
  static std::shared_ptr<AIFeedBack> LoadAsset(const std::string& name);
};

class SpawnObjectFeedBack final : public AIFeedBack {
 public:
  std::shared_ptr<engine::Prefab> prefab;
  // One copy of the template at the owner's world position.
  void PlayFeedBack(engine::GameObject* owner) override;
};

class FeedBack final : public engine::Component {
 public:
  std::vector<std::shared_ptr<AIFeedBack>> feedbacks;
  void Play();
  static void Reflect(engine::TypeBuilder<FeedBack>& t);
};

}  // namespace game
