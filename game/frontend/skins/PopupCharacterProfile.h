#pragma once
// The skins screen: one card per skin of the skin table, a preview of the card last tapped, and the
// buttons to select an unlocked skin or unlock a locked one with coins or gems (through the
// confirmation popup) or with watched rewarded ads counted in the shared Ad counter.

#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Currency.h"
#include "game/data/SkinData.h"
#include "game/foundation/BasePopup.h"
#include "game/frontend/skins/Profile.h"

namespace game {

class PopupCharacterProfile final : public BasePopup {
 public:
  static constexpr const char* AD_LOCATION = "profile";

  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> selectButton;
  engine::Ref<engine::Button> unlockByCoinButton;
  engine::Ref<engine::Button> unlockByGemButton;
  engine::Ref<engine::Button> unlockByAdButton;
  engine::Ref<engine::Transform> profileContainer;
  engine::Ref<Profile> profileTemplate;
  engine::Ref<engine::SkeletonGraphic> character;
  engine::Ref<engine::Image> weapon;
  engine::Ref<engine::Text> characterNameText;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Text> gemValueText;
  engine::Ref<engine::Text> coinValueText;
  engine::Ref<engine::Text> adValueText;
  engine::Ref<engine::GameObject> selectedObj;
  engine::Ref<engine::GameObject> lockObj;
  bool IsInitialized = false;
  std::vector<engine::Ref<Profile>> listProfile;

  void Awake() override;
  void Init();
  void OnCharacterSelected(const SkinInfo& info);
  void UpdateStatus();

  void OnBackButtonClick();
  void OnSelectButtonClick();
  void OnUnlockByCoinButtonClick();
  void OnUnlockByGemButtonClick();
  void OnUnlockByAdButtonClick();

  // The skin being viewed (absent before the first card reported).
  const SkinInfo* viewed() const { return _hasSkin ? &_skinInfo : nullptr; }

  static void Reflect(engine::TypeBuilder<PopupCharacterProfile>& t);

 private:
  void UnlockWithCurrency(Currency currency);

  SkinInfo _skinInfo;
  bool _hasSkin = false;
  bool _waitingForAd = false;
  std::shared_ptr<SkinData> _data;
};

}  // namespace game
