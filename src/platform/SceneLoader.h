#pragma once
// Builds objects from scene and template files. Strict: unknown component
// types, unknown fields, values of the wrong type and references that resolve
// to nothing are errors naming the file, the object path and the field, and a
// file with any error builds nothing.
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/LoadContext.h"

namespace engine {

class Engine;
class GameObject;

// Parses a scene file ({"objects": [...]}) into dormant root objects. A root
// named like one of `kept` (live roots kept from earlier scenes as the only
// copy) gives way to it: it is not returned, the file's references into it
// resolve into the kept root, and the kept root's own references are set again
// from the file, so that they reach this scene's objects.
std::vector<std::unique_ptr<GameObject>> BuildSceneFile(Engine& engine, const std::filesystem::path& file,
                                                        const std::vector<GameObject*>& kept = {});
// Starts reading and parsing a scene file ahead, on a worker thread where the
// build has threads (otherwise it does nothing): a scene asked for in one
// frame opens at the start of the next, and its file is ready by then. The
// next BuildSceneFile of the same, unchanged file takes that result (waiting
// for it if it is not done); any other reads the file itself.
void PrefetchSceneFile(const std::filesystem::path& file);
// Parses a template file (one object) into a dormant object.
std::unique_ptr<GameObject> BuildTemplateFile(Engine& engine, const std::filesystem::path& file);
// The same from already parsed JSON (tests build fixtures in code this way).
std::vector<std::unique_ptr<GameObject>> BuildObjects(Engine& engine, const nlohmann::json& objects,
                                                      const std::string& fileLabel,
                                                      const std::vector<GameObject*>& kept = {});

}  // namespace engine
