/*
 * Turns JSON object entries into live GameObjects, and live object trees back into the same JSON
 * so they can be cloned. Each build uses its own SceneBuilder: a World batch opens, BuildObject
 * recurses through the entries and registers ids, ResolveAll binds the references deferred
 * meanwhile, and the batch closes. That order matters, because a reference may name an object
 * built later. Templates add a scope in front of their ids, so instances of one template keep
 * their inner names apart. Errors go to a ReadContext carrying the JSON path, and building
 * continues with the next usable entry.
 */
#include "engine/serialize/SceneLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/core/Debug.h"
#include "engine/core/Project.h"
#include "engine/core/World.h"

namespace engine {

ENGINE_REGISTER_TYPE(Component)
ENGINE_REGISTER_TYPE(Transform)

namespace {
// Scene files load through this loader once the library is in the process.
const bool SCENE_BUILDER_INSTALLED = [] {
  // The flag exists so that this call runs during static initialization; the count that Build
  // returns is dropped here.
  World::SetSceneBuilder(
      [](const Json& scene, const std::string& origin) { SceneLoader::Build(scene, origin); });
  return true;
}();
}  // namespace

// Doesn't return null for a bad name or file: the caller gets a prefab whose root holds just a
// name, which builds into a bare object.
std::shared_ptr<Prefab> Prefab::LoadAsset(const std::string& name) {
  auto prefab = std::make_shared<Prefab>();
  prefab->origin = Assets::Path("prefabs/" + name + ".json");
  // Template names come from data: they name a file directly inside assets/prefabs, nothing else.
  std::optional<Json> json;
  if (!Assets::IsPlainName(name)) {
    Debug::LogError("template name \"{}\" is not a plain name (no folders); not loading it",
                    LogExcerpt(name));
    // The path computed above was not opened, so messages name the refused template instead.
    prefab->origin = "template \"" + LogExcerpt(name) + "\"";
  } else {
    json = LoadJsonFile(prefab->origin);
  }
  if (!json || !json->is_object()) {
    Debug::LogError("{}: template \"{}\" is missing or malformed; an empty object stands in", prefab->origin,
                    name);
    // Must be an object, not JSON null, or BuildObject would reject the root and the instance
    // would vanish along with its children.
    prefab->root = Json::object();
    prefab->root["name"] = LogExcerpt(name);
  } else {
    prefab->root = std::move(*json);
  }
  return prefab;
}

SceneBuilder::SceneBuilder(std::string origin, Transform* parent) : _ctx(std::move(origin)), _parent(parent) {
  // Reference fields can only be read through a context that has a builder. This pointer, and the
  // one held by each deferred binding, refer to this very object, so a builder must stay where it
  // was constructed until ResolveAll is done.
  _ctx.builder = this;
}

// Tries the id inside the given scope, then as written. With scope "c1/" the id "lid" is looked up
// as "c1/lid", then "lid". Scopes in between are not searched: from "c1/inner/" the lookup does
// not try "c1/lid". Returns null when neither is registered.
GameObject* SceneBuilder::Lookup(const std::string& id, const std::string& scopePrefix) const {
  if (!scopePrefix.empty()) {
    if (auto it = _ids.find(scopePrefix + id); it != _ids.end()) return it->second;
  }
  if (auto it = _ids.find(id); it != _ids.end()) return it->second;
  return nullptr;
}

// Bindings write into the Ref fields they captured by reference, so the components read so far
// must still exist when this runs.
void SceneBuilder::ResolveAll() {
  std::vector<std::function<void()>> pending;
  // The list is detached first, so a binding that defers another one cannot disturb this loop; the
  // new one waits for the next call.
  pending.swap(_deferred);
  for (auto& bind : pending) bind();
}

namespace {

// Starts from the fallback, so whatever the serializer leaves unwritten keeps the current value.
Vector3 ReadVec3(const Json& j, Vector3 fallback, ReadContext& ctx) {
  Vector3 v = fallback;
  Serializer<Vector3>::Read(j, v, ctx);
  return v;
}

// The members an object entry may have, and their names in data.
enum class Member {
  Id,
  Name,
  Tag,
  Layer,
  Active,
  Position,
  Rotation,
  Scale,
  Components,
  Children,
  Prefab,
  Overrides,
  COUNT
};
// The order must match Member, since Of turns a position here into the enumerator: "scale" is at
// 7, which is Member::Scale. The assertion below catches a missing name but not two swapped ones.
constexpr std::string_view MEMBER_NAMES[] = {"id",         "name",     "tag",      "layer",
                                             "active",     "position", "rotation", "scale",
                                             "components", "children", "prefab",   "overrides"};
static_assert(std::size(MEMBER_NAMES) == static_cast<size_t>(Member::COUNT));

// The members of an object entry, found in one pass over it; absent ones are null.
struct EntryMembers {
  std::array<const Json*, static_cast<size_t>(Member::COUNT)> found{};
  bool anyUnknown = false;

  // The member a name stands for, or COUNT for a name no entry has.
  static Member Of(std::string_view key) {
    // An unknown key makes the search stop at the end, position 12, which is COUNT.
    const auto* at = std::find(std::begin(MEMBER_NAMES), std::end(MEMBER_NAMES), key);
    return static_cast<Member>(at - std::begin(MEMBER_NAMES));
  }

  // Stores pointers into the entry, so the entry must outlive this object and stay unmodified. A
  // member whose value is JSON null still counts as present; a non-object leaves everything
  // absent.
  explicit EntryMembers(const Json& entry) {
    if (!entry.is_object()) return;
    for (auto it = entry.begin(); it != entry.end(); ++it) {
      const Member member = Of(it.key());
      if (member == Member::COUNT) {
        anyUnknown = true;
      } else {
        found[static_cast<size_t>(member)] = &it.value();
      }
    }
  }
  const Json* operator[](Member member) const { return found[static_cast<size_t>(member)]; }
  static bool IsBool(const Json* j) { return j != nullptr && j->is_boolean(); }
  static bool IsString(const Json* j) { return j != nullptr && j->is_string(); }
};

}  // namespace

// Runs on fresh objects and again on finished template instances, so an absent member must leave
// the present value alone. The id, active state, components and children are left to BuildObject,
// where their order matters.
void SceneBuilder::ApplyObjectMembers(GameObject& go, const Json& entry, ReadContext& ctx) {
  const EntryMembers m(entry);
  if (m.anyUnknown) {
    // The second pass is made only when something unknown was seen, to report each such key under
    // its own path.
    for (auto it = entry.begin(); it != entry.end(); ++it) {
      if (EntryMembers::Of(it.key()) == Member::COUNT) {
        ReadContext::Scope s(ctx, it.key());
        ctx.Error("unknown object member");
      }
    }
  }
  if (EntryMembers::IsString(m[Member::Name])) go.name = m[Member::Name]->get<std::string>();
  if (m[Member::Tag] != nullptr) {
    ReadContext::Scope s(ctx, "tag");
    std::string tag;
    Serializer<std::string>::Read(*m[Member::Tag], tag, ctx);
    const auto& tags = Project::Settings().tags;
    // An undeclared tag is reported but still assigned; an empty one changes nothing.
    if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end()) {
      ctx.Error("tag \"" + tag + "\" is not declared in the project");
    }
    if (!tag.empty()) go.tag = tag;
  }
  if (m[Member::Layer] != nullptr) {
    ReadContext::Scope s(ctx, "layer");
    const Json& l = *m[Member::Layer];
    // Stays negative for a value that is neither a string nor a fitting integer, so these cases
    // share the range check below. 8 is accepted; 32 is reported and the object keeps its layer.
    int layer = -1;
    if (l.is_string()) {
      layer = Project::LayerIndex(l.get<std::string>());
    } else if (auto index = detail::IntegerIn<int>(l)) {
      layer = *index;
    }
    if (layer < 0 || layer > 31) {
      ctx.Error("unknown layer " + JsonExcerpt(l));
    } else {
      go.SetLayer(layer);
    }
  }
  Transform* t = go.transform();
  if (m[Member::Position] != nullptr) {
    ReadContext::Scope s(ctx, "position");
    t->SetLocalPosition(ReadVec3(*m[Member::Position], t->localPosition(), ctx));
  }
  if (m[Member::Rotation] != nullptr) {
    ReadContext::Scope s(ctx, "rotation");
    float r = t->localRotation();
    Serializer<float>::Read(*m[Member::Rotation], r, ctx);
    t->SetLocalRotation(r);
  }
  if (m[Member::Scale] != nullptr) {
    ReadContext::Scope s(ctx, "scale");
    const Json& sc = *m[Member::Scale];
    // A single number scales uniformly: 2 becomes (2, 2, 2).
    if (sc.is_number()) {
      float f = t->localScale().x;
      Serializer<float>::Read(sc, f, ctx);
      t->SetLocalScale({f, f, f});
    } else {
      t->SetLocalScale(ReadVec3(sc, t->localScale(), ctx));
    }
  }
}

// Entries are handled independently: one that is malformed or of unknown type is reported and
// skipped, and the rest are still added.
void SceneBuilder::ReadComponents(GameObject& go, const Json& list, ReadContext& ctx) {
  ReadContext::Scope s(ctx, "components");
  if (!list.is_array()) {
    ctx.Error("expected an array of components");
    return;
  }
  size_t index = 0;
  for (const Json& entry : list) {
    // Advances for skipped entries too, so the path in a message matches the position in the data.
    ReadContext::Scope si(ctx, std::to_string(index++));
    const Json* typeMember = nullptr;
    const Json* enabledMember = nullptr;
    if (entry.is_object()) {
      for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (it.key() == "type") typeMember = &it.value();
        if (it.key() == "enabled") enabledMember = &it.value();
      }
    }
    if (typeMember == nullptr || !typeMember->is_string()) {
      ctx.Error("a component needs a \"type\"");
      continue;
    }
    const std::string& typeName = typeMember->get_ref<const std::string&>();
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    // A registered type without a creation function is refused here as well, because it can't be
    // attached to an object.
    if (type == nullptr || !type->createComponent) {
      ctx.Error("unknown component type \"" + typeName + "\"");
      continue;
    }
    Component* c = nullptr;
    // The object already has its Transform, so such an entry edits that one instead of adding
    // another.
    if (typeName == "Transform") {
      c = go.transform();
    } else {
      c = go.AddComponent(*type);
    }
    if (c == nullptr) continue;
    // Only an explicit false acts; true, a missing member or another type leaves the component as
    // created.
    if (EntryMembers::IsBool(enabledMember) && !enabledMember->get<bool>()) {
      c->SetEnabled(false);
    }
    // The entry is read in place: its "type" and "enabled" are the entry's, not the component's fields.
    static constexpr std::string_view ENTRY_MEMBERS[] = {"type", "enabled"};
    ReadFields(*type, c, entry, ctx, ENTRY_MEMBERS);
  }
}

// Builds one entry and its subtree, through either the template branch or the plain one. Ids are
// registered with idPrefix in front. Null means this entry was refused; a refused child is
// reported while its parent and siblings remain.
GameObject* SceneBuilder::BuildObject(const Json& entry, Transform* parent, const std::string& idPrefix,
                                      ReadContext& ctx) {
  if (!entry.is_object()) {
    ctx.Error("expected an object entry");
    return nullptr;
  }
  const EntryMembers m(entry);
  std::string id = EntryMembers::IsString(m[Member::Id]) ? m[Member::Id]->get<std::string>() : "";
  GameObject* go = nullptr;

  if (m[Member::Prefab] != nullptr) {
    ReadContext::Scope s(ctx, "prefab");
    if (!m[Member::Prefab]->is_string()) {
      ctx.Error("expected a template name");
      return nullptr;
    }
    const std::string prefabName = m[Member::Prefab]->get<std::string>();
    // Holds just the templates currently being built, so siblings may share one, but a chain back
    // to itself stops. If A contains B and B contains A, the second A is refused with "through 2
    // template(s)".
    if (std::find(_templates.begin(), _templates.end(), prefabName) != _templates.end()) {
      ctx.Error("template \"" + LogExcerpt(prefabName) + "\" instantiates itself (through " +
                std::to_string(_templates.size()) + " template(s)); not built again");
      return nullptr;
    }
    auto prefab = Assets::Get<Prefab>(prefabName);
    _templates.push_back(prefabName);
    // An instance with id "c1" at the top level gets "c1/"; one without an id, met when 3 ids are
    // registered, gets "_3/".
    std::string instanceScope = idPrefix + (id.empty() ? "_" + std::to_string(_ids.size()) : id) + "/";
    std::string savedScope = _scope;
    // Deferred references copy this scope as they are read. It covers only the template's own
    // content and is restored afterwards, so references in the instance's components and overrides
    // are looked up from the surrounding scope.
    _scope = instanceScope;
    // A separate context makes messages about template content name the template's origin, with
    // paths that start at its root.
    ReadContext inner(prefab->origin);
    inner.builder = this;
    go = BuildObject(prefab->root, parent, instanceScope, inner);
    _templates.pop_back();
    _scope = savedScope;
    if (go == nullptr) return nullptr;
    // The template root can have two keys: its own id inside the scope, such as "c1/coin", and the
    // instance's id "c1".
    if (!id.empty()) Register(idPrefix + id, go);
    // Applied after the template is built, so the instance's values win over the template's.
    ApplyObjectMembers(*go, entry, ctx);
    if (m[Member::Components] != nullptr) ReadComponents(*go, *m[Member::Components], ctx);
    if (m[Member::Overrides] != nullptr && m[Member::Overrides]->is_object()) {
      ReadContext::Scope so(ctx, "overrides");
      const Json& overrides = *m[Member::Overrides];
      for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        ReadContext::Scope sk(ctx, it.key());
        const std::string& key = it.key();
        GameObject* target = go;
        std::string typeName = key;
        // "Coin" means the component on the instance root. "lid:Collider" splits at the first
        // colon and finds "lid" through the instance's scope, then the Collider on it.
        if (auto colon = key.find(':'); colon != std::string::npos) {
          target = Lookup(key.substr(0, colon), instanceScope);
          typeName = key.substr(colon + 1);
        }
        Component* c = target != nullptr ? target->GetComponentByTypeName(typeName) : nullptr;
        if (c == nullptr) {
          ctx.Error("override target not found in the template");
          continue;
        }
        ReadFields(*c->GetTypeInfo(), c, it.value(), ctx);
      }
    }
    // Both values matter here, unlike in the plain branch, since the template may have left the
    // object inactive.
    if (EntryMembers::IsBool(m[Member::Active])) go->SetActive(m[Member::Active]->get<bool>());
    if (m[Member::Children] != nullptr) {
      ReadContext::Scope sc(ctx, "children");
      size_t i = 0;
      for (const Json& child : *m[Member::Children]) {
        ReadContext::Scope si(ctx, std::to_string(i++));
        // These children belong to the surrounding data, not the template, so they get the outer
        // prefix: "gem" under instance "c1" is registered as "gem", not "c1/gem".
        BuildObject(child, go->transform(), idPrefix, ctx);
      }
    }
    return go;
  }

  // The name falls back to the id, then to "GameObject".
  std::string name = EntryMembers::IsString(m[Member::Name]) ? m[Member::Name]->get<std::string>()
                                                             : (id.empty() ? "GameObject" : id);
  go = World::Current().CreateGameObject(name, parent);
  if (EntryMembers::IsBool(m[Member::Active]) && !m[Member::Active]->get<bool>()) {
    go->_activeSelf = false;  // before any component exists, so none wakes up
    go->RefreshActiveInHierarchy();
  }
  // A repeated id replaces the earlier registration, so references reach the object registered
  // last.
  if (!id.empty()) Register(idPrefix + id, go);
  ApplyObjectMembers(*go, entry, ctx);
  if (m[Member::Components] != nullptr) ReadComponents(*go, *m[Member::Components], ctx);
  if (m[Member::Children] != nullptr) {
    ReadContext::Scope sc(ctx, "children");
    if (!m[Member::Children]->is_array()) {
      ctx.Error("expected an array of objects");
    } else {
      size_t i = 0;
      for (const Json& child : *m[Member::Children]) {
        ReadContext::Scope si(ctx, std::to_string(i++));
        BuildObject(child, go->transform(), idPrefix, ctx);
      }
    }
  }
  return go;
}

// Counts top-level entries that were built, not their descendants or refused ones. Malformed scene
// data returns 0 before the batch opens, leaving nothing to close.
int SceneLoader::Build(const Json& scene, const std::string& origin) {
  World& world = World::Current();
  SceneBuilder builder(origin, nullptr);
  ReadContext& ctx = builder.context();
  if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
    ctx.Error("a scene needs an \"objects\" array");
    return 0;
  }
  world.BeginBatch();
  int count = 0;
  {
    ReadContext::Scope s(ctx, "objects");
    size_t i = 0;
    for (const Json& entry : scene["objects"]) {
      ReadContext::Scope si(ctx, std::to_string(i++));
      if (builder.BuildObject(entry, nullptr, "", ctx) != nullptr) ++count;
    }
  }
  // Comes after the loop so that the first entry can refer to the last, and before EndBatch so
  // that references are bound while the batch is still open.
  builder.ResolveAll();
  world.EndBatch();
  return count;
}

// The fresh builder starts with no ids, so string references resolve only within this one
// instantiation. Returns null if the root entry is refused; the batch is closed either way.
GameObject* SceneLoader::Instantiate(const Prefab& prefab, Transform* parent) {
  World& world = World::Current();
  SceneBuilder builder(prefab.origin, parent);
  world.BeginBatch();
  GameObject* go = builder.BuildObject(prefab.root, parent, "", builder.context());
  builder.ResolveAll();
  world.EndBatch();
  return go;
}

namespace {

void CaptureObject(GameObject& go, std::unordered_map<const Object*, std::string>& ids) {
  // The right side is evaluated before the key is inserted, so the root becomes "o0", its first
  // child "o1", and that child's own first child "o2".
  ids[&go] = fmt::format("o{}", ids.size());
  for (Transform* c : go.transform()->children()) CaptureObject(*c->gameObject(), ids);
}

// Produces the shape BuildObject reads. Each object in the tree must already be in localIds,
// because at() throws for a missing one.
Json WriteEntry(GameObject& go, WriteContext& ctx) {
  Json e = Json::object();
  e["id"] = ctx.localIds->at(&go);
  e["name"] = go.name;
  e["tag"] = go.tag;
  e["layer"] = go.layer();
  e["active"] = go.activeSelf();
  Transform* t = go.transform();
  e["position"] = WriteValue(t->localPosition(), ctx);
  e["rotation"] = FloatToJson(t->localRotation());
  e["scale"] = WriteValue(t->localScale(), ctx);
  Json comps = Json::array();
  for (const auto& c : go.components()) {
    // The Transform is already covered by position, rotation and scale above.
    if (c.get() == t) continue;
    const TypeInfo* type = c->GetTypeInfo();
    if (type == nullptr) continue;
    Json ce = WriteFields(*type, c.get(), ctx);
    Json full = Json::object();
    full["type"] = type->name;
    full["enabled"] = c->enabled();
    // Fields sit beside "type" and "enabled" in one flat object, as ReadComponents expects.
    for (auto it = ce.begin(); it != ce.end(); ++it) full[it.key()] = it.value();
    comps.push_back(std::move(full));
  }
  e["components"] = std::move(comps);
  Json children = Json::array();
  for (Transform* c : t->children()) children.push_back(WriteEntry(*c->gameObject(), ctx));
  e["children"] = std::move(children);
  return e;
}

}  // namespace

// Ids are assigned to the whole tree before anything is written, so a reference to an object
// further down is already recognized as internal. The result is plain data and doesn't keep the
// original alive.
std::shared_ptr<Prefab> SceneLoader::Capture(GameObject& original) {
  std::unordered_map<const Object*, std::string> ids;
  CaptureObject(original, ids);
  WriteContext ctx;
  ctx.localIds = &ids;
  auto p = std::make_shared<Prefab>();
  p->origin = "copy of " + original.name;
  p->root = WriteEntry(original, ctx);
  return p;
}

namespace detail {

// Accepts the two forms WriteObjectRef produces: an id string, looked up in the builder, or
// {"instance": n}, looked up in the current World. Anything unresolved is reported and gives null.
GameObject* ResolveObjectRef(const Json& j, ReadContext& ctx, const std::string& scope) {
  if (j.is_string()) {
    GameObject* go = ctx.builder != nullptr ? ctx.builder->Lookup(j.get<std::string>(), scope) : nullptr;
    if (go == nullptr) ctx.Error("no object with id \"" + j.get<std::string>() + "\"");
    return go;
  }
  if (j.is_object() && j.contains("instance") && j["instance"].is_number_unsigned()) {
    GameObject* go = World::Current().FindByInstanceId(j["instance"].get<uint64_t>());
    if (go == nullptr) ctx.Error("referenced object no longer exists");
    return go;
  }
  ctx.Error("expected an object id");
  return nullptr;
}

// A component is recorded as its GameObject only; which component it was is not kept, and the
// reader picks by type.
Json WriteObjectRef(const Object* target, const GameObject*, WriteContext& ctx) {
  const GameObject* go = dynamic_cast<const GameObject*>(target);
  if (go == nullptr) {
    if (const auto* c = dynamic_cast<const Component*>(target)) go = c->gameObject();
  }
  if (go == nullptr) return Json(nullptr);
  // Inside a captured tree the local id, such as "o2", makes the clone point at its own copy. A
  // target outside the tree is written by instance id, so the clone shares it with the original.
  if (ctx.localIds != nullptr) {
    if (auto it = ctx.localIds->find(go); it != ctx.localIds->end()) return Json(it->second);
  }
  Json ref = Json::object();
  ref["instance"] = go->GetInstanceID();
  return ref;
}

}  // namespace detail

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  return SceneLoader::Instantiate(prefab, parent);
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, float rotation, Transform* parent) {
  GameObject* go = SceneLoader::Instantiate(prefab, parent);
  if (go != nullptr) {
    // Set once the build has returned and its batch is closed, so code that ran during the build
    // saw the template's own placement.
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
  }
  return go;
}

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent) {
  if (!prefab) {
    Debug::LogWarning("Instantiate: no template given");
    return nullptr;
  }
  return Instantiate(*prefab, parent);
}

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Vector3 position, float rotation,
                        Transform* parent) {
  if (!prefab) {
    Debug::LogWarning("Instantiate: no template given");
    return nullptr;
  }
  return Instantiate(*prefab, position, rotation, parent);
}

// Captures the whole tree again on each call; for many clones, capture once and instantiate that
// prefab. The clone goes under the given parent, not the original's, and keeps its local position,
// so it may appear elsewhere.
GameObject* Instantiate(GameObject* original, Transform* parent) {
  if (original == nullptr || !IsAlive(original)) {
    Debug::LogWarning("Instantiate: the original object is gone");
    return nullptr;
  }
  auto p = SceneLoader::Capture(*original);
  return SceneLoader::Instantiate(*p, parent);
}

GameObject* Instantiate(GameObject* original, Vector3 position, float rotation, Transform* parent) {
  GameObject* go = Instantiate(original, parent);
  if (go != nullptr) {
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
  }
  return go;
}

// ---------------------------------------------------------------------------------------------
// Layer masks

void Serializer<LayerMask>::Read(const Json& j, LayerMask& v, ReadContext& ctx) {
  if (j.is_number_integer()) {
    // Signed comes first because Write emits the signed value. 4294967295 fails here, fits the
    // unsigned range and is stored as -1, with all 32 bits set. A number fitting neither leaves
    // the mask unchanged.
    if (auto bits = detail::IntegerIn<int32_t>(j)) {
      v.value = *bits;
    } else if (auto wide = detail::IntegerIn<uint32_t>(j)) {
      v.value = static_cast<int32_t>(*wide);  // all 32 layers written as an unsigned number
    } else {
      ctx.Error("layer mask " + JsonExcerpt(j) + " does not fit 32 layers");
    }
    return;
  }
  if (j.is_array()) {
    // A list replaces the old mask: names at layers 0 and 3 give 1 | 8 = 9, and an empty list
    // gives 0. Elements that aren't known layer names, numbers included, are reported and skipped.
    v.value = 0;
    for (const Json& n : j) {
      int l = n.is_string() ? Project::LayerIndex(n.get<std::string>()) : -1;
      if (l < 0) {
        ctx.Error("unknown layer " + JsonExcerpt(n));
        continue;
      }
      v.value |= (1 << l);
    }
    return;
  }
  ctx.Error("expected a layer mask number or a list of layer names");
}

}  // namespace engine
