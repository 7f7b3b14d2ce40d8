#pragma once
// A mixer with exposed float parameters in decibels and named output groups whose volume follows
// one of them. assets/audio/mixers/NAME.json
//   {"parameters": {"Bgm": 0, "Sfx": 0}, "groups": {"Bgm": "Bgm", "Sfx": "Sfx", "Master": ""}}
// A group maps to the parameter that sets its volume ("" for none: gain 1). A source reaches a
// group by its `outputGroup` name; every loaded mixer is searched, first match wins.
// A missing or malformed file logs its path and gives a mixer with nothing exposed.
//
// Contracts: SetFloat/GetFloat work only on exposed parameters (anything else logs once per name
// and returns false). Gains use 10^(dB/20); -80 dB and below are silence.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Assets.h"

namespace engine {

class AudioMixer final : public Asset {
 public:
  static constexpr float SILENCE_DB = -80.0f;

  static std::shared_ptr<AudioMixer> LoadAsset(const std::string& name);

  bool SetFloat(std::string_view parameter, float decibels);
  bool GetFloat(std::string_view parameter, float& decibels) const;
  bool HasParameter(std::string_view parameter) const;

  // Building a mixer in code (tests, tools).
  void ExposeParameter(std::string name, float decibels = 0);
  void AddGroup(std::string group, std::string parameter);

  bool HasGroup(std::string_view group) const;
  // Linear gain of a group (1 for a group without a parameter or an unknown group).
  float GroupGain(std::string_view group) const;

  static float DecibelsToGain(float decibels);

 private:
  std::map<std::string, float, std::less<>> _parameters;
  std::map<std::string, std::string, std::less<>> _groups;
  mutable std::set<std::string, std::less<>> _warned;
};

}  // namespace engine
