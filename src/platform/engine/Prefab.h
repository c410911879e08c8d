#pragma once
// Builds object trees from JSON templates. A node: "name", "tag", "layer" (name or number),
// "active", "transform" or "rect" (their fields), "components" (each {"type": ..., fields...,
// "enabled"}), "children", or "prefab" naming another template whose root the node then adjusts.
// References to objects or components inside the template are paths from its root ("." is the
// root itself, "" or null none).
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;
class Scene;
class Transform;

class Prefab {
 public:
  struct Options {
    Transform* parent = nullptr;
    Scene* scene = nullptr;  // the parent's scene or the active one when null
    bool awaken = true;      // run Awake/OnEnable once the tree is built
  };

  // Instantiates the template at a resource path; logs every problem with the file and the node
  // and returns null when the template cannot be used.
  static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
  static GameObject* Instantiate(std::string_view path, const Options& options);
  // Builds from JSON; source names the file in messages. Problems are appended to errors; with
  // any problem nothing is left behind and null is returned.
  static GameObject* Build(const nlohmann::json& node, std::string_view source, const Options& options,
                           std::vector<std::string>& errors);
  // Builds a template in a scratch scene and reports its problems (for the scene check).
  static std::vector<std::string> Check(std::string_view path);
  // The parsed template, cached after the first load.
  static const nlohmann::json* Load(std::string_view path);
  static void ClearCache();
};

}  // namespace platform
