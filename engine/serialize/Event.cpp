/*
 * Loads the calls that scene data attaches to an event and later runs them by name. Reading checks
 * component and method against the type registry and converts a static argument up front, while
 * Invoke looks both up again on the live target each time it runs.
 */
#include "engine/serialize/Event.h"

#include "engine/core/Debug.h"

namespace engine {

bool PersistentCall::Invoke(std::span<const std::any> eventArgs) {
  GameObject* go = target.get();
  if (go == nullptr) return false;
  Component* c = go->GetComponentByTypeName(component);
  if (c == nullptr) {
    Debug::LogWarning("{}: event target \"{}\" has no {}", origin, go->name, component);
    return false;
  }
  const MethodInfo* m = c->GetTypeInfo()->FindMethod(method);
  if (m == nullptr) {
    Debug::LogWarning("{}: {} has no method \"{}\"", origin, component, method);
    return false;
  }
  if (hasArgument) return m->invoke(c, std::span<const std::any>(&argument, 1));
  // Surplus event arguments are cut off: with three arguments and an arity of 1, only the first is
  // passed.
  return m->invoke(c, eventArgs.subspan(0, std::min(eventArgs.size(), static_cast<size_t>(m->arity))));
}

namespace detail {

void ReadPersistentCalls(const Json& j, std::vector<PersistentCall>& calls, ReadContext& ctx) {
  calls.clear();
  if (j.is_null()) return;
  if (!j.is_array()) {
    ctx.Error("expected a list of calls");
    return;
  }
  // Sized up front, so a rejected entry keeps its slot without a bound target and calls[i] still
  // matches item i of the data.
  calls.resize(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Scope s(ctx, std::to_string(i));
    const Json& e = j[i];
    PersistentCall& call = calls[i];
    call.origin = ctx.origin;
    if (!e.is_object() || !e.contains("target") || !e.contains("component") || !e.contains("method")) {
      ctx.Error("a call needs \"target\", \"component\" and \"method\"");
      continue;
    }
    call.component = e["component"].is_string() ? e["component"].get<std::string>() : "";
    call.method = e["method"].is_string() ? e["method"].get<std::string>() : "";
    const TypeInfo* type = TypeRegistry::Get().Find(call.component);
    const MethodInfo* m = type != nullptr ? type->FindMethod(call.method) : nullptr;
    if (m == nullptr) {
      ctx.Error("no method \"" + call.method + "\" on \"" + call.component + "\"");
      continue;
    }
    if (e.contains("arg")) {
      if (!m->readArgument) {
        ctx.Error("method \"" + call.method + "\" takes no argument that data can give");
        continue;
      }
      ReadContext::Scope sa(ctx, "arg");
      auto arg = m->readArgument(e["arg"], ctx);
      if (!arg) continue;
      call.hasArgument = true;
      call.argument = *arg;
      // The raw JSON is kept beside the converted value because the event's serializer writes it
      // back out.
      call.rawArgument = e["arg"];
    }
    // The target is bound once every object of the file exists.
    const Json& target = e["target"];
    Serializer<Ref<GameObject>>::Read(target, call.target, ctx);
  }
}

}  // namespace detail

}  // namespace engine
