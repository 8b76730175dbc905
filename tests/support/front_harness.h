// The front-end scenes in the headless engine, played through raw input as a player would.
//
//   FrontHarness h(FrontOptions().Prefs(R"({"max_unlocked_lv": 10})"));
//   h.game.LoadScene("LevelSelector");
//   h.game.TapUI("ButtonNext");
//   EXPECT_EQ(h.Saved("already_rated"), 1);
//
// The sound manager and the activity reporter are made as the game makes them at start-up
// (LastingObjects), unless `probeSound` asks for a sound manager whose clips are flat levels
// (AudioProbe), so the mixer's peak tells which sound played. HTTP is offline: every report fails
// as "network". Statics go back to their start values before and after each harness.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "support/audio_probe.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/scene/scene.h"
#include "engine/services/preferences.h"
#include "engine/services/memory_preference_storage.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/sound_manager.h"
#include "game/game_registry.h"
#include "game/scenes/lasting_objects.h"
#include "platform/headless/headless_driver.h"

struct FrontOptions {
  std::optional<std::string> prefs;  // the stored JSON text at start; nothing: a fresh install
  engine::Screen screen;
  engine::Settings settings;
  bool probeSound = false;
  LastingObjects::Sounds sounds = LastingObjects::Sounds::BeforeFirstFrame;

  FrontOptions& Prefs(std::string text) {
    prefs = std::move(text);
    return *this;
  }
  FrontOptions& ScreenSize(int width, int height) {
    screen.width = width;
    screen.height = height;
    return *this;
  }
  FrontOptions& Set(std::string key, std::string value) {
    settings.Set(std::move(key), std::move(value));
    return *this;
  }
  FrontOptions& ProbeSound() {
    probeSound = true;
    return *this;
  }
  FrontOptions& SoundsWhileRunning() {
    sounds = LastingObjects::Sounds::WhileRunning;
    return *this;
  }
};

struct FrontHarness {
  static constexpr float BUTTON_LEVEL = 0.3f;  // the probe's click
  static constexpr float MAGIC1_LEVEL = 0.6f;  // played at half volume: peaks at 0.3
  static constexpr float MAGIC2_LEVEL = 0.2f;

  using Options = FrontOptions;

  static platform::HeadlessOptions DriverOptions(Options& o, std::shared_ptr<engine::MemoryPreferenceStorage::Contents> store) {
    ResetGameStatics();
    store->text = o.prefs;
    platform::HeadlessOptions h;
    h.screen = o.screen;
    h.settings = std::move(o.settings);
    h.preferences = std::make_unique<engine::MemoryPreferenceStorage>(std::move(store));
    return h;
  }

  explicit FrontHarness(Options o = {})
      : store(std::make_shared<engine::MemoryPreferenceStorage::Contents>()), game(DriverOptions(o, store)) {
    RegisterGameScenes(game.engine());
    if (o.probeSound) {
      AddProbeSound();
    } else {
      LastingObjects::Create(game.engine(), o.sounds);
    }
  }
  FrontHarness(const FrontHarness&) = delete;
  ~FrontHarness() { ResetGameStatics(); }

  engine::Engine& engine() { return game.engine(); }
  engine::Scene& scene() { return game.engine().scene(); }

  template <class T>
  T& Only() {
    return *scene().FindFirst<T>();
  }

  // The value last saved under `key`; nothing when never saved.
  std::optional<int> Saved(const std::string& key) const {
    if (!store->text) return std::nullopt;
    const auto stored = nlohmann::json::parse(*store->text, nullptr, false);
    if (!stored.is_object() || !stored.contains(key) || !stored[key].is_number_integer()) return std::nullopt;
    return stored[key].get<int>();
  }

  // The centre of an active UI element on screen.
  glm::vec2 CentreOf(const std::string& name) {
    engine::GameObject* o = scene().Find(name);
    auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->ScreenRect().Center() : glm::vec2(-1);
  }

  // The loudest sample of the next `frames` of sound; mixing consumes them.
  float Peak(int frames = 2048) { return test_support::AudioProbe::Peak(engine().audio(), frames); }

  bool IsShown(const std::string& name) { return scene().Find(name) != nullptr; }

  void AddProbeSound() {
    engine::GameObject& holder = scene().CreateObject(LastingObjects::SOUND_MANAGER);
    holder.AddComponent<engine::AudioSource>().clip = test_support::AudioProbe::Constant(0, 8820);
    auto& sound = holder.AddComponent<SoundManager>();
    sound.soundButton = test_support::AudioProbe::Constant(BUTTON_LEVEL, 2000);
    sound.soundMagic1 = test_support::AudioProbe::Constant(MAGIC1_LEVEL, 2000);
    sound.soundMagic2 = test_support::AudioProbe::Constant(MAGIC2_LEVEL, 2000);
  }

  std::shared_ptr<engine::MemoryPreferenceStorage::Contents> store;
  platform::HeadlessDriver game;
};
