#pragma once
// Date fields in data and saved records: written in the JSON writer's ISO form
// (DateTime::ToJsonString), read from ISO or the fixed US-English form. A text that is neither is
// logged and leaves the field as it was.

#include "engine/core/Clock.h"
#include "engine/serialize/Reflect.h"

namespace engine {

template <>
struct Serializer<DateTime> {
  static void Read(const Json& j, DateTime& v, ReadContext& ctx) {
    if (!j.is_string()) {
      ctx.Error("expected a date text");
      return;
    }
    const std::string& text = j.get_ref<const std::string&>();
    if (auto parsed = DateTime::ParseIso(text)) {
      v = *parsed;
    } else if (auto enUs = DateTime::ParseEnUs(text)) {
      v = *enUs;
    } else {
      ctx.Error("unreadable date \"" + text + "\"");
    }
  }
  static Json Write(const DateTime& v, WriteContext&) { return Json(v.ToJsonString()); }
};

}  // namespace engine
