#pragma once
// A waypoint mover that starts by itself, when it comes into view or when scene wiring calls
// Active(), and then runs back and forth (ping-pong) or around a closed loop for ever. Stop() halts
// it where it is; DeActive() sends it home to waypoint 0.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serialize/Event.h"
#include "game/foundation/SimpleAudio.h"
#include "game/mechanisms/movers/BaseMoving.h"

namespace game {

class AutoMoving : public BaseMoving {
 public:
  bool autoMove = true;
  // Waits for Active(): neither starts on the first frame nor on sight.
  bool onBallEnterMove = false;
  // Ping-pong when set, closed loop otherwise.
  bool openEnded = false;
  bool ignoreTimeScale = true;
  engine::Event<> onMoveNextComplete;
  engine::Event<> onStartMoving;
  engine::Event<> onMovingEvent;
  engine::Event<> onMoveBackComplete;
  engine::Ref<SimpleAudio> simpleAudio;
  std::shared_ptr<engine::AudioClip> movingSound;
  std::shared_ptr<engine::AudioClip> stopSound;
  engine::Ref<engine::SpriteRenderer> detectCamera;

  const std::vector<engine::Vector3>& PointList() const { return pointList; }
  std::vector<engine::Vector3> GetListPoint() const override;

  void Start() override { FirstFrame(); }
  virtual void FirstFrame();

  void Active();
  void DeActive();
  void Stop();
  void ActiveCinematic();
  void DeactiveCinematic();
  bool started() const { return _started; }
  bool increasing() const { return _increase; }

  static void Reflect(engine::TypeBuilder<AutoMoving>& t);

 protected:
  void RunStep();

 private:
  void LegStarted();
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);

  bool _increase = true;
  bool _started = false;
};

}  // namespace game
