/*
 * Sends music to the registered Bgm and effects to pooled Sfx sources, and turns stored volumes
 * into mixer levels. Effect requests, the button and popup sounds included, go through PlaySfx,
 * which borrows a source from GetSfxInstance and starts it. The volume functions are static and
 * reach the mixer through the registered instance, while the stored settings are written even when
 * no instance exists. Start feeds those settings back into the mixer.
 */
#include "game/foundation/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/foundation/Bgm.h"
#include "game/foundation/SingletonRegistry.h"

namespace game {

SoundManager* SoundManager::Instance() { return SingletonRegistry<SoundManager>::Instance(); }

void SoundManager::Awake() { SingletonRegistry<SoundManager>::Register(this, SingletonPolicy::KeepNewest); }

void SoundManager::Start() {
  // With nothing stored both volumes start at 1. The setters also save, so from here on GetBgm and
  // GetSfx read that 1 and no longer their own fallback of 0.
  SetBgm(engine::PlayerPrefs::GetFloat(SOUND_BGM, 1.0f));
  SetSfx(engine::PlayerPrefs::GetFloat(SOUND_SFX, 1.0f));
}

// ---- Volumes ---------------------------------------------------------------------------------------

float SoundManager::VolumeToDecibels(float volume) {
  // NaN needs its own test because every ordered comparison with it is false. The floor keeps
  // log10 away from zero, where it would give minus infinity. A volume of 0.5 gives about -6 dB,
  // and 3 is cut to 1 and gives 0 dB.
  float c = (std::isnan(volume) || volume < MIN_VOLUME) ? MIN_VOLUME : std::min(volume, 1.0f);
  return 20.0f * std::log10(c);
}

void SoundManager::SetAudio(const std::string& nameVolum, float volum) {
  SoundManager* manager = Instance();
  if (manager == nullptr || !manager->mixer) return;
  manager->mixer->SetFloat(nameVolum, VolumeToDecibels(volum));
}

void SoundManager::SetBgm(float value) {
  SetAudio(MIXER_BGM, value);
  engine::PlayerPrefs::SetFloat(SOUND_BGM, value);
  engine::PlayerPrefs::Save();
}

void SoundManager::SetSfx(float value) {
  SetAudio(MIXER_SFX, value);
  engine::PlayerPrefs::SetFloat(SOUND_SFX, value);
  engine::PlayerPrefs::Save();
}

float SoundManager::GetBgm() { return engine::PlayerPrefs::GetFloat(SOUND_BGM, 0.0f); }
float SoundManager::GetSfx() { return engine::PlayerPrefs::GetFloat(SOUND_SFX, 0.0f); }

// ---- Effects ---------------------------------------------------------------------------------------

Sfx* SoundManager::GetSfxInstance() {
  if (!sfxTemplate) return nullptr;
  for (const engine::Ref<Sfx>& pooled : sfxList) {
    Sfx* sfx = pooled.get();
    // A destroyed source reads as null and is passed over, though its entry stays in the list.
    // Activating a source is what marks it as taken, so the next search skips it.
    if (sfx != nullptr && !sfx->gameObject()->activeSelf()) {
      sfx->gameObject()->SetActive(true);
      return sfx;
    }
  }
  engine::GameObject* made = engine::Instantiate(sfxTemplate, transform());
  Sfx* sfx = made != nullptr ? made->GetComponent<Sfx>() : nullptr;
  // A source without an AudioSource would never end its one-shot, so it would never come back to the
  // pool: such a template makes no source at all.
  const bool playable = made != nullptr && made->GetComponent<engine::AudioSource>() != nullptr;
  if (sfx == nullptr || !playable) {
    engine::Debug::LogWarning("SoundManager: the effect-source template \"{}\" has no {}; no effect plays",
                              sfxTemplate->assetName, sfx == nullptr ? "Sfx" : "AudioSource");
    if (made != nullptr) engine::Destroy(made);
    return nullptr;
  }
  // The size is read before the push: starting from an empty list, the first source is
  // sfx_number_0 and the second sfx_number_1.
  made->name = std::string(SOUND_SFX) + INSERT_KEY + std::to_string(sfxList.size());
  made->SetActive(true);
  sfxList.push_back(sfx);
  return sfx;
}

Sfx* SoundManager::PlaySfx(const std::shared_ptr<engine::AudioClip>& clip, bool isLoop, float delay,
                           std::function<void()> onComplete) {
  Sfx* sfx = GetSfxInstance();
  if (sfx == nullptr) return nullptr;
  // Only a one-shot uses the delay and the callback; for a loop both are dropped.
  if (isLoop) {
    sfx->PlayLoop(clip);
  } else {
    sfx->PlayOnceShot(clip, delay, std::move(onComplete));
  }
  return sfx;
}

void SoundManager::PlayBgm(const std::shared_ptr<engine::AudioClip>& clip) {
  Bgm* bgm = Bgm::Instance();
  if (bgm == nullptr) return;
  // A request for the track that is already playing takes the resume path, so it is not started
  // over.
  if (bgm->IsPlaying() && bgm->IsPlayingClip(clip)) {
    bgm->Resume();
  } else {
    bgm->PlayLoop(clip);
  }
}

void SoundManager::Pause(bool isPause) {
  // One lambda serves both kinds through their common base. Its null test covers a scene without a
  // music source as well as pool entries whose object is gone.
  auto apply = [isPause](BaseAudio* audio) {
    if (audio == nullptr) return;
    if (isPause) {
      audio->Pause();
    } else {
      audio->Resume();
    }
  };
  apply(Bgm::Instance());
  for (const engine::Ref<Sfx>& sfx : sfxList) apply(sfx.get());
}

void SoundManager::PlayPopupOpenSound() {
  // The clip is tested first because PlaySfx would take a pooled source even for an empty clip.
  if (popupOpenSound) PlaySfx(popupOpenSound);
}

void SoundManager::PlayPopupCloseSound() {
  if (popupCloseSound) PlaySfx(popupCloseSound);
}

void SoundManager::PlayButtonSound(std::function<void()> complete) {
  if (buttonSound) PlaySfx(buttonSound, false, 0, std::move(complete));
}

void SoundManager::Reflect(engine::TypeBuilder<SoundManager>& t) {
  t.Base<engine::Component>()
      .Field("sfxTemplate", &SoundManager::sfxTemplate)
      .Field("sfxList", &SoundManager::sfxList)
      .Field("buttonSound", &SoundManager::buttonSound)
      .Field("popupOpenSound", &SoundManager::popupOpenSound)
      .Field("popupCloseSound", &SoundManager::popupCloseSound)
      .Field("mixer", &SoundManager::mixer)
      .Method("PlayPopupOpenSound", &SoundManager::PlayPopupOpenSound)
      .Method("PlayPopupCloseSound", &SoundManager::PlayPopupCloseSound);
}

ENGINE_REGISTER_TYPE(SoundManager)

}  // namespace game
