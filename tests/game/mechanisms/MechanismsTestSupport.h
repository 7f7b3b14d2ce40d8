#pragma once
// Helpers for the mechanism tests: build a scene fixture from JSON text and find its parts.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/serialize/Json.h"
#include "engine/serialize/SceneLoader.h"

namespace mechanisms_test {

inline void Build(const char* json) {
  engine::SceneLoader::Build(engine::Json::parse(json), "mechanism fixture");
}

inline engine::GameObject* Find(const std::string& name) { return engine::GameObject::Find(name); }

template <class T>
T* Get(const std::string& name) {
  engine::GameObject* go = engine::GameObject::Find(name);
  return go != nullptr ? go->GetComponent<T>() : nullptr;
}

inline float X(const std::string& name) { return Find(name)->transform()->position().x; }
inline float Y(const std::string& name) { return Find(name)->transform()->position().y; }

}  // namespace mechanisms_test
