/*
 * Routes the level's music and effects to the SoundManager found on the same object in Awake,
 * which Start then needs to begin the level music. Requests go through Kit(), and without a
 * manager they do nothing; pausing goes straight to the Bgm instance instead. PlaySfx keeps its
 * tagged sources in sfxList, while the jingles bypass that list.
 */
#include "game/level/SoundIngame.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "game/foundation/Bgm.h"

namespace game {

namespace {
// The size check comes first because this form of std::equal reads as many characters from b as a
// has. The unsigned char casts keep std::tolower defined for characters with negative values.
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

void SoundIngame::Awake() {
  Singleton<SoundIngame>::Awake();
  _soundManager = GetComponent<SoundManager>();
  if (!_soundManager)
    engine::Debug::LogWarning("SoundIngame on \"{}\": no SoundManager on the object", name());
}

void SoundIngame::Start() { PlayBGM(); }

SoundManager* SoundIngame::Kit() { return _soundManager.get(); }

void SoundIngame::PlaySfx(const std::shared_ptr<engine::AudioClip>& audioClip, bool loop,
                          const std::string& nameTag, bool cache) {
  SoundManager* kit = Kit();
  if (kit == nullptr) return;
  if (!cache) {
    kit->PlaySfx(audioClip, loop, 0, nullptr);
    return;
  }
  auto entry = std::find_if(sfxList.begin(), sfxList.end(),
                            [&](const SfxInstance& e) { return e.nameTag == nameTag; });
  if (entry != sfxList.end()) {
    Sfx* source = entry->sfx.get();
    if (source == nullptr) return;
    const std::shared_ptr<engine::AudioClip> playing = source->srcClip();
    // The same clip still playing on this tag is left alone; another clip, or a finished one, goes
    // on to Play. For example, with "Step" playing, a request for "step" returns here, while
    // "Jump" takes over the source.
    if (source->IsPlaying() && playing && audioClip && SameNameIgnoringCase(playing->name, audioClip->name))
      return;
    // The tag keeps its source between sounds, and its object may have been deactivated since, so
    // it is activated before Play.
    source->gameObject()->SetActive(true);
    source->Play(audioClip, loop, 0, nullptr);
    return;
  }
  Sfx* source = kit->PlaySfx(audioClip, loop, 0, nullptr);
  // Stored only when the pool gave a source, so after a failed request the next call with this tag
  // tries again.
  if (source != nullptr) sfxList.push_back({nameTag, source});
}

void SoundIngame::PlayBGM() {
  if (SoundManager* kit = Kit()) kit->PlayBgm(bgm);
}

void SoundIngame::PlayBossBGM() {
  if (bossBgm) bgm = bossBgm;
  PlayBGM();
}

void SoundIngame::PauseBGM() {
  if (Bgm* music = Bgm::Instance()) music->Pause();
}

void SoundIngame::PlayWin() {
  SoundManager* kit = Kit();
  if (kit == nullptr) return;
  kit->PlaySfx(win1, false, 0, nullptr);
  // Both parts are requested now and the delay holds the second back by 1.5, whatever the length
  // of win1.
  kit->PlaySfx(win2, false, WIN_SECOND_PART_DELAY, nullptr);
}

void SoundIngame::PlayStarWin() {
  if (SoundManager* kit = Kit()) kit->PlaySfx(starAppear, false, 0, nullptr);
}

void SoundIngame::PlayLose() {
  if (SoundManager* kit = Kit()) kit->PlaySfx(lose, false, 0, nullptr);
}

void SoundIngame::PlayBossWarning() {
  if (SoundManager* kit = Kit()) kit->PlaySfx(bossWarning, false, 0, nullptr);
}

void SoundIngame::Reflect(engine::TypeBuilder<SoundIngame>& t) {
  t.Base<Singleton<SoundIngame>>()
      .Field("bgm", &SoundIngame::bgm)
      .Field("win1", &SoundIngame::win1)
      .Field("win2", &SoundIngame::win2)
      .Field("starAppear", &SoundIngame::starAppear)
      .Field("lose", &SoundIngame::lose)
      .Field("bossWarning", &SoundIngame::bossWarning)
      .Field("bossBgm", &SoundIngame::bossBgm)
      .Method("PlayBGM", &SoundIngame::PlayBGM)
      .Method("PauseBGM", &SoundIngame::PauseBGM)
      .Method("PlayBossBGM", &SoundIngame::PlayBossBGM)
      .Method("PlayWin", &SoundIngame::PlayWin)
      .Method("PlayStarWin", &SoundIngame::PlayStarWin)
      .Method("PlayLose", &SoundIngame::PlayLose)
      .Method("PlayBossWarning", &SoundIngame::PlayBossWarning);
}

ENGINE_REGISTER_TYPE(SoundIngame)

}  // namespace game
