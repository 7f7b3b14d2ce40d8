#include "engine/audio/AudioClip.h"

#include "engine/core/Debug.h"
#include "engine/serialize/Json.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::string& assetName) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = assetName;
  const std::string relative = "audio/" + assetName + ".json";
  if (!Assets::Exists(relative)) {
    Debug::LogWarning("AudioClip: {} not found; using a {} s clip", Assets::Path(relative), DEFAULT_LENGTH);
    return clip;
  }
  auto json = LoadJsonFile(Assets::Path(relative));
  if (!json || !json->is_object()) {
    Debug::LogWarning("AudioClip: {} is not a clip object; using a {} s clip", Assets::Path(relative),
                      DEFAULT_LENGTH);
    return clip;
  }
  if (auto it = json->find("name"); it != json->end() && it->is_string()) clip->name = it->get<std::string>();
  if (auto it = json->find("length"); it != json->end()) {
    if (it->is_number() && it->get<float>() >= 0) {
      clip->length = it->get<float>();
    } else {
      Debug::LogWarning("AudioClip: {}: \"length\" must be a number of seconds >= 0", Assets::Path(relative));
    }
  }
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float length) {
  auto clip = std::make_shared<AudioClip>();
  clip->assetName = name;
  clip->name = std::move(name);
  clip->length = std::max(0.0f, length);
  return clip;
}

}  // namespace engine
