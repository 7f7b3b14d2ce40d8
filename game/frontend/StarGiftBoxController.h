#pragma once
// The star progress bar of the menu with its three gift boxes. A cycle of three boxes is unlocked by the
// stars earned since the cycle started; box i opens once those reach the i-th milestone. An available
// box shakes for attention until claimed; claiming the third box starts a new cycle and empties the bar
// over RESET_DURATION seconds. A claim disables its button at the tap, and no box can be claimed while
// the bar empties, so no box is granted twice.

#include <array>
#include <memory>
#include <vector>

#include "engine/serialize/SceneLoader.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/GiftBoxData.h"

namespace game {

class StarGiftBoxController final : public engine::Component {
 public:
  static constexpr int BOX_COUNT = 3;
  static constexpr float RESET_DURATION = 2.0f;
  static constexpr float SHAKE_PAUSE = 3.0f;

  engine::Ref<engine::Image> progressBar;
  std::vector<engine::Ref<engine::Button>> rewardButton;
  engine::Ease easeType = engine::Ease::Linear;
  float duration = 0.6f;
  float strength = 0.15f;
  float vibration = 10;
  float randomness = 90;

  std::vector<int> starCost;
  std::shared_ptr<GiftBoxData> starGiftBoxData;
  int maxCost = 0;
  int currentStartSar = 0;
  std::array<std::shared_ptr<engine::Sequence>, BOX_COUNT> currentSequence;

  void Awake() override;
  void Init();
  void UpdateProgress(int currentStar);
  void CheckAvailableGift(int currentStar);
  void OnRewardBoxClick(int index);

  bool isResetting() const { return _resetting; }

  static void Reflect(engine::TypeBuilder<StarGiftBoxController>& t);

 private:
  engine::Button* Box(int index) const;
  void StopShake(int index);
  void StartShake(int index);

  bool _resetting = false;
};

}  // namespace game
