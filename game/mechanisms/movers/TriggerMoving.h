#pragma once
// A waypoint mover driven by a switch: Active() runs it forward to the last waypoint, DeActive()
// back to the first; either call interrupts the opposite run. The first call can be shown through
// the level's cinematic view with the game paused (`useCinematic`); a scene without a view
// moves the mover without it.

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/foundation/SimpleAudio.h"
#include "game/level/CinematicView.h"
#include "game/level/player/MovementTypes.h"
#include "game/mechanisms/movers/BaseMoving.h"

namespace game {

class TriggerMoving final : public BaseMoving {
 public:
  // Two positions closer than this (squared) count as the same waypoint.
  static constexpr float SAME_POINT_SQR = 9.99999944e-11f;
  static constexpr float CINEMATIC_EASE_IN = 1;

  bool useCinematic = false;
  engine::Ref<SimpleAudio> simpleAudio;
  std::shared_ptr<engine::AudioClip> stopSound;
  engine::Ref<engine::Transform> pivotGear;
  MoveDirection pivotRotateDir = MoveDirection::Right;

  void Start() override;
  void OnTweenUpdate(bool onMoveNext) override;

  void Active();
  void DeActive();
  void MoveOn(const Callback& complete);
  void MoveOff(const Callback& complete);
  bool increasing() const { return _increase; }

  static void Reflect(engine::TypeBuilder<TriggerMoving>& t);

 private:
  void Run(bool forward);
  void RunWithCinematic(CinematicView* view, bool forward);
  // The legs of a run, each started by the end of the one before.
  void StepOn();
  void StepOff();
  void EndRun();

  bool _increase = false;
  Callback _runDone;                          // called when the current run ends
  engine::Ref<CinematicView> _cinematicView;  // the view of the cinematic run, which the camera returns by
};

}  // namespace game
