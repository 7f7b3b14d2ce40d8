#pragma once
// An authored text id, unique per placed object across all levels: a star uses it as the key of its
// stored pick-up record, so changing an id forgets that star's record.

#include <string>

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"

namespace game {

class UniqueID final : public engine::Component {
 public:
  std::string ID;

  static void Reflect(engine::TypeBuilder<UniqueID>& t);
};

}  // namespace game
