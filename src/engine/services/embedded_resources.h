// Text resources compiled into the binary from assets/ (see cmake/embed_assets.cmake).
// Usage: engine::EmbeddedResources() lists every file; Resources looks paths up in it.
#pragma once
#include <cstddef>
#include <span>

namespace engine {

struct EmbeddedResource {
  const char* path;  // relative to assets/, extension dropped: "Levels/lv12"
  const char* data;  // the file's bytes, followed by a terminating zero
  std::size_t size;  // byte count without the terminating zero
};

std::span<const EmbeddedResource> EmbeddedResources();

}  // namespace engine
