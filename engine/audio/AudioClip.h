#pragma once
// A sound clip as the engine knows it: a name and a length. assets/audio/NAME.json
//   {"name": "jump", "length": 0.45}
// Both members are optional ("name" defaults to the file name). A missing or malformed file logs
// its path and gives a clip of DEFAULT_LENGTH seconds, so playback timing still behaves.

#include <memory>
#include <string>

#include "engine/core/Assets.h"

namespace engine {

class AudioClip final : public Asset {
 public:
  static constexpr float DEFAULT_LENGTH = 1.0f;

  std::string name;
  float length = DEFAULT_LENGTH;  // seconds

  static std::shared_ptr<AudioClip> LoadAsset(const std::string& assetName);
  // A clip made in code (tests, generated sounds); not cached.
  static std::shared_ptr<AudioClip> Create(std::string name, float length);
};

}  // namespace engine
