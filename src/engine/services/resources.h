// Resources: text resources by path, e.g. "Levels/lv12" for assets/Levels/lv12.json. Every
// backend reads the same table, compiled into the binary from assets/.
// Usage: Resources resources(EmbeddedResources());  resources.LoadText("Levels/lv12").
#pragma once
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "engine/services/embedded_resources.h"

namespace engine {

class Resources {
 public:
  // Indexes the table once. Nothing is copied: the table's texts must outlive this object,
  // which the embedded table always does. With duplicate paths the first entry wins.
  explicit Resources(std::span<const EmbeddedResource> table);

  // The text stored under exactly this path (case-sensitive, no extension); nullopt when absent.
  std::optional<std::string_view> LoadText(std::string_view path) const;

 private:
  std::unordered_map<std::string_view, std::string_view> texts;
};

}  // namespace engine
