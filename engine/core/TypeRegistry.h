#pragma once
// The registry of reflected types: names, factories, execution order, fields and callable methods.
// Core finds a component's type and calls methods by name through it; serialize fills it (each type's
// Reflect declaration, see engine/serialize/Reflect.h) and reads and writes fields through it.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

class Component;
class Object;
class ReadContext;
class WriteContext;

struct FieldInfo {
  std::string name;
  std::function<void(void* object, const Json& value, ReadContext& ctx)> read;
  std::function<Json(const void* object, WriteContext& ctx)> write;
};

struct MethodInfo {
  std::string name;
  int arity = 0;
  // Calls the method with converted arguments; false (and a log line) when they do not fit.
  std::function<bool(void* object, std::span<const std::any> args)> invoke;
  // Reads a static argument for parameter 0 from data (arity 1 only).
  std::function<std::optional<std::any>(const Json& value, ReadContext& ctx)> readArgument;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::type_index()> baseType;  // resolved lazily: registration order is free
  std::vector<FieldInfo> fields;              // own fields, in declared order
  std::vector<MethodInfo> methods;
  std::function<std::unique_ptr<Component>()> createComponent;  // set for concrete components
  std::function<void*()> createRecord;                          // set for default-constructible records
  std::function<void(void*)> destroyRecord;
  int executionOrder = 0;

  // The base's registered type; found once, as types are never unregistered.
  const TypeInfo* base() const;
  // Fields of the bases first, then own fields.
  std::vector<const FieldInfo*> AllFields() const;
  const FieldInfo* FindField(std::string_view fieldName) const;
  const MethodInfo* FindMethod(std::string_view methodName) const;
  bool IsA(const TypeInfo& other) const;

 private:
  mutable const TypeInfo* _base = nullptr;
};

class TypeRegistry final {
 public:
  static TypeRegistry& Get();

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  template <class T>
  const TypeInfo& Of();
  // The registered type of a live object (its most derived registered class), or nullptr.
  const TypeInfo* TypeOf(const Object& object) const;
  std::vector<const TypeInfo*> All() const;

  TypeInfo& Insert(std::type_index type, std::string name);

 private:
  // Hashes a name given as any string form, so a lookup by std::string_view builds no string.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> _byType;
  std::map<std::string, TypeInfo*, std::less<>> _byName;  // in name order, for All()
  std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> _lookup;
};

// Unqualified class name of a type ("game::Coin" -> "Coin").
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
