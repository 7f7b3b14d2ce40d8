#pragma once
// The level's popups as the level controller sees them. The popups themselves live in the front end,
// which sits above the level; the scene's facade registers itself here while it exists, so the
// controller reaches it without depending on it. Current() is absent when the scene has no facade.

#include <functional>
#include <string>

#include "game/data/Currency.h"

namespace game {

class InGamePopups {
 public:
  using Callback = std::function<void()>;

  virtual ~InGamePopups();

  static InGamePopups* Current() { return _current; }

  virtual void ShowSetting(Callback home, Callback resume, Callback replay) = 0;
  virtual void ShowRevive(const std::string& level, bool bonusTime, bool canRevive, Callback home,
                          Callback revive, Callback replay) = 0;
  virtual void ShowWin(Callback home, Callback next, Callback replay, Callback doubleReward,
                       bool canNextLevel) = 0;
  // The buy popup for a booster that ran out during play: onBuy after a purchase, onClose when it is
  // closed without one.
  virtual void ShowBuyBoost(Currency type, Callback onBuy, Callback onClose) = 0;

 protected:
  // The newest facade wins; a facade that goes away unregisters only itself.
  void Register() { _current = this; }
  void Unregister() {
    if (_current == this) _current = nullptr;
  }

 private:
  static inline InGamePopups* _current = nullptr;
};

}  // namespace game
