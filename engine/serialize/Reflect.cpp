/*
 * Holds the non-template half of JSON reflection: error reporting with a path, the field loops for
 * reflected records, and the scalar and vector serializers. Reading walks the JSON members, looks
 * each up in the TypeInfo and calls its stored reader, which leads back to a Serializer here or in
 * the header. Failures are logged and counted on the shared ReadContext instead of thrown, so one
 * bad value leaves its target as it was and the rest still loads.
 */
#include "engine/serialize/Reflect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// Contexts

std::string ReadContext::Path() const {
  // Segments are the keys and list indexes of the open Scopes, so the third element's speed in a
  // list "doors" gives "$.doors.2.speed".
  std::string out = "$";
  for (const auto& segment : _path) {
    out += '.';
    out += segment;
  }
  return out;
}

void ReadContext::Error(std::string_view message) const {
  // ReadValueOrSkip compares this count before and after a read to detect failure, so a mismatch
  // that skips Error would pass as success.
  ++_errors;
  Debug::LogWarning("{}: {}: {}", origin, Path(), message);
}

namespace detail {
void LogBadArguments(std::string_view method) {
  Debug::LogWarning("method \"{}\" called with arguments of the wrong kind; call skipped", method);
}
}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Records

void ReadFields(const TypeInfo& info, void* object, const Json& j, ReadContext& ctx,
                std::span<const std::string_view> skipped) {
  // Null counts as nothing to read: the object keeps its values and no error is counted.
  if (j.is_null()) return;
  if (!j.is_object()) {
    ctx.Error("expected an object of type " + info.name);
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (std::find(skipped.begin(), skipped.end(), it.key()) != skipped.end()) continue;
    const FieldInfo* field = info.FindField(it.key());
    if (field == nullptr) {
      if (ctx.reportUnknownMembers) {
        // The scope is opened before logging so that the path ends in the unknown key itself.
        ReadContext::Scope scope(ctx, it.key());
        ctx.Error("unknown field of " + info.name);
      }
      continue;
    }
    ReadContext::Scope scope(ctx, it.key());
    field->read(object, it.value(), ctx);
  }
}

Json WriteFields(const TypeInfo& info, const void* object, WriteContext& ctx) {
  Json out = Json::object();
  for (const FieldInfo* f : info.AllFields()) out[f->name] = f->write(object, ctx);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Scalars

void Serializer<bool>::Read(const Json& j, bool& v, ReadContext& ctx) {
  if (j.is_boolean()) {
    v = j.get<bool>();
  } else if (j.is_number_integer()) {
    // Whole numbers pass as flags, 0 being false; 1.0 is stored as a float and falls through to
    // the error.
    v = j.get<long long>() != 0;
  } else {
    ctx.Error("expected true or false");
  }
}

namespace detail {

std::optional<float> FloatIn(const Json& j) {
  if (!j.is_number()) return std::nullopt;
  const double d = j.get<double>();
  // The range is tested before the cast because converting an out-of-range double, such as 1e39,
  // to float is undefined. The negated form also rejects NaN, for which every comparison is false.
  if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
  return static_cast<float>(d);
}

}  // namespace detail

void Serializer<float>::Read(const Json& j, float& v, ReadContext& ctx) {
  if (!j.is_number()) {
    ctx.Error("expected a number");
  } else if (auto value = detail::FloatIn(j)) {
    v = *value;
  } else {
    ctx.Error("number " + JsonExcerpt(j) + " is out of the range of a float");
  }
}

void Serializer<double>::Read(const Json& j, double& v, ReadContext& ctx) {
  if (j.is_number()) {
    v = j.get<double>();
  } else {
    ctx.Error("expected a number");
  }
}

void Serializer<std::string>::Read(const Json& j, std::string& v, ReadContext& ctx) {
  if (j.is_string()) {
    v = j.get<std::string>();
  } else if (j.is_null()) {
    // Null empties the string without an error, while the number readers above reject it.
    v.clear();
  } else {
    ctx.Error("expected a string");
  }
}

namespace {
// Vectors read from [x, y(, z)] or {"x":..,"y":..(,"z":..)}.
bool ReadFloats(const Json& j, std::initializer_list<const char*> names, float* out, size_t minCount,
                ReadContext& ctx) {
  if (j.is_array()) {
    if (j.size() < minCount) {
      ctx.Error("too few numbers");
      return false;
    }
    size_t i = 0;
    for (const char* n : names) {
      (void)n;
      // Elements between minCount and the number of names are optional and keep the caller's seed;
      // surplus elements are ignored.
      if (i < j.size()) {
        auto value = detail::FloatIn(j[i]);
        if (!value) {
          ctx.Error("expected numbers within the range of a float");
          // Earlier slots of out may already be overwritten here, so callers pass a local copy and
          // assign it only on true.
          return false;
        }
        out[i] = *value;
      }
      ++i;
    }
    return true;
  }
  if (j.is_object()) {
    size_t i = 0;
    for (const char* n : names) {
      if (j.contains(n)) {
        if (auto value = detail::FloatIn(j[n])) {
          out[i] = *value;
        } else {
          // Unlike the array form, a bad member is logged and skipped while the others still
          // apply.
          ctx.Error(std::string("expected a number within the range of a float for ") + n);
        }
      }
      ++i;
    }
    return true;
  }
  ctx.Error("expected an array or object of numbers");
  return false;
}
}  // namespace

void Serializer<Vector2>::Read(const Json& j, Vector2& v, ReadContext& ctx) {
  float f[2] = {v.x, v.y};
  if (ReadFloats(j, {"x", "y"}, f, 2, ctx)) v = {f[0], f[1]};
}
Json Serializer<Vector2>::Write(const Vector2& v, WriteContext&) {
  Json o = Json::object();
  o["x"] = FloatToJson(v.x);
  o["y"] = FloatToJson(v.y);
  return o;
}

void Serializer<Vector3>::Read(const Json& j, Vector3& v, ReadContext& ctx) {
  // z is seeded with 0, not v.z: reading [1, 2] or {"x":1,"y":2} over (4, 5, 6) gives (1, 2, 0).
  float f[3] = {v.x, v.y, 0};
  if (ReadFloats(j, {"x", "y", "z"}, f, 2, ctx)) v = {f[0], f[1], f[2]};
}
Json Serializer<Vector3>::Write(const Vector3& v, WriteContext&) {
  Json o = Json::object();
  o["x"] = FloatToJson(v.x);
  o["y"] = FloatToJson(v.y);
  o["z"] = FloatToJson(v.z);
  return o;
}

void Serializer<Color>::Read(const Json& j, Color& v, ReadContext& ctx) {
  if (j.is_string()) {
    v = Color::FromHex(j.get<std::string>().c_str());
    return;
  }
  // Alpha starts at 1, so a colour given without "a" becomes opaque whatever v.a held.
  float f[4] = {v.r, v.g, v.b, 1};
  if (ReadFloats(j, {"r", "g", "b", "a"}, f, 3, ctx)) v = {f[0], f[1], f[2], f[3]};
}
Json Serializer<Color>::Write(const Color& v, WriteContext&) {
  Json o = Json::object();
  o["r"] = FloatToJson(v.r);
  o["g"] = FloatToJson(v.g);
  o["b"] = FloatToJson(v.b);
  o["a"] = FloatToJson(v.a);
  return o;
}

void Serializer<Rect>::Read(const Json& j, Rect& v, ReadContext& ctx) {
  float f[4] = {v.x, v.y, v.width, v.height};
  if (ReadFloats(j, {"x", "y", "width", "height"}, f, 4, ctx)) v = {f[0], f[1], f[2], f[3]};
}
Json Serializer<Rect>::Write(const Rect& v, WriteContext&) {
  Json o = Json::object();
  o["x"] = FloatToJson(v.x);
  o["y"] = FloatToJson(v.y);
  o["width"] = FloatToJson(v.width);
  o["height"] = FloatToJson(v.height);
  return o;
}

}  // namespace engine
