#pragma once
// The scene changes the level asks for (back to the menu, next level, replay), as the level sees them.
// The loading overlay that performs them lives in the front end, above the level; it registers itself
// here while it exists. Current() is absent when no overlay is running (a level scene started
// directly), and the level then loads the scene at once.

#include <string>

namespace game {

class SceneChanger {
 public:
  virtual ~SceneChanger();

  static SceneChanger* Current() { return _current; }

  virtual void LoadMenuScene(float overrideLoadDuration) = 0;
  virtual void LoadLevel(const std::string& levelName, float overrideLoadDuration) = 0;

 protected:
  // The newest overlay wins; an overlay that goes away unregisters only itself.
  void Register() { _current = this; }
  void Unregister() {
    if (_current == this) _current = nullptr;
  }

 private:
  static inline SceneChanger* _current = nullptr;
};

}  // namespace game
