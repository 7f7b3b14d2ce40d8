#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Debug.h"
#include "engine/serialize/Json.h"

namespace engine {
namespace {

// SDL's converter to mono float at the mixing rate, over a copy of the decoded bytes.
bool ConvertToMixFormat(const SDL_AudioSpec& spec, const Uint8* bytes, Uint32 length, std::vector<float>& out,
                        std::string& error) {
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1,
                                      AudioOutput::SAMPLE_RATE);
  if (built < 0) {
    error = SDL_GetError();
    return false;
  }
  std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
  if (length > 0) std::memcpy(buffer.data(), bytes, length);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (built > 0 && SDL_ConvertAudio(&cvt) != 0) {
    error = SDL_GetError();
    return false;
  }
  const int outBytes = built > 0 ? cvt.len_cvt : static_cast<int>(length);
  out.resize(static_cast<size_t>(outBytes) / sizeof(float));
  if (!out.empty()) std::memcpy(out.data(), buffer.data(), out.size() * sizeof(float));
  return true;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWavFile(const std::string& path, std::string* error) {
  SDL_AudioSpec spec{};
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(path.c_str(), &spec, &bytes, &length) == nullptr) {
    if (error != nullptr) *error = SDL_GetError();
    return nullptr;
  }
  std::vector<float> samples;
  std::string why;
  const bool ok = ConvertToMixFormat(spec, bytes, length, samples, why);
  SDL_FreeWAV(bytes);
  if (!ok) {
    if (error != nullptr) *error = why;
    return nullptr;
  }
  return FromSamples(std::string(), std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::string& assetName) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = assetName;
  const std::string data = "audio/" + assetName + ".json";
  const std::string sound = "audio/" + assetName + ".wav";
  const bool hasData = Assets::Exists(data);
  const bool hasSound = Assets::Exists(sound);
  if (!hasData && !hasSound) {
    Debug::LogWarning("AudioClip: {} not found (nor {}); using a silent {} s clip", Assets::Path(data),
                      Assets::Path(sound), DEFAULT_LENGTH);
    return clip;
  }
  float dataLength = -1;
  if (hasData) {
    auto json = LoadJsonFile(Assets::Path(data));
    if (!json || !json->is_object()) {
      Debug::LogWarning("AudioClip: {} is not a clip object; using its defaults", Assets::Path(data));
    } else {
      if (auto it = json->find("name"); it != json->end() && it->is_string())
        clip->name = it->get<std::string>();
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
  auto decoded = FromWavFile(Assets::Path(sound), &error);
  if (!decoded) {
    if (dataLength >= 0) clip->length = dataLength;
    Debug::LogWarning("AudioClip: {} is unusable ({}); \"{}\" is silent", Assets::Path(sound), error,
                      assetName);
    return clip;
  }
  clip->samples = std::move(decoded->samples);
  clip->length = decoded->length;
  if (dataLength >= 0 && std::fabs(dataLength - clip->length) > LENGTH_TOLERANCE) {
    Debug::LogWarning("AudioClip: {} says {} s but {} lasts {} s; the sound's length holds",
                      Assets::Path(data), dataLength, Assets::Path(sound), clip->length);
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

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples) {
  auto clip = Create(std::move(name), 0);
  clip->length = static_cast<float>(samples.size()) / static_cast<float>(AudioOutput::SAMPLE_RATE);
  clip->samples = std::move(samples);
  return clip;
}

}  // namespace engine
