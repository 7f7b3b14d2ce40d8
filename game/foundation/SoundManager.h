#pragma once
// The scene's sound kit: the music through the registered Bgm, effects on a pool of Sfx sources that
// only grows, the button and popup sounds, and the two volumes kept in stored settings ("bgm", "sfx",
// 0..1) and applied to the mixer's "Bgm" and "Sfx" parameters in decibels. The newest instance wins:
// an older one's whole object is destroyed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "game/foundation/Sfx.h"

namespace game {

class SoundManager final : public engine::Component {
 public:
  static constexpr const char* INSERT_KEY = "_number_";
  static constexpr const char* SOUND_SFX = "sfx";
  static constexpr const char* SOUND_BGM = "bgm";
  static constexpr const char* MIXER_BGM = "Bgm";
  static constexpr const char* MIXER_SFX = "Sfx";
  static constexpr float MIN_VOLUME = 0.0001f;

  // Template of one effect source: an object carrying an AudioSource and an Sfx.
  std::shared_ptr<engine::Prefab> sfxTemplate;
  std::vector<engine::Ref<Sfx>> sfxList;
  std::shared_ptr<engine::AudioClip> buttonSound;
  std::shared_ptr<engine::AudioClip> popupOpenSound;
  std::shared_ptr<engine::AudioClip> popupCloseSound;
  std::shared_ptr<engine::AudioMixer> mixer;

  static SoundManager* Instance();

  // ---- Volumes: stored unchanged, only the mixer value is clamped.
  static void SetBgm(float value);
  static void SetSfx(float value);
  // The stored volume; 0 when absent.
  static float GetBgm();
  static float GetSfx();
  // Sets one mixer parameter of the registered manager from a 0..1 volume.
  static void SetAudio(const std::string& nameVolum, float volum);
  // 20 log10 of the volume clamped to 0.0001..1 (NaN counts as silence): 1 gives 0 dB, 0.0001 and
  // below -80 dB.
  static float VolumeToDecibels(float volume);

  void Awake() override;
  void Start() override;

  // Plays an effect on a pooled source and returns it; nothing (and nullptr) without a template.
  Sfx* PlaySfx(const std::shared_ptr<engine::AudioClip>& clip, bool isLoop = false, float delay = 0,
               std::function<void()> onComplete = nullptr);
  // The first free pooled source, activated, or a new one named "sfx_number_<pool size>".
  Sfx* GetSfxInstance();
  // Loops the clip on the music source unless that clip already plays there.
  void PlayBgm(const std::shared_ptr<engine::AudioClip>& clip);
  void Pause(bool isPause);
  void PlayPopupOpenSound();
  void PlayPopupCloseSound();
  // Without a button clip nothing plays and `complete` never runs.
  void PlayButtonSound(std::function<void()> complete = nullptr);

  static void Reflect(engine::TypeBuilder<SoundManager>& t);
};

}  // namespace game
