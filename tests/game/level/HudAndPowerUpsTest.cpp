// The HUD counters, boosters and power-ups, checkpoints and the boss room in level 1-01.

#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Routine.h"
#include "engine/camera/CameraRooms.h"
#include "engine/camera/Cinematics.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/foundation/Bgm.h"
#include "game/level/BoosterUI.h"
#include "game/level/CheckPoint.h"
#include "game/level/CinematicView.h"
#include "game/level/RoomTrigger.h"
#include "game/level/SoundIngame.h"
#include "game/level/player/CharacterAttack.h"
#include "game/level/player/CharacterController.h"
#include "game/level/player/CharacterHealth.h"
#include "game/level/player/CharacterMagnet.h"
#include "game/level/player/CharacterMovement.h"
#include "tests/game/level/FlowTestSupport.h"

namespace {

using flow_tests::LevelFlowTest;
using game::Currency;
using game::GameState;

// Returns the first HUD booster of the given type, passing over empty references, or null when the
// list holds none. The tests use it to press a booster and read its widgets without relying on the
// order of the list.
game::BoosterUI* Booster(game::GamePlayController* level, Currency type) {
  for (const auto& b : level->listBoosterUI) {
    if (b && b->boostType == type) return b.get();
  }
  return nullptr;
}

// Counts the icons switched on themselves. Empty references count as hidden, and activeSelf does
// not look at the parents, so a hidden container does not change the result.
int ShownIcons(const std::vector<engine::Ref<engine::GameObject>>& icons) {
  int n = 0;
  for (const auto& icon : icons) n += icon && icon->activeSelf() ? 1 : 0;
  return n;
}

TEST_F(LevelFlowTest, Shield_SpendsTheStock_FillsItsOverlay_AndEndsTheShield) {
  Open(true);
  data->SetCurrency(Currency::Shield, 1);
  game::BoosterUI* shield = Booster(level, Currency::Shield);
  ASSERT_NE(shield, nullptr);
  // The stock was written straight to the data, so the booster is told to read it again before it
  // is used.
  shield->Refresh();
  shield->UseBooster();
  EXPECT_EQ(data->GetCurrency(Currency::Shield), 0);
  EXPECT_EQ(shield->boosterAmountText->text, "0");
  EXPECT_TRUE(shield->unavailableIcon->activeSelf());
  EXPECT_TRUE(level->player->IsShielded());
  EXPECT_TRUE(shield->activeDisplay->activeSelf());
  // Half of the shield's 10 s, so the overlay stands at 0.5. The tolerance of 0.02 allows for
  // about 0.2 s, or 12 frames.
  Seconds(5);
  EXPECT_NEAR(shield->durationImage->fillAmount(), 0.5f, 0.02f);
  // A hit of 1 that got through the shield would take the hit points from 2 to 1.
  level->player->OnDamaged(game::DamageType::Enemy, 1, nullptr, true);
  EXPECT_EQ(level->player->health->currentHp, 2);
  // 10.2 s in all, just past the end. The overlay, the shield and the player's immunity must all
  // go together, or the player would stay invulnerable with no sign of it.
  Seconds(5.2f);
  EXPECT_FALSE(shield->activeDisplay->activeSelf());
  EXPECT_FALSE(level->player->IsShielded());
  EXPECT_FALSE(level->player->health->_inviolable);
}

TEST_F(LevelFlowTest, AnEmptyStock_OpensTheBuyPopupPaused_BuyingRunsTheBooster_ClosingOnlyResumes) {
  Open(true);
  data->SetCurrency(Currency::Bomb, 0);
  game::BoosterUI* bomb = Booster(level, Currency::Bomb);
  bomb->Refresh();
  bomb->UseBooster();
  // The popup pauses the level by its state alone; the time scale stays at 1, unlike with the
  // pause button.
  EXPECT_EQ(level->State, GameState::Pause);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  ASSERT_EQ(popups->Count("buy"), 1);
  // The popup double only stores its callbacks, so running one stands for pressing that button.
  // Closing without buying must resume play and leave the fire ball off.
  popups->Last().onClose();
  EXPECT_EQ(level->State, GameState::Playing);
  EXPECT_FALSE(level->player->attack->fireBall->activeSelf());

  // The stock is still 0, so this opens the popup a second time, and Last() now gives the
  // callbacks of the new opening.
  bomb->UseBooster();
  data->UpdateCurrency(Currency::Bomb, 2);  // what the buy popup adds before its onBuy
  popups->Last().onBuy();
  EXPECT_EQ(level->State, GameState::Playing);
  // Two were added and one was spent at once by the booster: 2 - 1 = 1.
  EXPECT_EQ(data->GetCurrency(Currency::Bomb), 1);
  EXPECT_TRUE(level->player->attack->fireBall->activeSelf());
}

TEST_F(LevelFlowTest, InfiniteAmmo_ShowsTheSign_SpendsNothing_CountsPickUpsUnseen) {
  Open(true);
  data->SetCurrency(Currency::InfinityBullet, 1);
  game::BoosterUI* ammo = Booster(level, Currency::InfinityBullet);
  ammo->Refresh();
  ammo->UseBooster();
  // This "8" is no count: turned by 90 degrees it reads as an infinity sign, while the player
  // still has 5 bullets.
  EXPECT_EQ(level->bulletCountText->text, "8");
  EXPECT_FLOAT_EQ(level->bulletCountText->transform()->localRotation(), 90);
  // The shot costs nothing and the pick-up is added out of sight: 5 + 3 = 8 in currentBullet, with
  // the label still showing the sign.
  level->TouchShoot();
  level->CollectBullet(3, nullptr);
  EXPECT_EQ(level->currentBullet, 8);
  EXPECT_EQ(level->bulletCountText->text, "8");
  // Past the booster's 10 s. The text is "8" both before and after, so only the rotation back to 0
  // shows that it is a count again.
  Seconds(10.2f);
  EXPECT_EQ(level->bulletCountText->text, "8");  // 5 + 3 from the pick-up
  EXPECT_FLOAT_EQ(level->bulletCountText->transform()->localRotation(), 0);
  EXPECT_FALSE(level->activeInfiniteBullet);
  // Shots cost ammo again once the booster has ended: 8 - 1 = 7.
  level->TouchShoot();
  EXPECT_EQ(level->bulletCountText->text, "7");
}

TEST_F(LevelFlowTest, HitPoints_FollowThePlayersMaximum_AndTheHealBoosterTellsTheHud) {
  Open(true);
  // Raised before the heal, so three icons afterwards prove that the HUD follows the player's
  // maximum and not a fixed number.
  level->player->health->maxHp = 3;
  level->OnCharacterDamaged(1);
  EXPECT_EQ(ShownIcons(level->listHPIcon), 1);
  data->SetCurrency(Currency::Heal, 1);
  Booster(level, Currency::Heal)->Refresh();
  Booster(level, Currency::Heal)->UseBooster();
  // The heal changes the player's health, and the HUD keeps its own currentHp; the two must agree
  // afterwards.
  EXPECT_EQ(level->currentHp, level->player->health->currentHp);
  EXPECT_EQ(ShownIcons(level->listHPIcon), 3);
  // A heal has no duration to show, so its overlay may be hidden or empty, but not both visible
  // and filled.
  EXPECT_FALSE(Booster(level, Currency::Heal)->activeDisplay->activeSelf() &&
               Booster(level, Currency::Heal)->durationImage->fillAmount() > 0);

  // A pick-up caps at the player's maximum, whatever it is.
  level->player->health->maxHp = 2;
  level->OnCharacterDamaged(1);
  // Five points are more than the maximum of 2 can take, so both the number and the icons must
  // stop there.
  level->CollectHealth(5, nullptr);
  EXPECT_EQ(level->currentHp, 2);
  EXPECT_EQ(ShownIcons(level->listHPIcon), 2);
}

TEST_F(LevelFlowTest, ASecondMagnetOrSpeedDoesNotExtendTheFirst) {
  Open(true);
  level->CollectMagnet();
  level->CollectSpeedBoost();
  EXPECT_TRUE(level->IsMagnetActive());
  EXPECT_TRUE(level->magnetIcon->activeSelf());
  const float boosted = level->player->movement->maxSpeed;
  EXPECT_FLOAT_EQ(boosted, 2 * level->player->movement->normalSpeed());
  Seconds(5);
  // The second speed comes at 5 s and the second magnet at 7 s. If either started its time anew,
  // speed would last until 11 s and the magnet until 15 s, and the checks at 8.2 s would fail.
  level->CollectSpeedBoost();
  Seconds(2);
  level->CollectMagnet();
  Seconds(1.2f);  // 8.2 s: the first magnet (8 s) and the first speed (6 s) have ended
  EXPECT_FALSE(level->IsMagnetActive());
  EXPECT_FALSE(level->magnetIcon->activeSelf());
  EXPECT_FLOAT_EQ(level->player->movement->maxSpeed, level->player->movement->normalSpeed());
}

TEST_F(LevelFlowTest, WithoutADataManager_PowerUpsSkipTheTableAndBoostersShow99) {
  Open(false);
  // Opened once the level is already playing, so the message looked for below comes from the calls
  // made here and not from the start.
  engine::LogCapture log;
  level->CollectMagnet();
  level->CollectSpeedBoost();
  // The shield's duration comes from the same table, so without it the shield must not go up at
  // all, rather than go up with no end.
  level->OnBoosterUsed(Currency::Shield, nullptr);
  EXPECT_FALSE(level->IsMagnetActive());
  EXPECT_FALSE(level->magnetIcon->activeSelf());
  EXPECT_FALSE(level->player->IsShielded());
  EXPECT_TRUE(log.Contains("no boost table"));
  EXPECT_EQ(Booster(level, Currency::Shield)->boosterAmountText->text, "99");
}

TEST_F(LevelFlowTest, Stars_TheRecordIsKeptOnlyForAStarThatCounts) {
  Open(true);
  level->CollectStar(1, nullptr, "s1");
  EXPECT_EQ(level->collectedStar, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetString("s1"), "triggered");
  EXPECT_EQ(ShownIcons(level->listStarIcon), 1);
  // Three stars are the full count, so the next one cannot add to it.
  level->collectedStar = 3;
  engine::PlayerPrefs::SetString("s4", "triggered");  // a star that wrote its own record first
  level->CollectStar(1, nullptr, "s4");
  EXPECT_EQ(level->collectedStar, 3);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("s4"));
  // Only "s1" is listed. The star that did not count leaves neither an entry here nor a stored
  // record, so it is not taken for collected later.
  EXPECT_EQ(level->starCollectedID.size(), 1u);
}

TEST_F(LevelFlowTest, CheckPoints_FirstTouchOnly_ALaterOneReplacesAnEarlierOne) {
  Open(false);
  game::CheckPoint* start = level->currentCheckPoint.get();
  game::CheckPoint* far = nullptr;
  for (game::CheckPoint* c : engine::FindObjectsOfType<game::CheckPoint>()) {
    if (c != start) far = c;
  }
  ASSERT_NE(far, nullptr);
  engine::Collider2D* body = level->player->GetComponent<engine::Collider2D>();
  // The trigger handler is called directly with the player's collider, so the player need not walk
  // there and no physics step is involved.
  far->OnTriggerEnter2D(body);
  EXPECT_EQ(level->currentCheckPoint.get(), far);
  EXPECT_FALSE(far->collider->enabled());
  // The start lies behind, but reaching it again counts only if it was never reached.
  start->collider->SetEnabled(true);
  start->OnTriggerEnter2D(body);
  EXPECT_EQ(level->currentCheckPoint.get(), start);
  // Both points have been reached by now, so touching either again must not move the respawn: it
  // stays at the start, the last one reached for the first time.
  start->OnTriggerEnter2D(body);
  far->OnTriggerEnter2D(body);
  EXPECT_EQ(level->currentCheckPoint.get(), start);
}

TEST_F(LevelFlowTest, BossRoom_HidesTheStars_BlinksTheWarning_ThenShowsTheBossBar) {
  Open(true);
  engine::CameraRooms* rooms = engine::GameObject::Create("Rooms")->AddComponent<engine::CameraRooms>();
  // One room is enough for index 0 to be valid, which is the room the camera is expected to enter.
  rooms->rooms.resize(1);
  bool completed = false;
  // The direction is held on purpose: entering the boss room must drop it, or the player would go
  // on running through the warning.
  level->TouchRight(false);
  level->ActiveRoom(rooms, [&] { completed = true; });
  EXPECT_EQ(level->player->touchDirection(), game::MoveDirection::None);
  EXPECT_FALSE(level->starContainer->gameObject()->activeSelf());
  EXPECT_TRUE(level->bossWarning->gameObject()->activeSelf());
  // The camera enters the room at once, while the callback and the boss bar wait for the warning
  // to end.
  EXPECT_EQ(rooms->currentRoomIndex(), 0);
  // The warning lasts 3.75 s, so 3.6 s falls just before its end and the next 0.3 s, at 3.9 s,
  // just after.
  Seconds(3.6f);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(level->bossGroup->activeSelf());
  Seconds(0.3f);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(level->bossGroup->activeSelf());
  EXPECT_FALSE(level->bossWarning->gameObject()->activeSelf());

  level->SetBossHealth(0.4f, nullptr);
  EXPECT_FLOAT_EQ(level->bossHp->fillAmount(), 0.4f);
  // Zero health ends the fight: the bar hides, the camera leaves the room, which makes its index
  // -1, and the stars are granted.
  level->SetBossHealth(0, nullptr);
  EXPECT_FALSE(level->bossGroup->activeSelf());
  EXPECT_EQ(rooms->currentRoomIndex(), -1);
  EXPECT_EQ(level->collectedStar, 3);  // a first clear is worth three stars
}

TEST_F(LevelFlowTest, BossCallsWithoutACameraRoomSet_SkipTheCamera) {
  Open(false);
  bool completed = false;
  // Cleared as well, so that ExitRoom and the boss's defeat have no room set to fall back on.
  level->bossRoom = nullptr;
  level->ActiveRoom(nullptr, [&] { completed = true; });
  level->ExitRoom();
  level->SetBossHealth(0, nullptr);
  // Covers the 3.75 s warning: the completion callback must still come when there is no camera to
  // move.
  Seconds(4);
  EXPECT_TRUE(completed);
  EXPECT_EQ(level->collectedStar, 0);  // no data manager: no stored stars to compare with
}

}  // namespace

namespace {

TEST_F(LevelFlowTest, Cinematic_RunsItsWaitOnRealTimeAtTimeScale0_ASecondViewRemovesItself) {
  Open(false);
  engine::GameObject* holder = engine::GameObject::Create("Cinematic");
  // Kept inactive while the fields are filled in, so the view wakes up with its cinematics and
  // times already set.
  holder->SetActive(false);
  auto* cinematics = holder->AddComponent<engine::Cinematics>();
  auto* view = holder->AddComponent<game::CinematicView>();
  view->cinematics = cinematics;
  view->moveTime = 0.5f;
  view->waitTime = 1;
  view->moveBackTime = 0.5f;
  holder->SetActive(true);
  ASSERT_EQ(game::CinematicView::Instance(), view);
  // The first view already holds the instance, so this one has to go. One frame is stepped before
  // the check that its component is gone.
  auto* second = engine::GameObject::Create("Second")->AddComponent<game::CinematicView>();
  Step(1, flow_tests::DT);
  EXPECT_EQ(game::CinematicView::Instance(), view);
  EXPECT_EQ(engine::GameObject::Find("Second")->GetComponent<game::CinematicView>(), nullptr);
  (void)second;

  engine::GameObject* target = engine::GameObject::Create("Target");
  target->transform()->SetPosition({20, 5, 0});
  std::vector<std::string> log;
  // Scaled time stands still from here on, so the moves and the wait can get on only by unscaled
  // time.
  engine::Time::SetTimeScale(0);
  view->StartCinematic(
      target->transform(), [&] { log.push_back("start"); },
      [&] {
        log.push_back("reached");
        // The callback itself asks for the next stage: JumpNext runs as a coroutine on the view
        // and leads through the wait to the way back.
        engine::StartCoroutine(view, view->JumpNext());
      },
      [&] {
        log.push_back("complete");
        // The next cinematic, started from a callback of the last one, runs with its own callbacks.
        view->StartCinematic(
            target->transform(), nullptr,
            [&] {
              log.push_back("reached again");
              engine::StartCoroutine(view, view->JumpNext());
            },
            [&] { log.push_back("complete again"); });
      });
  // The move takes 0.5 s, the wait 1 s and the way back 0.5 s, so the target is reached at 0.5 s
  // and the whole ends after about 2 s. The checks fall at 0.6, 1.5 and 2.3 s.
  Seconds(0.6f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "reached"}));
  Seconds(0.9f);
  EXPECT_EQ(log.size(), 2u);  // still waiting, in real time
  Seconds(0.8f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "reached", "complete"}));
  // The second run takes about 2 s as well. It was given no start callback, so the log goes from
  // "complete" straight to "reached again".
  Seconds(3);
  EXPECT_EQ(log,
            (std::vector<std::string>{"start", "reached", "complete", "reached again", "complete again"}));
  // The time scale is global, so it is put back before the test ends.
  engine::Time::SetTimeScale(1);
}

}  // namespace

namespace {

TEST_F(LevelFlowTest, RoomTrigger_ThePlayersFirstEntry_MakesTheRoomsCheckpointTheRespawn) {
  Open(false);
  engine::GameObject* roomObject = engine::GameObject::Create("Room");
  auto* trigger = roomObject->AddComponent<game::RoomTrigger>();
  trigger->collider2D = roomObject->AddComponent<engine::BoxCollider2D>();
  engine::GameObject* inside = engine::GameObject::Create("ArenaCheckPoint");
  // Far from the level's start, so the player's x after the respawn tells which checkpoint was
  // used.
  inside->transform()->SetPosition({60, 3.7f, 0});
  trigger->checkPoint = inside->AddComponent<game::CheckPoint>();
  engine::Collider2D* other = engine::GameObject::Create("Crate")->AddComponent<engine::BoxCollider2D>();

  trigger->OnEnter(other);  // anything but the player is ignored
  EXPECT_NE(level->currentCheckPoint.get(), trigger->checkPoint.get());
  trigger->OnEnter(level->player->GetComponent<engine::Collider2D>());
  EXPECT_EQ(level->currentCheckPoint.get(), trigger->checkPoint.get());
  // The collider is switched off after the player's entry, which makes the room a one-time
  // trigger; the crate before must not have used it up.
  EXPECT_FALSE(trigger->collider2D->enabled());

  level->CharacterDie(true);
  // Gives the death and the respawn time to finish before the position is read.
  Seconds(3.2f);
  EXPECT_NEAR(level->player->transform()->position().x, 60, 0.5f);
}

TEST_F(LevelFlowTest, RoomTrigger_TheBossMusicTakesOverWhenTheWarningEnds_AndARevivePlaysItOn) {
  Open(false);
  game::SoundIngame* sound = game::SoundIngame::Instance();
  ASSERT_NE(sound, nullptr);
  ASSERT_TRUE(sound->bossBgm);
  // Taken before the room is entered, to compare with what plays during the warning.
  const auto levelMusic = sound->bgm;
  game::Bgm* music = game::Bgm::Instance();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->IsPlayingClip(levelMusic));

  // This trigger gets neither a collider nor a checkpoint: entering must start the boss sequence
  // without them.
  auto* trigger = engine::GameObject::Create("Room")->AddComponent<game::RoomTrigger>();
  trigger->OnEnter(level->player->GetComponent<engine::Collider2D>());
  Seconds(3.5f);  // the warning blinks for 3.75 s
  EXPECT_TRUE(music->IsPlayingClip(levelMusic));
  // 4 s in all, past the end of the warning, when the music changes.
  Seconds(0.5f);
  EXPECT_TRUE(music->IsPlayingClip(sound->bossBgm));

  // Pausing and playing again must go on with the boss music; falling back to the level's own clip
  // here would undo the change after a revive.
  sound->PauseBGM();
  sound->PlayBGM();
  EXPECT_TRUE(music->IsPlayingClip(sound->bossBgm));
}

}  // namespace

namespace {

TEST_F(LevelFlowTest, CheckPoint_PlaysCheckOnceThenLoopsOn) {
  Open(false);
  engine::GameObject* flag = engine::GameObject::Create("Flag");
  // Inactive until the skeleton data and both animation names are set, so the components wake up
  // complete.
  flag->SetActive(false);
  auto* skeleton = flag->AddComponent<engine::SkeletonAnimation>();
  skeleton->skeletonData = engine::Assets::Get<engine::SkeletonData>("example");
  auto* point = flag->AddComponent<game::CheckPoint>();
  point->animation = skeleton;
  point->check = "run";
  point->on = "idle";
  flag->SetActive(true);
  Step(1, flow_tests::DT);
  point->OnTriggerEnter2D(level->player->GetComponent<engine::Collider2D>());
  const engine::TrackEntry* first = skeleton->animationState().GetCurrent(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->animationName(), "run");
  // The first clip must not loop, or it would never give way to the one that follows.
  EXPECT_FALSE(first->loop);
  Seconds(0.8f);
  // The track is read again instead of using the earlier entry, which belongs to the clip that has
  // finished.
  const engine::TrackEntry* after = skeleton->animationState().GetCurrent(0);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->animationName(), "idle");
  EXPECT_TRUE(after->loop);
}

}  // namespace
