#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string full = status == 0 && demangled != nullptr ? demangled : type.name();
  std::free(demangled);  // NOLINT: allocated by the demangler
  // Strip namespaces outside any template argument list.
  int depth = 0;
  size_t cut = 0;
  for (size_t i = 0; i + 1 < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    if (full[i] == '>') --depth;
    if (depth == 0 && full[i] == ':' && full[i + 1] == ':') cut = i + 2;
  }
  return full.substr(cut);
}

TypeRegistry& TypeRegistry::Get() {
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::Insert(std::type_index type, std::string name) {
  auto info = std::make_unique<TypeInfo>();
  info->name = std::move(name);
  info->type = type;
  TypeInfo* raw = info.get();
  _byType[type] = std::move(info);
  auto [it, inserted] = _byName.emplace(raw->name, raw);
  if (!inserted) Debug::LogError("two registered types share the name \"{}\"", raw->name);
  _lookup.emplace(raw->name, it->second);
  return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = _lookup.find(name);
  return it != _lookup.end() ? it->second : nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = _byType.find(type);
  return it != _byType.end() ? it->second.get() : nullptr;
}

const TypeInfo* TypeRegistry::TypeOf(const Object& object) const {
  return Find(std::type_index(typeid(object)));
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
  std::vector<const TypeInfo*> out;
  for (const auto& [name, info] : _byName) out.push_back(info);
  return out;
}

const TypeInfo* TypeInfo::base() const {
  if (_base == nullptr && baseType) _base = TypeRegistry::Get().Find(baseType());
  return _base;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const FieldInfo*> out;
  if (const TypeInfo* b = base()) out = b->AllFields();
  for (const auto& f : fields) out.push_back(&f);
  return out;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  for (const TypeInfo* t = this; t != nullptr; t = t->base()) {
    for (const auto& f : t->fields) {
      if (f.name == fieldName) return &f;
    }
  }
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
  for (const TypeInfo* t = this; t != nullptr; t = t->base()) {
    for (const auto& m : t->methods) {
      if (m.name == methodName) return &m;
    }
  }
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t != nullptr; t = t->base()) {
    if (t == &other) return true;
  }
  return false;
}

}  // namespace engine
