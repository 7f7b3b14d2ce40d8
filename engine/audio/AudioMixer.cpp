/*
 * Loads decibel parameters and the groups that follow them, and works out a group's linear gain on
 * request. A group stores its parameter's name rather than a value, so a SetFloat shows in the
 * next GroupGain call. LoadAsset reads parameters before groups because the check for unknown
 * names looks them up.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/serialize/Json.h"

namespace engine {

std::shared_ptr<AudioMixer> AudioMixer::LoadAsset(const std::string& name) {
  auto mixer = std::make_shared<AudioMixer>();
  const std::string path = Assets::Path("audio/mixers/" + name + ".json");
  auto json = LoadJsonFile(path);
  if (!json || !json->is_object()) {
    Debug::LogWarning("AudioMixer: {} unusable; the mixer exposes no parameters", path);
    return mixer;
  }
  if (auto it = json->find("parameters"); it != json->end() && it->is_object()) {
    for (auto p = it->begin(); p != it->end(); ++p) {
      if (p->is_number()) {
        mixer->ExposeParameter(p.key(), p->get<float>());
      } else {
        Debug::LogWarning("AudioMixer: {}: parameter \"{}\" must be a number of dB", path, p.key());
      }
    }
  }
  if (auto it = json->find("groups"); it != json->end() && it->is_object()) {
    for (auto g = it->begin(); g != it->end(); ++g) {
      // A value that is not a string counts as no parameter.
      std::string parameter = g->is_string() ? g->get<std::string>() : std::string();
      if (!parameter.empty() && !mixer->HasParameter(parameter)) {
        Debug::LogWarning("AudioMixer: {}: group \"{}\" names unknown parameter \"{}\"", path, g.key(),
                          parameter);
      }
      // Added even after the warning: HasGroup finds the group, and its gain is 1 until the
      // parameter is exposed.
      mixer->AddGroup(g.key(), std::move(parameter));
    }
  }
  return mixer;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  auto it = _parameters.find(parameter);
  if (it == _parameters.end()) {
    // The insert succeeds only for a name not seen before, which limits the log to one line per
    // name.
    if (_warned.insert(std::string(parameter)).second) {
      Debug::LogWarning("AudioMixer {}: \"{}\" is not an exposed parameter", assetName, parameter);
    }
    return false;
  }
  // NaN would slip past the silence test in DecibelsToGain and come out as a NaN gain, so it is
  // stored as silence.
  it->second = std::isnan(decibels) ? SILENCE_DB : decibels;
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
  auto it = _parameters.find(parameter);
  // On failure the caller's value is left untouched.
  if (it == _parameters.end()) return false;
  decibels = it->second;
  return true;
}

bool AudioMixer::HasParameter(std::string_view parameter) const { return _parameters.contains(parameter); }

void AudioMixer::ExposeParameter(std::string name, float decibels) {
  _parameters[std::move(name)] = decibels;
}

void AudioMixer::AddGroup(std::string group, std::string parameter) {
  _groups[std::move(group)] = std::move(parameter);
}

bool AudioMixer::HasGroup(std::string_view group) const { return _groups.contains(group); }

float AudioMixer::GroupGain(std::string_view group) const {
  auto it = _groups.find(group);
  if (it == _groups.end() || it->second.empty()) return 1.0f;
  float db = 0;
  if (!GetFloat(it->second, db)) return 1.0f;
  return DecibelsToGain(db);
}

float AudioMixer::DecibelsToGain(float decibels) {
  // The formula alone would give 0.0001 at -80 dB, so the floor is cut to exact zero. Above it,
  // -20 dB gives 0.1, 0 dB gives 1, and positive values amplify.
  if (decibels <= SILENCE_DB) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
