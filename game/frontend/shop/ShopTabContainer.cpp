/*
 * Handles one shop tab: it prepares the entries in their hidden state and plays them in or out
 * when the toggle changes. OnFocus, the toggle listener and Stagger form one chain, from selecting
 * the tab to OnTransition on each entry. Init has to run before OnFocus, and only once, because it
 * adds the listener.
 */
#include "game/frontend/shop/ShopTabContainer.h"

#include "engine/core/Random.h"
#include "game/foundation/SoundManager.h"

namespace game {

void ShopTabContainer::Awake() {
  if (!toggle) toggle = GetComponent<engine::Toggle>();
}

void ShopTabContainer::Init() {
  for (const auto& entry : listItem) {
    if (!entry) continue;
    entry->Init(nullptr);
    entry->OnTransition(false);
  }
  if (toggle) toggle->onValueChanged.AddListener([this](bool isOn) { OnToggle(isOn); });
}

void ShopTabContainer::OnToggle(bool isOn) {
  if (container) container->SetActive(isOn);
  if (gameObject()->activeInHierarchy()) engine::StartCoroutine(this, Stagger(isOn));
}

engine::Routine ShopTabContainer::Stagger(bool isOn) {
  // Copied: the list must not change under the wait.
  const std::vector<engine::Ref<ShopItem>> entries = listItem;
  for (const auto& entry : entries) {
    const int ms = engine::Random::Range(STAGGER_MIN_MS, STAGGER_MAX_MS);
    // The waits run one after another, so they add up: 40, 60 and 50 ms move three entries at 40,
    // 100 and 150 ms.
    co_await engine::WaitForSeconds(static_cast<float>(ms) / 1000.0f);
    if (entry) entry->OnTransition(isOn);
  }
}

void ShopTabContainer::OnFocus() {
  if (toggle) {
    toggle->SetIsOn(true);
    // Invoked by hand so that OnToggle also runs when the tab was already on.
    toggle->onValueChanged.Invoke(true);
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonSound();
}

void ShopTabContainer::Reflect(engine::TypeBuilder<ShopTabContainer>& t) {
  t.Base<engine::Component>()
      .Field("container", &ShopTabContainer::container)
      .Field("listItem", &ShopTabContainer::listItem)
      .Field("toggle", &ShopTabContainer::toggle)
      .Method("OnFocus", &ShopTabContainer::OnFocus);
}

ENGINE_REGISTER_TYPE(ShopTabContainer)

}  // namespace game
