/*
 * Builds a map of views into the table once and answers look-ups from it.
 */
#include "engine/services/resources.h"

namespace engine {

Resources::Resources(std::span<const EmbeddedResource> table) {
  texts.reserve(table.size());
  for (const EmbeddedResource& resource : table) {
    // emplace ignores a path already present; the explicit size keeps zero bytes inside a text.
    texts.emplace(resource.path, std::string_view(resource.data, resource.size));
  }
}

std::optional<std::string_view> Resources::LoadText(std::string_view path) const {
  const auto found = texts.find(path);
  if (found == texts.end()) {
    return std::nullopt;
  }
  return found->second;
}

}  // namespace engine
