#pragma once
// Small builders for the UI pieces the front end's screens are wired with in tests, and a press the way
// a finger makes it (only on an interactable, visible button).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ui_test {

// A new object, under `parent` when one is given.
inline engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* go = engine::GameObject::Create(name);
  if (parent != nullptr) go->transform()->SetParent(parent->transform(), false);
  return go;
}
inline engine::Text* MakeText(engine::GameObject* parent, const std::string& name) {
  return Child(parent, name)->AddComponent<engine::Text>();
}
inline engine::Image* MakeImage(engine::GameObject* parent, const std::string& name) {
  return Child(parent, name)->AddComponent<engine::Image>();
}
// A button with its image, as the screens' buttons are authored.
inline engine::Button* MakeButton(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* go = Child(parent, name);
  go->AddComponent<engine::Image>();
  return go->AddComponent<engine::Button>();
}
// A popup on an inactive object, so the test can set its fields before its creation step runs.
template <class P>
P* MakePopup(const std::string& name) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->SetActive(false);
  return go->AddComponent<P>();
}
// A press by a finger: nothing happens on a locked, hidden or inactive button.
inline bool Press(engine::Button* button) {
  if (button == nullptr || !button->IsInteractable() || !button->gameObject()->activeInHierarchy())
    return false;
  button->onClick.Invoke();
  return true;
}

}  // namespace ui_test
