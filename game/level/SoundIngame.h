#pragma once
// The level's sound set, on the object of the scene's SoundManager: level music, jingles, and one
// entry point for effects. A tagged channel keeps one pooled source per tag and does not restart a
// clip it is still playing, so a component may call it every frame without stacking sounds.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/serialize/SceneLoader.h"
#include "game/foundation/Sfx.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/SoundManager.h"

namespace game {

class SoundIngame final : public Singleton<SoundIngame> {
 public:
  static constexpr float WIN_SECOND_PART_DELAY = 1.5f;

  struct SfxInstance {
    std::string nameTag;
    engine::Ref<Sfx> sfx;
  };

  std::shared_ptr<engine::AudioClip> bgm;
  std::shared_ptr<engine::AudioClip> win1;
  std::shared_ptr<engine::AudioClip> win2;
  std::shared_ptr<engine::AudioClip> starAppear;
  std::shared_ptr<engine::AudioClip> lose;
  std::shared_ptr<engine::AudioClip> bossWarning;
  // The music of a boss fight; none keeps the level music playing through it.
  std::shared_ptr<engine::AudioClip> bossBgm;
  // The tagged channels, in order of creation; never shrinks while the scene lives.
  std::vector<SfxInstance> sfxList;

  void Awake() override;
  void Start() override;

  // `cache` plays on the channel `nameTag`; otherwise an untagged effect on the pool.
  void PlaySfx(const std::shared_ptr<engine::AudioClip>& audioClip, bool loop, const std::string& nameTag,
               bool cache);
  void PlayBGM();
  void PauseBGM();
  // The boss fight's music becomes the level's music from now on, so a revive resumes it.
  void PlayBossBGM();
  void PlayWin();
  void PlayStarWin();
  void PlayLose();
  void PlayBossWarning();

  static void Reflect(engine::TypeBuilder<SoundIngame>& t);

 private:
  SoundManager* Kit();

  engine::Ref<SoundManager> _soundManager;
};

}  // namespace game
