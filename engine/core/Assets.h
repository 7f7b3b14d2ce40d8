#pragma once
// Where authored data lives, and the cache of loaded assets.
// The assets folder is taken from PLATFORMER_ASSETS, else ./assets, else the source tree's.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Object.h"

namespace engine {

// Base of every shared data asset (clips, sprites, skeletons, templates, tables).
class Asset : public Object {
 public:
  std::string assetName;
};

class Assets final {
 public:
  static const std::string& Root();
  static void SetRoot(std::string root);
  // Changes (never to 0) whenever SetRoot is called: what a cache of paths made from Root() keys on.
  static uint64_t RootStamp() { return _rootStamp; }
  // Root + "/" + relative.
  static std::string Path(const std::string& relative);
  // Never throws: a path the file system refuses (a part too long, say) does not exist.
  static bool Exists(const std::string& relative);
  // Names taken from data or the command line (scenes, templates) name a file directly inside their
  // assets folder: not empty, no folder separators, no "..".
  static bool IsPlainName(std::string_view name);

  // The cached asset of type T named `name`, loading it with T::LoadAsset(name) on first use.
  // T::LoadAsset returns a usable default (and logs) for a missing or malformed file.
  template <class T>
  static std::shared_ptr<T> Get(const std::string& name) {
    auto key = std::make_pair(std::type_index(typeid(T)), name);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<T>(it->second);
    std::shared_ptr<T> loaded = T::LoadAsset(name);
    if (loaded) {
      loaded->assetName = name;
      cache[key] = loaded;
    }
    return loaded;
  }
  // Puts an asset made in code into the cache (tests, generated assets).
  template <class T>
  static void Put(const std::string& name, std::shared_ptr<T> asset) {
    asset->assetName = name;
    Cache()[std::make_pair(std::type_index(typeid(T)), name)] = std::move(asset);
  }
  // Every cached asset of type T, in name order.
  template <class T>
  static std::vector<std::shared_ptr<T>> Loaded() {
    std::vector<std::shared_ptr<T>> out;
    for (auto& [key, a] : Cache()) {
      if (key.first == std::type_index(typeid(T))) out.push_back(std::static_pointer_cast<T>(a));
    }
    return out;
  }
  // Calls `visit(T&)` on every cached asset of type T, in name order, until it returns true; says
  // whether one did. Builds no list.
  template <class T, class Visit>
  static bool AnyLoaded(Visit&& visit) {
    auto& cache = Cache();
    const std::type_index type(typeid(T));
    for (auto it = cache.lower_bound({type, std::string()}); it != cache.end() && it->first.first == type;
         ++it) {
      if (it->second && visit(static_cast<T&>(*it->second))) return true;
    }
    return false;
  }
  static void ClearCache();

 private:
  static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>>& Cache();
  static inline uint64_t _rootStamp = 1;
};

}  // namespace engine
