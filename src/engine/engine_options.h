// What a backend hands the engine when it builds one. Every field has a safe default, so
// tests set only what they look at.
//
//   engine::EngineOptions options;
//   options.clock = std::make_unique<engine::FixedStepClock>(0.02);
//   options.resources = engine::EmbeddedResources();
//   engine::Engine e(std::move(options));
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/services/embedded_resources.h"
#include "engine/services/clipboard.h"
#include "engine/services/http.h"
#include "engine/services/preference_storage.h"
#include "engine/services/settings.h"
#include "engine/services/url_opener.h"

namespace engine {

struct EngineOptions {
  std::unique_ptr<ClockSource> clock = std::make_unique<FixedStepClock>();
  std::uint64_t randomSeed = Random::DEFAULT_SEED;
  std::optional<std::uint64_t> idSeed;  // UUIDs from a sequence of their own (Random::SeedIds)
  std::unique_ptr<PreferenceStorage> preferences;  // nothing: kept in memory
  std::span<const EmbeddedResource> resources;     // usually EmbeddedResources()
  Settings settings;
  Screen screen;
  std::unique_ptr<HttpClient> http;      // nothing: every request fails as offline
  std::unique_ptr<UrlOpener> urlOpener;  // nothing: opening is refused with a log line
  std::unique_ptr<Clipboard> clipboard;  // nothing: a MemoryClipboard
  bool echoLog = true;
};

}  // namespace engine
