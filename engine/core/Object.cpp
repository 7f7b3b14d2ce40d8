/*
 * Hands out instance ids and type slots from two counters, and ties each life token to its
 * object's lifetime.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
uint64_t g_nextInstanceId = 1;
int g_nextTypeSlot = 0;
}  // namespace

int detail::NextTypeSlot() { return g_nextTypeSlot++; }

Object::Object() : _instanceId(g_nextInstanceId++), _token(std::make_shared<detail::LifeToken>()) {
  _token->object = this;
}

Object::~Object() { _token->object = nullptr; }

}  // namespace engine
