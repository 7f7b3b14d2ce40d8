/*
 * Keeps the by-name catalogues of actions and decisions. Registrars fill the factory maps; Create
 * builds a fresh object on each call, while Shared builds one on first use and returns that same
 * object afterwards. Both give null for an unknown name.
 */
#include "game/enemies/brain/AIAction.h"

#include "game/enemies/brain/AIDecision.h"

namespace game {

namespace {
template <class T>
std::shared_ptr<T> MakeFrom(std::map<std::string, typename T::Factory, std::less<>>& factories,
                            const std::string& typeName) {
  auto it = factories.find(typeName);
  if (it == factories.end()) return nullptr;
  std::shared_ptr<T> made = it->second();
  made->assetName = typeName;
  return made;
}

template <class T>
std::shared_ptr<T> SharedOf(std::map<std::string, std::shared_ptr<T>, std::less<>>& cache,
                            std::map<std::string, typename T::Factory, std::less<>>& factories,
                            const std::string& typeName) {
  if (auto it = cache.find(typeName); it != cache.end()) return it->second;
  std::shared_ptr<T> made = MakeFrom<T>(factories, typeName);
  // Only a successful build is stored, so a name that is unknown now can still be found once its
  // type has registered. A field changed on the stored object changes for all its users.
  if (made) cache[typeName] = made;
  return made;
}

std::map<std::string, std::shared_ptr<AIAction>, std::less<>>& SharedActions() {
  static std::map<std::string, std::shared_ptr<AIAction>, std::less<>> cache;
  return cache;
}
std::map<std::string, std::shared_ptr<AIDecision>, std::less<>>& SharedDecisions() {
  static std::map<std::string, std::shared_ptr<AIDecision>, std::less<>> cache;
  return cache;
}
}  // namespace

std::map<std::string, AIAction::Factory, std::less<>>& AIAction::Factories() {
  // Built on the first call, because registrars in other source files run during static
  // initialisation in no fixed order and may need the map early.
  static std::map<std::string, Factory, std::less<>> factories;
  return factories;
}

std::shared_ptr<AIAction> AIAction::Create(const std::string& typeName) {
  return MakeFrom<AIAction>(Factories(), typeName);
}

std::shared_ptr<AIAction> AIAction::Shared(const std::string& typeName) {
  return SharedOf<AIAction>(SharedActions(), Factories(), typeName);
}

std::map<std::string, AIDecision::Factory, std::less<>>& AIDecision::Factories() {
  static std::map<std::string, Factory, std::less<>> factories;
  return factories;
}

std::shared_ptr<AIDecision> AIDecision::Create(const std::string& typeName) {
  return MakeFrom<AIDecision>(Factories(), typeName);
}

std::shared_ptr<AIDecision> AIDecision::Shared(const std::string& typeName) {
  return SharedOf<AIDecision>(SharedDecisions(), Factories(), typeName);
}

}  // namespace game
