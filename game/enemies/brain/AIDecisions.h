#pragma once
// The decision catalogue. Each answers one question about the brain's enemy (or group); the
// detections leave what they saw in the mover. A decision whose enemy lacks the part it reads
// answers false and says so once.

#include "game/enemies/brain/AIDecision.h"

namespace game {

class AIDecideDetectPlayer final : public AIDecision {
 public:
  bool Decide(AIBrain* brain) override;
};
class AIDecideDetectTwoSide final : public AIDecision {
 public:
  bool Decide(AIBrain* brain) override;
};
class AIDecisionDetectWall final : public AIDecision {
 public:
  bool Decide(AIBrain* brain) override;
};
class AIDecisionDetectHole final : public AIDecision {
 public:
  bool Decide(AIBrain* brain) override;
};
class DetectOnAir final : public AIDecision {
 public:
  bool Decide(AIBrain* brain) override;
};
class AIDecisionDetectFalling final : public AIDecision {
 public:
  bool Decide(AIBrain* brain) override;
};
class AIDecisionWaitForSecond final : public AIDecision {
 public:
  float time = 0;
  bool random = false;
  float min = 0;
  float max = 0;
  bool Decide(AIBrain* brain) override;
  static void Reflect(engine::TypeBuilder<AIDecisionWaitForSecond>& t);
};
class AIDecisionCheckAttackStatus final : public AIDecision {
 public:
  bool Decide(AIBrain* brain) override;
};
class AIDecisionBossFinishShoot final : public AIDecision {
 public:
  static constexpr int FINISHED_AFTER = 5;
  bool Decide(AIBrain* brain) override;
};
class AIDecisionGroupDetectPlayer final : public AIDecision {
 public:
  bool Decide(AIBrain* brain) override;
};
class AIDecisionGroupStopChasing final : public AIDecision {
 public:
  bool Decide(AIBrain* brain) override;
};
class AIDecsisionDetectTargetOnCircle final : public AIDecision {
 public:
  bool Decide(AIBrain* brain) override;
};
class AIDecisionDetectBossRollBorder final : public AIDecision {
 public:
  bool Decide(AIBrain* brain) override;
};
class AIDecisionDetectBossRoll final : public AIDecision {
 public:
  bool Decide(AIBrain* brain) override;
};

}  // namespace game
