#pragma once
// Builds GameObjects from scene and template data.
//
// An object entry:
//   {"id": "door", "name": "Door", "tag": "Untagged", "layer": "Ground" | 8, "active": true,
//    "position": [x, y, z], "rotation": degrees, "scale": [x, y, z],
//    "components": [{"type": "Door", "enabled": true, <field>: <value>, ...}],
//    "children": [<object entry>, ...]}
// A template instance:
//   {"prefab": "Coin", "id": "c1", "position": [...], <any object member>,
//    "overrides": {"Coin": {<field>: <value>}, "childId:Collider": {...}}}
// References name objects by id ("door"); a component reference takes the first component of the
// wanted type on that object. Ids inside an instance are reached as "c1/childId".
// Malformed entries, unknown types and fields and dangling references are logged with the file and
// JSON path, and the rest loads.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/serialize/Reflect.h"

namespace engine {

// A template of objects (assets/prefabs/NAME.json, or captured from live objects to clone them).
class Prefab final : public Asset {
 public:
  Json root;           // one object entry
  std::string origin;  // file, for messages
  static std::shared_ptr<Prefab> LoadAsset(const std::string& name);
};

class SceneBuilder {
 public:
  SceneBuilder(std::string origin, Transform* parent);

  GameObject* BuildObject(const Json& entry, Transform* parent, const std::string& idPrefix,
                          ReadContext& ctx);
  // Binds every deferred reference; call once all objects exist.
  void ResolveAll();

  void Register(const std::string& id, GameObject* go) { _ids[id] = go; }
  GameObject* Lookup(const std::string& id, const std::string& scopePrefix) const;
  void Defer(std::function<void()> bind) { _deferred.push_back(std::move(bind)); }
  const std::string& scopePrefix() const { return _scope; }
  void SetScope(std::string scope) { _scope = std::move(scope); }
  ReadContext& context() { return _ctx; }
  std::vector<GameObject*>& roots() { return _roots; }

 private:
  void ApplyObjectMembers(GameObject& go, const Json& entry, ReadContext& ctx);
  void ReadComponents(GameObject& go, const Json& list, ReadContext& ctx);

  ReadContext _ctx;
  Transform* _parent;
  std::unordered_map<std::string, GameObject*> _ids;
  std::vector<std::function<void()>> _deferred;
  std::string _scope;
  std::vector<GameObject*> _roots;
  // Templates being built, outermost first: one that is already on the way is a cycle.
  std::vector<std::string> _templates;
};

class SceneLoader final {
 public:
  // Builds every entry of {"objects": [...]} into the active scene; Awake runs for all of them
  // before this returns. Returns the number of root objects made.
  static int Build(const Json& scene, const std::string& origin);
  // Builds one template as a new object tree under `parent` (or at the root).
  static GameObject* Instantiate(const Prefab& prefab, Transform* parent);
  // Captures a live object tree as a template (references inside the tree stay inside the copy).
  static std::shared_ptr<Prefab> Capture(GameObject& original);
};

// Instantiation in the forms game code uses.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, float rotation = 0,
                        Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Vector3 position, float rotation = 0,
                        Transform* parent = nullptr);
// Clones a live object tree (a scene object used as a template).
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, Vector3 position, float rotation = 0,
                        Transform* parent = nullptr);

// ---------------------------------------------------------------------------------------------
// References in data.

namespace detail {
GameObject* ResolveObjectRef(const Json& j, ReadContext& ctx, const std::string& scope);
Json WriteObjectRef(const Object* target, const GameObject* owner, WriteContext& ctx);
}  // namespace detail

template <class T>
requires std::is_base_of_v<Object, T> &&(!std::is_base_of_v<Asset, T>)struct Serializer<Ref<T>> {
  static void Read(const Json& j, Ref<T>& v, ReadContext& ctx) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    if (ctx.builder == nullptr) {
      ctx.Error("object references can only be read from scene or template data");
      return;
    }
    std::string scope = ctx.builder->scopePrefix();
    std::vector<std::string> path = ctx.pathSegments();
    Json copy = j;
    SceneBuilder* builder = ctx.builder;
    ctx.builder->Defer([&v, copy, scope, path, builder] {
      ReadContext& c = builder->context();
      ReadContext::PathOverride s(c, path);
      GameObject* go = detail::ResolveObjectRef(copy, c, scope);
      if (go == nullptr) return;
      if constexpr (std::is_same_v<T, GameObject>) {
        v = go;
      } else {
        T* found = go->GetComponent<T>();
        if (found == nullptr) {
          c.Error("object \"" + go->name + "\" has no " + ShortTypeName(typeid(T)));
          return;
        }
        v = found;
      }
    });
  }
  static Json Write(const Ref<T>& v, WriteContext& ctx) {
    T* target = v.get();
    if (target == nullptr) return Json(nullptr);
    return detail::WriteObjectRef(target, nullptr, ctx);
  }
};

// Shared assets are named in data ("jump" -> the asset type's own folder).
template <class T>
requires std::is_base_of_v<Asset, T>
struct Serializer<std::shared_ptr<T>> {
  static void Read(const Json& j, std::shared_ptr<T>& v, ReadContext& ctx) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    if (!j.is_string()) {
      ctx.Error("expected an asset name");
      return;
    }
    v = Assets::Get<T>(j.get<std::string>());
  }
  static Json Write(const std::shared_ptr<T>& v, WriteContext&) {
    return v ? Json(v->assetName) : Json(nullptr);
  }
};

// Layer masks in data: a number or a list of layer names.
template <>
struct Serializer<LayerMask> {
  static void Read(const Json& j, LayerMask& v, ReadContext& ctx);
  static Json Write(const LayerMask& v, WriteContext&) { return Json(v.value); }
};

}  // namespace engine
