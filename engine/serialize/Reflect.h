#pragma once
// One reflection mechanism for everything authored or saved. A type declares its fields and its
// callable methods once, by name:
//
//   static void Reflect(engine::TypeBuilder<Door>& t) {
//     t.Base<engine::Component>().Field("speed", &Door::speed).Method("Open", &Door::Open);
//   }
//   ENGINE_REGISTER_TYPE(Door)   // in the .cpp, at namespace scope
//
// The same declaration loads scene data, templates and tables and reads/writes saved records.
// Type names are the unqualified C++ class names ("Door"), as scene data names them.

#include <any>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class Component;
class GameObject;
class Transform;
class SceneBuilder;
struct TypeInfo;

// ---------------------------------------------------------------------------------------------
// Enumerations: numbers in data, with optional value names (authored data may use either).

template <class E>
struct EnumTable {
  std::vector<std::pair<E, const char*>> entries;
};

// Declares the value names of an enum, found by argument-dependent lookup:
//   ENGINE_ENUM_NAMES(Currency, {Currency::Life, "Life"}, {Currency::Coin, "Coin"})
#define ENGINE_ENUM_NAMES(E, ...)                             \
  inline const ::engine::EnumTable<E>& EngineEnumTable(E) {   \
    static const ::engine::EnumTable<E> table{{__VA_ARGS__}}; \
    return table;                                             \
  }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  EngineEnumTable(e);
};

// The value's name, or its number as text when the enum has no name for it.
template <class E>
std::string EnumName(E value) {
  if constexpr (NamedEnum<E>) {
    for (const auto& [v, n] : EngineEnumTable(E{}).entries) {
      if (v == value) return n;
    }
  }
  return std::to_string(static_cast<long long>(value));
}

template <class E>
std::optional<E> EnumParse(std::string_view name) {
  if constexpr (NamedEnum<E>) {
    for (const auto& [v, n] : EngineEnumTable(E{}).entries) {
      if (name == n) return v;
    }
  }
  return std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
  std::vector<E> out;
  if constexpr (NamedEnum<E>) {
    for (const auto& [v, n] : EngineEnumTable(E{}).entries) out.push_back(v);
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Contexts

// State of one read: where it reads from (for messages) and how collections are filled.
class ReadContext {
 public:
  explicit ReadContext(std::string origin_) : origin(std::move(origin_)) {}

  std::string origin;
  // Unknown members are logged in authored data; saved records ignore them silently.
  bool reportUnknownMembers = true;
  // Lists are appended to instead of replaced (records read into a freshly made object).
  bool appendCollections = false;
  // Set while building scene objects: resolves object ids and defers reference binding.
  SceneBuilder* builder = nullptr;

  // Logs "<origin>: <json path>: <message>".
  void Error(std::string_view message) const;
  std::string Path() const;
  const std::vector<std::string>& pathSegments() const { return _path; }
  int errorCount() const { return _errors; }

  class Scope {
   public:
    Scope(ReadContext& ctx, std::string segment) : _ctx(ctx) { _ctx._path.push_back(std::move(segment)); }
    ~Scope() { _ctx._path.pop_back(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadContext& _ctx;
  };

  // Puts back a path captured earlier (references are bound after the whole file is read).
  class PathOverride {
   public:
    PathOverride(ReadContext& ctx, std::vector<std::string> path) : _ctx(ctx), _saved(std::move(ctx._path)) {
      _ctx._path = std::move(path);
    }
    ~PathOverride() { _ctx._path = std::move(_saved); }
    PathOverride(const PathOverride&) = delete;
    PathOverride& operator=(const PathOverride&) = delete;

   private:
    ReadContext& _ctx;
    std::vector<std::string> _saved;
  };

 private:
  std::vector<std::string> _path;
  mutable int _errors = 0;
};

// State of one write. When cloning objects, `localIds` names the objects inside the cloned tree.
class WriteContext {
 public:
  const std::unordered_map<const Object*, std::string>* localIds = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Serializer<T>: Read fills `value` from JSON (leaving it unchanged and logging on a type
// mismatch); Write produces JSON.

template <class T, class Enable = void>
struct Serializer;
template <class T>
class TypeBuilder;

template <class T>
concept Reflected = requires(TypeBuilder<T>& b) {
  T::Reflect(b);
};

template <class T>
concept Serializable = requires(const Json& j, T& v, ReadContext& r, WriteContext& w) {
  Serializer<T>::Read(j, v, r);
  { Serializer<T>::Write(static_cast<const T&>(v), w) } -> std::convertible_to<Json>;
};

template <class T>
void ReadValue(const Json& j, T& value, ReadContext& ctx) {
  Serializer<T>::Read(j, value, ctx);
}
template <class T>
Json WriteValue(const T& value, WriteContext& ctx) {
  return Serializer<T>::Write(value, ctx);
}
template <class T>
Json WriteValue(const T& value) {
  WriteContext ctx;
  return Serializer<T>::Write(value, ctx);
}

// Reads one value that may be taken as missing: false (with the reason logged) when it could not be
// read, so a dictionary entry or an absent object is not replaced by a default.
template <class T>
bool ReadValueOrSkip(const Json& j, T& value, ReadContext& ctx) {
  int before = ctx.errorCount();
  Serializer<T>::Read(j, value, ctx);
  return ctx.errorCount() == before;
}

namespace detail {
template <class T>
std::any ToAny(T v) {
  if constexpr (std::is_pointer_v<T> &&
                std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
    return std::any(static_cast<Object*>(const_cast<std::remove_cv_t<std::remove_pointer_t<T>>*>(v)));
  } else {
    return std::any(std::move(v));
  }
}
// Converts a stored argument to the parameter type (numbers convert between int and float).
template <class P>
std::optional<P> FromAny(const std::any& a) {
  if (const P* p = std::any_cast<P>(&a)) return *p;
  if constexpr (std::is_arithmetic_v<P> || std::is_enum_v<P>) {
    if (const int* i = std::any_cast<int>(&a)) return static_cast<P>(*i);
    if (const float* f = std::any_cast<float>(&a)) return static_cast<P>(*f);
    if (const double* d = std::any_cast<double>(&a)) return static_cast<P>(*d);
    if (const bool* b = std::any_cast<bool>(&a)) return static_cast<P>(*b);
  }
  if constexpr (std::is_pointer_v<P>) {
    using Pointee = std::remove_cv_t<std::remove_pointer_t<P>>;
    if constexpr (std::is_base_of_v<Object, Pointee>) {
      // Events pass engine objects as Object*, so a handler may take any class of the hierarchy.
      if (Object* const* o = std::any_cast<Object*>(&a)) {
        if (*o == nullptr) return static_cast<P>(nullptr);
        if (auto* cast = dynamic_cast<P>(*o)) return cast;
        return std::nullopt;
      }
    }
    if (a.has_value() == false) return static_cast<P>(nullptr);
  }
  return std::nullopt;
}
// An event argument for persistent calls: numbers, enums and pointers as ToAny stores them; any
// other value by reference (the event's own argument, alive for the whole Invoke), so that packing
// a large argument neither copies it nor allocates.
template <class T>
std::any EventArgToAny(const std::decay_t<T>& v) {
  using D = std::decay_t<T>;
  if constexpr (std::is_scalar_v<D>) {
    return ToAny<D>(v);
  } else {
    return std::any(std::cref(v));
  }
}
// A method's argument read from a stored one: a class-type value is read in place (held by value or
// by reference in the std::any), anything else goes through FromAny.
template <class P>
class MethodArg {
  using D = std::decay_t<P>;

 public:
  // By pointer: a std::any parameter would let any MethodArg convert to std::any.
  explicit MethodArg(const std::any* a) {
    if constexpr (!std::is_scalar_v<D>) {
      if (const D* held = std::any_cast<D>(a)) {
        _in = held;
        return;
      }
      if (const auto* ref = std::any_cast<std::reference_wrapper<const D>>(a)) {
        _in = &ref->get();
        return;
      }
    }
    _value = FromAny<D>(*a);
  }
  bool ok() const { return _in != nullptr || _value.has_value(); }
  // A reference parameter gets the stored value itself; a value parameter a copy (or the converted
  // value, moved).
  decltype(auto) Pass() {
    if constexpr (std::is_reference_v<P>) {
      return static_cast<const D&>(_in != nullptr ? *_in : *_value);
    } else {
      return _in != nullptr ? D(*_in) : D(std::move(*_value));
    }
  }

 private:
  const D* _in = nullptr;
  std::optional<D> _value;
};
void LogBadArguments(std::string_view method);
}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : _info(info) {}

  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    _info.baseType = [] {
      TypeRegistry::Get().Of<B>();
      return std::type_index(typeid(B));
    };
    return *this;
  }

  template <class M>
  TypeBuilder& Field(std::string name, M T::*member) {
    static_assert(Serializable<M>, "field type has no Serializer");
    FieldInfo f;
    f.name = std::move(name);
    f.read = [member](void* obj, const Json& j, ReadContext& ctx) {
      Serializer<M>::Read(j, static_cast<T*>(obj)->*member, ctx);
    };
    f.write = [member](const void* obj, WriteContext& ctx) -> Json {
      return Serializer<M>::Write(static_cast<const T*>(obj)->*member, ctx);
    };
    _info.fields.push_back(std::move(f));
    return *this;
  }

  template <class R, class... P>
  TypeBuilder& Method(std::string name, R (T::*method)(P...)) {
    MethodInfo m;
    m.name = name;
    m.arity = sizeof...(P);
    m.invoke = [method, name](void* obj, std::span<const std::any> args) -> bool {
      return Call(static_cast<T*>(obj), method, args, name, std::index_sequence_for<P...>{});
    };
    if constexpr (sizeof...(P) == 1) {
      using P0 = std::decay_t<std::tuple_element_t<0, std::tuple<P...>>>;
      if constexpr (Serializable<P0> && std::is_default_constructible_v<P0>) {
        m.readArgument = [](const Json& j, ReadContext& ctx) -> std::optional<std::any> {
          P0 v{};
          int before = ctx.errorCount();
          Serializer<P0>::Read(j, v, ctx);
          if (ctx.errorCount() != before) return std::nullopt;
          return std::any(v);
        };
      }
    }
    _info.methods.push_back(std::move(m));
    return *this;
  }

  // Components with a lower order update first; equal orders update in creation order.
  TypeBuilder& ExecutionOrder(int order) {
    _info.executionOrder = order;
    return *this;
  }

 private:
  template <class R, class... P, size_t... I>
  static bool Call(T* obj, R (T::*method)(P...), std::span<const std::any> args, const std::string& name,
                   std::index_sequence<I...>) {
    if (args.size() < sizeof...(P)) {
      detail::LogBadArguments(name);
      return false;
    }
    std::tuple<detail::MethodArg<P>...> converted{detail::MethodArg<P>(&args[I])...};
    if (!(std::get<I>(converted).ok() && ...)) {
      detail::LogBadArguments(name);
      return false;
    }
    (obj->*method)(std::get<I>(converted).Pass()...);
    return true;
  }

  TypeInfo& _info;
};

template <class T>
const TypeInfo& TypeRegistry::Of() {
  if (const TypeInfo* found = Find(std::type_index(typeid(T)))) return *found;
  TypeInfo& info = Insert(std::type_index(typeid(T)), ShortTypeName(typeid(T)));
  if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T> && !std::is_abstract_v<T> &&
                std::is_default_constructible_v<T>) {
    info.createComponent = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  }
  if constexpr (!std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
    info.createRecord = []() -> void* { return new T(); };            // NOLINT: paired below
    info.destroyRecord = [](void* p) { delete static_cast<T*>(p); };  // NOLINT
  }
  if constexpr (Reflected<T>) {
    TypeBuilder<T> builder(info);
    T::Reflect(builder);
  }
  return info;
}

namespace detail {
template <class T>
struct Registrar {
  Registrar() { TypeRegistry::Get().Of<T>(); }
};
}  // namespace detail

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Registers a type by its unqualified name so data can name it. Place in the type's .cpp file.
#define ENGINE_REGISTER_TYPE(T) \
  static const ::engine::detail::Registrar<T> ENGINE_CONCAT(engine_registrar_, __COUNTER__){};

// ---------------------------------------------------------------------------------------------
// Reading and writing reflected records.

// Fills `object` (of type `info`) from a JSON object, member by member, in any order. Members named
// in `skipped` belong to the caller (a component entry's "type", say) and are passed over.
void ReadFields(const TypeInfo& info, void* object, const Json& j, ReadContext& ctx,
                std::span<const std::string_view> skipped = {});
// Writes every field, bases first, in declared order.
Json WriteFields(const TypeInfo& info, const void* object, WriteContext& ctx);

template <Reflected T>
struct Serializer<T> {
  static void Read(const Json& j, T& value, ReadContext& ctx) {
    ReadFields(TypeRegistry::Get().Of<T>(), &value, j, ctx);
  }
  static Json Write(const T& value, WriteContext& ctx) {
    return WriteFields(TypeRegistry::Get().Of<T>(), &value, ctx);
  }
};

// Reads a whole record from JSON text the way saved records are read: unknown members ignored,
// wrong-typed members logged and left at their defaults, lists filled in place.
template <Reflected T>
bool ReadRecord(const Json& j, T& value, std::string origin) {
  ReadContext ctx(std::move(origin));
  ctx.reportUnknownMembers = false;
  ctx.appendCollections = true;
  if (!j.is_object()) {
    ctx.Error("expected an object");
    return false;
  }
  Serializer<T>::Read(j, value, ctx);
  return true;
}
template <Reflected T>
Json WriteRecord(const T& value) {
  WriteContext ctx;
  return Serializer<T>::Write(value, ctx);
}

// ---------------------------------------------------------------------------------------------
// Scalars and standard containers.

template <>
struct Serializer<bool> {
  static void Read(const Json& j, bool& v, ReadContext& ctx);
  static Json Write(bool v, WriteContext&) { return Json(v); }
};

namespace detail {

// The JSON number as a T when it lies within T's range (a fraction is cut toward zero); nothing for
// any other value, so a number out of range never wraps or converts with undefined behaviour.
template <class T>
requires std::is_integral_v<T> std::optional<T> IntegerIn(const Json& j) {
  using Limits = std::numeric_limits<T>;
  if (j.is_number_unsigned()) {
    const auto u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(Limits::max())) return std::nullopt;
    return static_cast<T>(u);
  }
  if (j.is_number_integer()) {
    const auto s = j.get<int64_t>();
    if (!std::in_range<T>(s)) return std::nullopt;
    return static_cast<T>(s);
  }
  if (j.is_number_float()) {
    const double d = std::trunc(j.get<double>());
    // 2^digits is the first whole number above T's maximum; the minimum (0 or -2^digits) is exact.
    const double above = std::ldexp(1.0, Limits::digits);
    if (!(d >= static_cast<double>(Limits::min()) && d < above)) return std::nullopt;  // NaN too
    return static_cast<T>(d);
  }
  return std::nullopt;
}

// The JSON number as a float when it lies within a float's range; nothing for any other value.
std::optional<float> FloatIn(const Json& j);

}  // namespace detail

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Serializer<T> {
  static void Read(const Json& j, T& v, ReadContext& ctx) {
    if (!j.is_number()) {
      ctx.Error("expected an integer");
    } else if (auto value = detail::IntegerIn<T>(j)) {
      v = *value;
    } else {
      ctx.Error("integer " + JsonExcerpt(j) + " is out of range");
    }
  }
  static Json Write(T v, WriteContext&) { return Json(v); }
};

template <>
struct Serializer<float> {
  static void Read(const Json& j, float& v, ReadContext& ctx);
  static Json Write(float v, WriteContext&) { return FloatToJson(v); }
};

template <>
struct Serializer<double> {
  static void Read(const Json& j, double& v, ReadContext& ctx);
  static Json Write(double v, WriteContext&) { return Json(v); }
};

template <>
struct Serializer<std::string> {
  static void Read(const Json& j, std::string& v, ReadContext& ctx);
  static Json Write(const std::string& v, WriteContext&) { return Json(v); }
};

template <class E>
requires std::is_enum_v<E>
struct Serializer<E> {
  static void Read(const Json& j, E& v, ReadContext& ctx) {
    if (j.is_number()) {
      if (auto value = detail::IntegerIn<std::underlying_type_t<E>>(j)) {
        v = static_cast<E>(*value);
      } else {
        ctx.Error("enum number " + JsonExcerpt(j) + " is out of range");
      }
    } else if (j.is_string()) {
      if (auto parsed = EnumParse<E>(j.get<std::string>())) {
        v = *parsed;
      } else {
        ctx.Error("unknown enum value \"" + j.get<std::string>() + "\"");
      }
    } else {
      ctx.Error("expected an enum number or name");
    }
  }
  static Json Write(E v, WriteContext&) { return Json(static_cast<long long>(v)); }
};

template <>
struct Serializer<Vector2> {
  static void Read(const Json& j, Vector2& v, ReadContext& ctx);
  static Json Write(const Vector2& v, WriteContext&);
};
template <>
struct Serializer<Vector3> {
  static void Read(const Json& j, Vector3& v, ReadContext& ctx);
  static Json Write(const Vector3& v, WriteContext&);
};
template <>
struct Serializer<Color> {
  static void Read(const Json& j, Color& v, ReadContext& ctx);
  static Json Write(const Color& v, WriteContext&);
};
template <>
struct Serializer<Rect> {
  static void Read(const Json& j, Rect& v, ReadContext& ctx);
  static Json Write(const Rect& v, WriteContext&);
};

template <>
struct Serializer<Json> {
  static void Read(const Json& j, Json& v, ReadContext&) { v = j; }
  static Json Write(const Json& v, WriteContext&) { return v; }
};

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
}  // namespace detail

// Whether JSON of this kind is what T is read from, for containers and records whose reading can
// fail inside a value of the right kind.
template <class T>
bool JsonKindFits(const Json& j) {
  if constexpr (Reflected<T>) {
    return j.is_object();
  } else if constexpr (detail::IsVector<T>::value) {
    return j.is_array();
  } else {
    return false;
  }
}

template <class T>
struct Serializer<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& v, ReadContext& ctx) {
    if (j.is_null()) {
      if (!ctx.appendCollections) v.clear();
      return;
    }
    if (!j.is_array()) {
      ctx.Error("expected an array");
      return;
    }
    if (!ctx.appendCollections) v.clear();
    // Read in place, into storage that does not move while the file loads: references inside the
    // elements are bound to their addresses once the whole file has been read.
    v.reserve(v.size() + j.size());
    size_t index = 0;
    for (const Json& item : j) {
      ReadContext::Scope scope(ctx, std::to_string(index++));
      if constexpr (std::is_same_v<T, bool>) {
        bool element = false;  // vector<bool> has no element addresses
        ReadValue(item, element, ctx);
        v.push_back(element);
      } else {
        ReadValue(item, v.emplace_back(), ctx);
      }
    }
  }
  static Json Write(const std::vector<T>& v, WriteContext& ctx) {
    Json out = Json::array();
    for (const T& item : v) out.push_back(WriteValue(item, ctx));
    return out;
  }
};

// A list that may be absent (written as null), distinct from an empty list.
template <class T>
struct Serializer<std::optional<T>> {
  static void Read(const Json& j, std::optional<T>& v, ReadContext& ctx) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    if (v) {
      ReadValue(j, *v, ctx);
      return;
    }
    // A value of the wrong kind reads as missing; one of the right kind with a bad part inside keeps
    // the parts that could be read.
    T fresh{};
    if (ReadValueOrSkip(j, fresh, ctx) || JsonKindFits<T>(j)) v = std::move(fresh);
  }
  static Json Write(const std::optional<T>& v, WriteContext& ctx) {
    return v ? WriteValue(*v, ctx) : Json(nullptr);
  }
};

// An owned nested record that may be absent (null).
template <class T>
struct Serializer<std::unique_ptr<T>> {
  static void Read(const Json& j, std::unique_ptr<T>& v, ReadContext& ctx) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    if (v) {
      ReadValue(j, *v, ctx);
      return;
    }
    auto fresh = std::make_unique<T>();
    if (ReadValueOrSkip(j, *fresh, ctx) || JsonKindFits<T>(j)) v = std::move(fresh);
  }
  static Json Write(const std::unique_ptr<T>& v, WriteContext& ctx) {
    return v ? WriteValue(*v, ctx) : Json(nullptr);
  }
};

template <class K>
struct MapKey;
template <>
struct MapKey<std::string> {
  static std::optional<std::string> Parse(const std::string& s) { return s; }
  static std::string Text(const std::string& k) { return k; }
};
template <class E>
requires std::is_enum_v<E>
struct MapKey<E> {
  // Enum keys are written by value name, and read by name or by number.
  static std::optional<E> Parse(const std::string& s) {
    if (auto e = EnumParse<E>(s)) return e;
    char* end = nullptr;
    long long n = std::strtoll(s.c_str(), &end, 10);
    if (end != s.c_str() && *end == '\0') return static_cast<E>(n);
    return std::nullopt;
  }
  static std::string Text(E k) { return EnumName(k); }
};
template <class I>
requires(std::is_integral_v<I>) struct MapKey<I> {
  static std::optional<I> Parse(const std::string& s) {
    char* end = nullptr;
    long long n = std::strtoll(s.c_str(), &end, 10);
    if (end != s.c_str() && *end == '\0') return static_cast<I>(n);
    return std::nullopt;
  }
  static std::string Text(I k) { return std::to_string(k); }
};

// Dictionaries are JSON objects; reading sets entries key by key into what is already there.
template <class Map, class K, class V>
struct DictionarySerializer {
  static void Read(const Json& j, Map& v, ReadContext& ctx) {
    if (j.is_null()) return;
    if (!j.is_object()) {
      ctx.Error("expected an object (dictionary)");
      return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
      ReadContext::Scope scope(ctx, it.key());
      auto key = MapKey<K>::Parse(it.key());
      if (!key) {
        ctx.Error("unknown key");
        continue;
      }
      V element{};
      // An entry of the wrong kind reads as missing.
      if (!ReadValueOrSkip(it.value(), element, ctx) && !JsonKindFits<V>(it.value())) continue;
      v[*key] = std::move(element);
    }
  }
  static Json Write(const Map& v, WriteContext& ctx) {
    Json out = Json::object();
    for (const auto& [k, val] : v) out[MapKey<K>::Text(k)] = WriteValue(val, ctx);
    return out;
  }
};

template <class K, class V, class C, class A>
struct Serializer<std::map<K, V, C, A>> : DictionarySerializer<std::map<K, V, C, A>, K, V> {};

// Insertion-ordered dictionary for records whose stored key order matters.
template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  V& operator[](const K& key) {
    for (auto& e : _entries) {
      if (e.first == key) return e.second;
    }
    _entries.emplace_back(key, V{});
    return _entries.back().second;
  }
  V* Find(const K& key) {
    for (auto& e : _entries) {
      if (e.first == key) return &e.second;
    }
    return nullptr;
  }
  const V* Find(const K& key) const {
    for (const auto& e : _entries) {
      if (e.first == key) return &e.second;
    }
    return nullptr;
  }
  bool Contains(const K& key) const { return Find(key) != nullptr; }
  bool Remove(const K& key) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
      if (it->first == key) {
        _entries.erase(it);
        return true;
      }
    }
    return false;
  }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  void clear() { _entries.clear(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::vector<value_type> _entries;
};

template <class K, class V>
struct Serializer<OrderedMap<K, V>> : DictionarySerializer<OrderedMap<K, V>, K, V> {};

}  // namespace engine
