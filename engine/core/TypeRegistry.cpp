/*
 * Derives short class names from C++ type information and keeps the records of registered types,
 * reachable by name or by type. Insert files a record; the Find overloads return nullptr for what
 * was not registered. Each TypeInfo reaches its base through the registry, and field, method and
 * IsA queries follow that chain upwards.
 */
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"

namespace engine {

namespace {

// The last name of a class named by plain names only ("N4game4CoinE", "4Coin"), read straight from
// its mangled form; nothing for any other form (templates, std, qualifiers), which the demangler reads.
std::optional<std::string_view> PlainClassName(std::string_view mangled) {
  if (!mangled.empty() && mangled.front() == '*') mangled.remove_prefix(1);  // internal linkage
  const bool nested = !mangled.empty() && mangled.front() == 'N';
  if (nested) mangled.remove_prefix(1);
  std::string_view last;
  // Each name is a decimal length followed by its characters: "N4game4CoinE" passes "game", then
  // "Coin", and leaves "E".
  while (!mangled.empty() && mangled.front() >= '1' && mangled.front() <= '9') {
    size_t length = 0;
    size_t digits = 0;
    while (digits < mangled.size() && mangled[digits] >= '0' && mangled[digits] <= '9') {
      length = length * 10 + static_cast<size_t>(mangled[digits] - '0');
      ++digits;
    }
    // A length that runs past the end is not a plain name, and taking it would cut the name short.
    if (length == 0 || mangled.size() - digits < length) return std::nullopt;
    last = mangled.substr(digits, length);
    mangled.remove_prefix(digits + length);
    if (!nested) break;
  }
  // Anything left over means another form: "3FooIiE" stops after "Foo" with "IiE" remaining, so
  // the demangler gets it.
  if (last.empty() || mangled != (nested ? "E" : "")) return std::nullopt;
  return last;
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
  if (std::optional<std::string_view> plain = PlainClassName(type.name())) return std::string(*plain);
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  // When demangling fails the mangled name stands in, so the result is never empty for want of a
  // demangler.
  std::string full = status == 0 && demangled != nullptr ? demangled : type.name();
  std::free(demangled);  // NOLINT: allocated by the demangler
  // Strip namespaces outside any template argument list.
  int depth = 0;
  size_t cut = 0;
  for (size_t i = 0; i + 1 < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    if (full[i] == '>') --depth;
    // Only separators at depth 0 move the cut: "game::List<game::Coin>" becomes
    // "List<game::Coin>".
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
  // emplace keeps the entry already there, so on a name clash the first type keeps the name and
  // the later one is found by type only.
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
  // Matches the exact type: an object of an unregistered class gives nullptr, even if its base is
  // registered.
  return Find(std::type_index(typeid(object)));
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
  std::vector<const TypeInfo*> out;
  // Walks the name index, so a type that lost a name clash is not listed.
  for (const auto& [name, info] : _byName) out.push_back(info);
  return out;
}

const TypeInfo* TypeInfo::base() const {
  // Looked up on demand and kept once found. A miss is not remembered, so a base registered after
  // its derived type is picked up by a later call.
  if (_base == nullptr && baseType) _base = TypeRegistry::Get().Find(baseType());
  return _base;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const FieldInfo*> out;
  // Base fields come first, from the topmost ancestor down; a name declared at two levels appears
  // twice.
  if (const TypeInfo* b = base()) out = b->AllFields();
  for (const auto& f : fields) out.push_back(&f);
  return out;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  // Starts at the most derived type, so its field hides a base field of the same name.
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
    // Compares records by address, and a type counts as being itself.
    if (t == &other) return true;
  }
  return false;
}

}  // namespace engine
