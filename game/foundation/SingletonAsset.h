#pragma once
// Base of a data asset of which exactly one is expected to be loaded. Instance() finds the first
// loaded asset of the type on first use and caches it; an absent result is retried on the next use.

#include <memory>

#include "engine/core/Assets.h"

namespace game {

template <class T>
class SingletonAsset : public engine::Asset {
 public:
  static std::shared_ptr<T> Instance() {
    std::shared_ptr<T> cached = Cache().lock();
    if (cached) return cached;
    auto loaded = engine::Assets::Loaded<T>();
    if (loaded.empty()) return nullptr;
    Cache() = loaded.front();
    return loaded.front();
  }

 private:
  static std::weak_ptr<T>& Cache() {
    static std::weak_ptr<T> cache;
    return cache;
  }
};

}  // namespace game
