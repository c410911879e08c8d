/*
 * Builds trees of game objects from JSON templates, all or nothing. Load caches the parsed file,
 * BuildNode creates an object and ApplyNode fills it, calling BuildNode again for children, while
 * a template named inside another is built with a context of its own. Scene references are only
 * collected on the way and are resolved once their template's tree stands. Errors pile up in one
 * list shared by all nested contexts, and Build destroys the new tree if the list grew. Awakening
 * comes last, on a complete tree.
 */
#include "platform/engine/Prefab.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <set>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/JsonFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace platform {
namespace {

using nlohmann::json;

// The transparent comparison lets find take a string_view without making a string. Map entries do
// not move when others are added, so pointers from Load stay valid while nested templates are
// loaded, until the cache is cleared.
std::map<std::string, json, std::less<>>& Cache() {
  static std::map<std::string, json, std::less<>> cache;
  return cache;
}

std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && readable ? readable : type.name();
  // The demangled text is allocated with malloc and belongs to the caller; freeing null is
  // harmless when demangling failed.
  std::free(readable);
  return name;
}

struct PendingRef {
  RefSlot slot;
  std::string path;
  std::string where;
};

// State of one template's build. A nested template gets its own source and refs, because its paths
// start at its own root, but shares errors, so that a fault at any level fails the outermost
// build. Its depth starts from the outer count.
struct BuildContext {
  std::string source;
  std::vector<std::string>& errors;
  std::vector<PendingRef> refs;
  int depth = 0;
  // How messages name a place: the file, then the node path in it.
  std::string At(const std::string& where) const { return source + ": " + where; }
  void Error(const std::string& where, const std::string& what) { errors.push_back(At(where) + ": " + what); }
};

// The field reader of a template: scene references are kept as paths from the template's root and
// resolved once the whole tree stands.
class TemplateFieldReader final : public JsonFieldReader {
 public:
  // The base gets the place with the source in front, while nodePath_ keeps it without: inner
  // readers and pending references add the source themselves, and it would otherwise appear twice.
  TemplateFieldReader(const json& object, const std::string& where, BuildContext& ctx)
      : JsonFieldReader(object, ctx.At(where), ctx.errors), ctx_(ctx), nodePath_(where) {}

  void Reference(const char* name, RefSlot slot) override {
    if (const json* value = Take(name)) AddRef(name, std::move(slot), *value);
  }
  void ReferenceList(const char* name, std::function<size_t()>, std::function<void(size_t)> resize,
                     std::function<RefSlot(size_t)> element) override {
    const json* value = Take(name);
    if (!value) return;
    if (!value->is_array()) return Error("field \"" + std::string(name) + "\" expects a list of paths");
    resize(value->size());
    for (size_t i = 0; i < value->size(); ++i) AddRef(name + ("[" + std::to_string(i) + "]"), element(i), (*value)[i]);
  }

 protected:
  void ReadInner(const json& object, const std::string& place, const std::function<void(FieldVisitor&)>& visit) override {
    TemplateFieldReader inner(object, nodePath_ + place, ctx_);
    visit(inner);
  }

 private:
  void AddRef(const std::string& name, RefSlot slot, const json& value) {
    // Null and an empty path both mean no reference: the slot is left as it is and no error is
    // raised.
    if (value.is_null()) return;
    if (!value.is_string()) return Error("field \"" + name + "\" expects a path");
    std::string path = value.get<std::string>();
    if (path.empty()) return;
    ctx_.refs.push_back({std::move(slot), std::move(path), nodePath_ + "." + name});
  }

  BuildContext& ctx_;
  std::string nodePath_;
};

// Paths are relative to the template's root; "." is the root itself.
void ResolveReferences(BuildContext& ctx, GameObject& root) {
  for (auto& ref : ctx.refs) {
    Transform* target = ref.path == "." ? &root.transform() : root.transform().Find(ref.path);
    if (!target) {
      ctx.Error(ref.where, "broken reference \"" + ref.path + "\"");
      continue;
    }
    // The slot itself chooses what it accepts from the target object, so a path that exists can
    // still fail for want of the right component.
    Object* picked = ref.slot.pick(target->gameObject());
    if (!picked) {
      ctx.Error(ref.where, "\"" + ref.path + "\" has no component " + TypeName(*ref.slot.type));
      continue;
    }
    ref.slot.assign(picked);
  }
}

// Children and templates inside templates together; deeper trees are refused, not built.
constexpr int kMaxNesting = 48;

const std::set<std::string> kNodeKeys = {"name", "tag", "layer", "active", "transform", "rect", "components", "children", "prefab"};

GameObject* BuildNode(const json& node, const std::string& where, Scene& scene, Transform* parent, BuildContext& ctx);

// Applies a node's keys to an object that already exists, either fresh from BuildNode or the root
// of a nested template. In the second case components and children are added to what the template
// made. A bad key is reported and the rest still applied; the error count makes Build discard the
// result.
void ApplyNode(GameObject& go, const json& node, const std::string& where, BuildContext& ctx) {
  if (node.contains("name")) {
    if (node["name"].is_string()) go.set_name(node["name"].get<std::string>());
    else ctx.Error(where, "\"name\" is not a text");
  }
  if (node.contains("tag")) {
    std::string tag = node["tag"].is_string() ? node["tag"].get<std::string>() : std::string{};
    if (!ProjectSettings::Instance().IsTagDefined(tag)) ctx.Error(where, "unknown tag " + node["tag"].dump());
    else go.set_tag(tag);
  }
  if (node.contains("layer")) {
    const json& layer = node["layer"];
    // A number is taken as the index and a text is looked up; other kinds, such as 2.5 or true,
    // become -1 and fail the range check below.
    int index = layer.is_string() ? ProjectSettings::Instance().NameToLayer(layer.get<std::string>())
                                  : (layer.is_number_integer() ? layer.get<int>() : -1);
    if (index < 0 || index >= 32) ctx.Error(where, "unknown layer " + layer.dump());
    else go.set_layer(index);
  }
  // With both keys present only "rect" is read. It needs an object created with a rect transform,
  // which a node adjusting a nested template cannot change.
  const char* transformKey = node.contains("rect") ? "rect" : (node.contains("transform") ? "transform" : nullptr);
  if (transformKey) {
    if (std::string(transformKey) == "rect" && go.rectTransform() == nullptr) {
      ctx.Error(where, "\"rect\" given for an object without a rect transform");
    } else if (!node[transformKey].is_object()) {
      ctx.Error(where, std::string("\"") + transformKey + "\" is not an object");
    } else {
      TemplateFieldReader reader(node[transformKey], where + "." + transformKey, ctx);
      go.transform().Fields(reader);
    }
  }
  if (node.contains("components")) {
    const json& list = node["components"];
    if (!list.is_array()) {
      ctx.Error(where, "\"components\" is not a list");
    } else {
      for (size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        std::string at = where + ".components[" + std::to_string(i) + "]";
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
          ctx.Error(at, "a component needs a \"type\" text");
          continue;
        }
        std::string type = entry["type"].get<std::string>();
        auto component = ComponentRegistry::Create(type);
        if (!component) {
          ctx.Error(at, "unknown component type \"" + type + "\"");
          continue;
        }
        Behaviour* added = go.Attach(std::move(component));
        {
          // The block ends the reader before "enabled" is handled, so unknown fields are reported
          // at that point. The two skipped names belong to the entry, not to the component's
          // fields, and would otherwise be reported as unknown.
          TemplateFieldReader reader(entry, at + " (" + type + ")", ctx);
          reader.Skip("type");
          reader.Skip("enabled");
          added->Fields(reader);
        }
        if (entry.contains("enabled")) {
          if (entry["enabled"].is_boolean()) added->set_enabled(entry["enabled"].get<bool>());
          else ctx.Error(at, "\"enabled\" is not true or false: " + entry["enabled"].dump());
        }
      }
    }
  }
  if (node.contains("children")) {
    const json& children = node["children"];
    if (!children.is_array()) {
      ctx.Error(where, "\"children\" is not a list");
    } else {
      // Parsing bounds the nesting of one file; templates inside templates add their own.
      if (++ctx.depth > kMaxNesting) {
        ctx.Error(where, "objects nest deeper than " + std::to_string(kMaxNesting) + " levels");
      } else {
        // Places grow by child index and name: the first child "B" of a root "A" is reported at
        // "A"/0 "B".
        for (size_t i = 0; i < children.size(); ++i)
          BuildNode(children[i], where + "/" + std::to_string(i), *go.scene(), &go.transform(), ctx);
      }
      // Undone on the refused path too, so that siblings start from the same depth.
      --ctx.depth;
    }
  }
  // Applied last, when the components and children of this node are already in place.
  if (node.contains("active")) {
    if (node["active"].is_boolean()) go.SetActive(node["active"].get<bool>());
    else ctx.Error(where, "\"active\" is not true or false: " + node["active"].dump());
  }
}

// Returns null only after recording an error, so callers need not add one of their own.
GameObject* BuildNode(const json& node, const std::string& where, Scene& scene, Transform* parent, BuildContext& ctx) {
  if (!node.is_object()) {
    ctx.Error(where, "an object node must be a JSON object");
    return nullptr;
  }
  for (auto& [key, value] : node.items())
    if (!kNodeKeys.contains(key)) ctx.Error(where, "unknown key \"" + key + "\"");
  std::string at = where;
  if (node.contains("name") && node["name"].is_string()) at += " \"" + node["name"].get<std::string>() + "\"";

  if (node.contains("prefab")) {
    // A nested template keeps its own references; this node only adjusts its root.
    std::string path = node["prefab"].is_string() ? node["prefab"].get<std::string>() : std::string{};
    const json* inner = Prefab::Load(path);
    if (!inner) {
      ctx.Error(at, "template \"" + path + "\" not found or not valid");
      return nullptr;
    }
    // This also ends a template that contains itself. If it is its own child, each round costs two
    // levels, one for the children and one for the template; after 24 rounds the depth is 48 and
    // the next step is refused.
    if (++ctx.depth > kMaxNesting) {
      ctx.Error(at, "templates nest too deep (a template that contains itself?)");
      --ctx.depth;
      return nullptr;
    }
    BuildContext innerCtx{path, ctx.errors, {}, ctx.depth};
    GameObject* go = BuildNode(*inner, "", scene, parent, innerCtx);
    --ctx.depth;
    if (!go) return nullptr;
    // Resolved before the adjustments below, so that a new name or added children cannot change
    // what the template's own paths find. References in the adjustments go to ctx instead and are
    // resolved from the outer root.
    ResolveReferences(innerCtx, *go);
    json adjust = node;
    adjust.erase("prefab");
    ApplyNode(*go, adjust, at, ctx);
    return go;
  }

  // The kind of transform is settled at creation, so the key has to be looked up before ApplyNode
  // runs.
  bool rect = node.contains("rect");
  GameObject* go = GameObject::CreateIn(scene, "GameObject", parent, rect);
  ApplyNode(*go, node, at, ctx);
  return go;
}

}  // namespace

// A failed load is not cached, so the next call tries again. The pointer belongs to the cache.
const json* Prefab::Load(std::string_view path) {
  if (auto it = Cache().find(path); it != Cache().end()) return &it->second;
  auto loaded = Resources::LoadJson(path);
  if (!loaded) return nullptr;
  return &Cache().emplace(std::string(path), std::move(*loaded)).first->second;
}

// Invalidates every pointer Load has returned, so it must not run during a build.
void Prefab::ClearCache() { Cache().clear(); }

GameObject* Prefab::Build(const json& node, std::string_view source, const Options& options,
                          std::vector<std::string>& errors) {
  // An explicit scene wins, then the parent's, then the active one.
  Scene& scene = options.scene ? *options.scene
                 : options.parent ? *options.parent->gameObject().scene()
                                  : SceneManager::Instance().GetActiveScene();
  // The caller's list may already hold messages, so failure is judged by growth, not by the list
  // being non-empty.
  size_t errorsBefore = errors.size();
  GameObject* root = nullptr;
  {
    GameObject::ConstructionScope building;
    BuildContext ctx{std::string(source), errors, {}, 0};
    root = BuildNode(node, "", scene, options.parent, ctx);
    if (root) ResolveReferences(ctx, *root);
    if (root && errors.size() != errorsBefore) {
      root->DestroyNow();
      scene.Sweep();
      root = nullptr;
    }
  }
  // Outside the construction scope and after references are assigned, so awakening code finds them
  // set.
  if (root && options.awaken) root->Awaken();
  return root;
}

GameObject* Prefab::Instantiate(std::string_view path, Transform* parent) {
  Options options;
  options.parent = parent;
  return Instantiate(path, options);
}

GameObject* Prefab::Instantiate(std::string_view path, const Options& options) {
  const json* node = Load(path);
  if (!node) return nullptr;
  std::vector<std::string> errors;
  GameObject* go = Build(*node, path, options, errors);
  for (auto& e : errors) Log::Error("template {}", e);
  return go;
}

// Builds into a local scene without awakening and keeps only the messages. It goes through Load,
// so a template already cached is checked as cached, not read again.
std::vector<std::string> Prefab::Check(std::string_view path) {
  const json* node = Load(path);
  if (!node) return {std::string(path) + ": not found or not valid JSON"};
  Scene scratch("check");
  std::vector<std::string> errors;
  Options options;
  options.scene = &scratch;
  options.awaken = false;
  Build(*node, path, options, errors);
  return errors;
}

}  // namespace platform
