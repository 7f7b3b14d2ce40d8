#include "engine/core/Object.h"

namespace engine {
namespace {
uint64_t g_nextInstanceId = 1;
}

Object::Object() : _instanceId(g_nextInstanceId++), _token(std::make_shared<detail::LifeToken>()) {
  _token->object = this;
}

Object::~Object() { _token->object = nullptr; }

}  // namespace engine
