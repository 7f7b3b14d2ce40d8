/*
 * Turns skeleton JSON into data that animation code can use without checking it again. Loading by
 * name and parsing given JSON both fill the reflected fields and finish in Normalize, which
 * supplies a skin, replaces an unusable scale and puts event times in range and order. The find
 * methods scan linearly and return pointers into the vectors, which stay valid only while those
 * vectors are not resized.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

void SkeletonEventData::Reflect(TypeBuilder<SkeletonEventData>& t) {
  // The keys int, float and string are C++ keywords, so the members behind them have longer names.
  t.Field("name", &SkeletonEventData::name)
      .Field("time", &SkeletonEventData::time)
      .Field("int", &SkeletonEventData::intValue)
      .Field("float", &SkeletonEventData::floatValue)
      .Field("string", &SkeletonEventData::stringValue);
}

void SkeletonAnimationData::Reflect(TypeBuilder<SkeletonAnimationData>& t) {
  t.Field("name", &SkeletonAnimationData::name)
      .Field("duration", &SkeletonAnimationData::duration)
      .Field("events", &SkeletonAnimationData::events);
}

void SkeletonSlotData::Reflect(TypeBuilder<SkeletonSlotData>& t) {
  t.Field("name", &SkeletonSlotData::name)
      .Field("color", &SkeletonSlotData::color)
      .Field("rect", &SkeletonSlotData::rect);
}

void SkeletonSkinData::Reflect(TypeBuilder<SkeletonSkinData>& t) {
  t.Field("name", &SkeletonSkinData::name)
      .Field("color", &SkeletonSkinData::color)
      .Field("size", &SkeletonSkinData::size)
      .Field("sprite", &SkeletonSkinData::sprite);
}

void SkeletonData::Reflect(TypeBuilder<SkeletonData>& t) {
  t.Field("size", &SkeletonData::size)
      .Field("pivot", &SkeletonData::pivot)
      .Field("pixelsPerUnit", &SkeletonData::pixelsPerUnit)
      .Field("defaultMix", &SkeletonData::defaultMix)
      .Field("slots", &SkeletonData::slots)
      .Field("skins", &SkeletonData::skins)
      .Field("animations", &SkeletonData::animations);
}

std::shared_ptr<SkeletonData> SkeletonData::LoadAsset(const std::string& name) {
  const std::string path = Assets::Path("skeletons/" + name + ".json");
  auto json = LoadJsonFile(path);
  // Even a failed load returns an object rather than null, and it still goes through Normalize
  // because defaultSkin needs at least one skin.
  if (!json || !json->is_object()) {
    Debug::LogWarning("SkeletonData: {} unusable; using an empty skeleton", path);
    auto data = std::make_shared<SkeletonData>();
    data->Normalize(path);
    return data;
  }
  return FromJson(*json, path);
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const Json& json, const std::string& origin) {
  auto data = std::make_shared<SkeletonData>();
  ReadContext ctx(origin);
  if (json.is_object()) {
    ReadFields(TypeRegistry::Get().Of<SkeletonData>(), data.get(), json, ctx);
  } else {
    ctx.Error("expected a skeleton object");
  }
  data->Normalize(origin);
  return data;
}

void SkeletonData::Normalize(const std::string& origin) {
  // The added skin has no size, so the size of the data applies to it.
  if (skins.empty()) skins.push_back(SkeletonSkinData{"default", Color::white(), std::nullopt, nullptr});
  if (pixelsPerUnit <= 0) pixelsPerUnit = 100;
  for (auto& a : animations) {
    // The duration is corrected before the events, since std::clamp below requires an upper bound
    // that is not under 0.
    if (a.duration < 0) {
      Debug::LogWarning("{}: animation \"{}\" has a negative duration; using 0", origin, a.name);
      a.duration = 0;
    }
    for (auto& e : a.events) {
      // With a duration of 0.6, an event at 0.9 moves to 0.6 and one at -0.1 to 0; it is kept, not
      // dropped.
      if (e.time < 0 || e.time > a.duration) {
        Debug::LogWarning("{}: event \"{}\" of \"{}\" at {} s lies outside the animation; clamped", origin,
                          e.name, a.name, e.time);
        e.time = std::clamp(e.time, 0.0f, a.duration);
      }
    }
    // Stable, so events with equal times keep their file order. That includes clamped ones: 0.9
    // listed before 0.7 stays first when both become 0.6.
    std::stable_sort(a.events.begin(), a.events.end(),
                     [](const SkeletonEventData& x, const SkeletonEventData& y) { return x.time < y.time; });
  }
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
  // The first match wins, so a later animation with a duplicate name can't be reached by name.
  for (const auto& a : animations) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

const SkeletonSkinData* SkeletonData::FindSkin(std::string_view name) const {
  for (const auto& s : skins) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

const SkeletonSlotData* SkeletonData::FindSlot(std::string_view name) const {
  for (const auto& s : slots) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

std::vector<std::string> SkeletonData::AnimationNames() const {
  std::vector<std::string> out;
  out.reserve(animations.size());
  for (const auto& a : animations) out.push_back(a.name);
  return out;
}

const SkeletonSkinData& SkeletonData::defaultSkin() const {
  if (const SkeletonSkinData* d = FindSkin("default")) return *d;
  // Without a skin named "default" the first one listed is used; front() requires a non-empty
  // vector, which Normalize provides.
  return skins.front();
}

}  // namespace engine
