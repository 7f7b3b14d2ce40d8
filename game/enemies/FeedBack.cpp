/*
 * Loads effect assets from JSON and plays them on an enemy's object. LoadAsset picks the class by
 * the file's type field and answers a missing file or unknown type with a base AIFeedBack, whose
 * play does nothing. FeedBack::Play then runs its list through the virtual PlayFeedBack.
 */
#include "game/enemies/FeedBack.h"

#include "engine/core/Debug.h"
#include "engine/serialize/Json.h"

namespace game {

std::shared_ptr<AIFeedBack> AIFeedBack::LoadAsset(const std::string& name) {
  const std::string relative = "feedbacks/" + name + ".json";
  std::optional<engine::Json> json;
  // Looked up first, so a missing file leaves json empty and shares the error path of one that is
  // not an object.
  if (engine::Assets::Exists(relative)) json = engine::LoadJsonFile(engine::Assets::Path(relative));
  if (!json || !json->is_object()) {
    engine::Debug::LogError("AIFeedBack: {} is missing or not an object; it plays nothing",
                            engine::Assets::Path(relative));
    return std::make_shared<AIFeedBack>();
  }
  const std::string type = json->value("type", "");
  if (type == "SpawnObjectFeedBack") {
    auto spawn = std::make_shared<SpawnObjectFeedBack>();
    // A missing or non-string prefab entry leaves the pointer null; the asset still loads, and
    // playing it spawns nothing.
    if (auto prefab = json->find("prefab"); prefab != json->end() && prefab->is_string())
      spawn->prefab = engine::Assets::Get<engine::Prefab>(prefab->get<std::string>());
    return spawn;
  }
  engine::Debug::LogError("AIFeedBack: {}: unknown type \"{}\"; it plays nothing", relative, type);
  return std::make_shared<AIFeedBack>();
}

void SpawnObjectFeedBack::PlayFeedBack(engine::GameObject* owner) {
  if (prefab && owner != nullptr) engine::Instantiate(prefab, owner->transform()->position());
}

void FeedBack::Play() {
  for (const auto& feedback : feedbacks) {
    // Empty slots in the list are skipped, and the rest still play.
    if (feedback) feedback->PlayFeedBack(gameObject());
  }
}

void FeedBack::Reflect(engine::TypeBuilder<FeedBack>& t) {
  t.Base<engine::Component>().Field("feedbacks", &FeedBack::feedbacks).Method("Play", &FeedBack::Play);
}

ENGINE_REGISTER_TYPE(FeedBack)

}  // namespace game
