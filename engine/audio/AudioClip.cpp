/*
 * Builds clips from asset files, from a WAV at a given path or from samples in memory. LoadAsset
 * reads the data and inspects the WAV, but leaves only its path in _pendingWav; the first
 * samples() call takes that path and decodes the sound. FromWavFile decodes at once and passes
 * through FromSamples, which builds on Create. Unusable asset files give a silent clip, while
 * FromWavFile returns null.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Debug.h"
#include "engine/serialize/Json.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromWavFile(const std::string& path, std::string* error) {
  std::string why;
  std::optional<std::vector<float>> samples = WavReader::ReadFile(path, why);
  if (!samples) {
    if (error != nullptr) *error = why;
    return nullptr;
  }
  return FromSamples(std::string(), std::move(*samples));
}

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::string& assetName) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = assetName;
  AudioDevice::KeepName(clip->name);  // so the first play of the clip logs without allocating
  const std::string data = "audio/" + assetName + ".json";
  const std::string sound = "audio/" + assetName + ".wav";
  const bool hasData = Assets::Exists(data);
  const bool hasSound = Assets::Exists(sound);
  if (!hasData && !hasSound) {
    Debug::LogWarning("AudioClip: {} not found (nor {}); using a silent {} s clip", Assets::Path(data),
                      Assets::Path(sound), DEFAULT_LENGTH);
    return clip;
  }
  // Negative means the data gave no usable length. Lengths below 0 are rejected further down, so
  // -1 cannot be mistaken for one, while 0 is kept as a real length.
  float dataLength = -1;
  if (hasData) {
    auto json = LoadJsonFile(Assets::Path(data));
    if (!json || !json->is_object()) {
      Debug::LogWarning("AudioClip: {} is not a clip object; using its defaults", Assets::Path(data));
    } else {
      if (auto it = json->find("name"); it != json->end() && it->is_string()) {
        clip->name = it->get<std::string>();
        // The data may rename the clip, so the new name is kept as well as the asset name.
        AudioDevice::KeepName(clip->name);
      }
      if (auto it = json->find("length"); it != json->end()) {
        if (it->is_number() && it->get<float>() >= 0) {
          dataLength = it->get<float>();
        } else {
          Debug::LogWarning("AudioClip: {}: \"length\" must be a number of seconds >= 0", Assets::Path(data));
        }
      }
    }
  }
  if (!hasSound) {
    if (dataLength >= 0) clip->length = dataLength;
    Debug::LogWarning("AudioClip: {} not found; \"{}\" is silent (tools/make_sounds.py makes it)",
                      Assets::Path(sound), assetName);
    return clip;
  }
  std::string error;
  const std::optional<WavReader::Info> info = WavReader::Inspect(Assets::Path(sound), error);
  if (!info) {
    if (dataLength >= 0) clip->length = dataLength;
    Debug::LogWarning("AudioClip: {} is unusable ({}); \"{}\" is silent", Assets::Path(sound), error,
                      assetName);
    return clip;
  }
  clip->_pendingWav = Assets::Path(sound);
  clip->length = static_cast<float>(info->Samples()) / static_cast<float>(AudioOutput::SAMPLE_RATE);
  // With a sound of 0.45 s, data saying 0.452 differs by 0.002 and is logged; 0.4505 is within the
  // tolerance. The clip's length is the sound's in both cases.
  if (dataLength >= 0 && std::fabs(dataLength - clip->length) > LENGTH_TOLERANCE) {
    Debug::LogWarning("AudioClip: {} says {} s but {} lasts {} s; the sound's length holds",
                      Assets::Path(data), dataLength, Assets::Path(sound), clip->length);
  }
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float length) {
  auto clip = std::make_shared<AudioClip>();
  // Copied before the next line moves the string away.
  clip->assetName = name;
  clip->name = std::move(name);
  AudioDevice::KeepName(clip->name);
  // Negative lengths become 0, and so does NaN, because std::max keeps its first argument when the
  // comparison is false.
  clip->length = std::max(0.0f, length);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples) {
  auto clip = Create(std::move(name), 0);
  // Counted before the samples are moved out; SAMPLE_RATE samples make one second.
  clip->length = static_cast<float>(samples.size()) / static_cast<float>(AudioOutput::SAMPLE_RATE);
  clip->_samples = std::move(samples);
  return clip;
}

const std::vector<float>& AudioClip::samples() const {
  if (_pendingWav.empty()) return _samples;
  // Emptying the path before decoding makes this a single attempt: after a failure, later calls
  // return the empty samples without reading or logging again. The length found at load stays.
  const std::string path = std::exchange(_pendingWav, std::string());
  std::string error;
  std::optional<std::vector<float>> decoded = WavReader::ReadFile(path, error);
  if (!decoded) {
    Debug::LogWarning("AudioClip: {} is unusable ({}); \"{}\" is silent", path, error, name);
  } else {
    _samples = std::move(*decoded);
  }
  return _samples;
}

}  // namespace engine
