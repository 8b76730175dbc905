/*
 * Builds the engine's services from the options, then drives them one frame per Tick. Missing
 * storage, clock, HTTP client and clipboard get in-process replacements, so the rest uses them
 * unchecked; the URL opener and the renderer may stay null and are tested at each use. LoadScene
 * only notes a name, and a later Tick swaps the scene before running its Starts and updates.
 */
#include "engine/engine.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/frame_key.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/engine_options.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_services.h"
#include "engine/services/loggable_url.h"
#include "engine/services/memory_preference_storage.h"
#include "engine/services/offline_http_client.h"
#include "engine/services/preferences.h"
#include "engine/services/resources.h"
#include "engine/services/url_opener.h"
#include "engine/ui/key_input.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

std::unique_ptr<PreferenceStorage> OrInMemory(std::unique_ptr<PreferenceStorage> storage) {
  return storage ? std::move(storage) : std::make_unique<MemoryPreferenceStorage>();
}

}  // namespace

Engine::Engine() : Engine(EngineOptions{}) {}

// Members are initialised in the order engine.h declares them, whatever the order of this list.
// Preferences needs *log_, SceneServices needs *routines_ and UiSystem needs *scene_, so moving a
// declaration can bind a reference to something not yet built.
Engine::Engine(EngineOptions options)
    : clockSource_(std::move(options.clock)),
      log_(std::make_unique<Log>()),
      screen_(options.screen),
      seenScreen_(options.screen),
      random_(std::make_unique<Random>(options.randomSeed)),
      preferences_(std::make_unique<Preferences>(OrInMemory(std::move(options.preferences)), *log_)),
      resources_(std::make_unique<Resources>(options.resources)),
      settings_(std::make_unique<Settings>(std::move(options.settings))),
      http_(options.http ? std::move(options.http) : std::make_unique<OfflineHttpClient>()),
      urlOpener_(std::move(options.urlOpener)),
      audio_(std::make_unique<AudioMixer>()),
      routines_(std::make_unique<Routines>()),
      physics_(std::make_unique<Physics>()),
      services_(std::make_unique<SceneServices>(*this, *routines_, *log_, clock_, screen_)),
      scene_(std::make_unique<Scene>(*services_)),
      ui_(std::make_unique<UiSystem>(*scene_)),
      input_(std::make_unique<PointerInput>(*ui_)),
      keys_(std::make_unique<KeyInput>()),
      text_(std::make_unique<TextInput>()),
      clipboard_(options.clipboard ? std::move(options.clipboard) : std::make_unique<MemoryClipboard>()) {
  // Reached only when the caller cleared the default clock; Tick dereferences it without a test.
  if (!clockSource_) clockSource_ = std::make_unique<FixedStepClock>();
  log_->SetEcho(options.echoLog);
  // Tests whether a seed was given, not its value, so 0 is a usable id seed.
  if (options.idSeed) random_->SeedIds(*options.idSeed);
  services_->Provide(*physics_);
  services_->Provide(*audio_);
}

Engine::~Engine() {
  // Objects go before the scheduler so their routines are stopped by their owners' teardown.
  scene_.reset();
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { sceneBuilders_[name] = std::move(builder); }

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& entry : sceneBuilders_) names.push_back(entry.first);
  return names;
}

// Of several calls before a Tick the last known name wins; an unknown one leaves an earlier
// request pending.
void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    log_->Error("LoadScene: no scene named \"" + name + "\"");
    return;
  }
  pendingScene_ = name;
}

void Engine::OpenUrl(const std::string& url) { Open(url, UrlSource::Outside); }

void Engine::OpenBuiltInUrl(const std::string& url) { Open(url, UrlSource::BuiltIn); }

// The opener answers with an empty string on success and otherwise with the reason for refusing.
void Engine::Open(const std::string& url, UrlSource source) {
  const std::string refused = urlOpener_ ? urlOpener_->Open(url, source) : "nothing here opens addresses";
  if (refused.empty()) {
    log_->Info("Opened " + LoggableUrl(url));
  } else {
    log_->Warning("Could not open " + LoggableUrl(url) + ": " + refused);
  }
}

void Engine::Tick() {
  const FrameKey key;
  double delta = clockSource_->NextDeltaSeconds();
  // The sum is kept in double and narrowed afresh each frame. At 262144 s neighbouring floats lie
  // 0.03125 s apart, coarser than a 0.02 s step.
  clock_.exactTime += delta;
  clock_.time = static_cast<float>(clock_.exactTime);
  clock_.deltaTime = static_cast<float>(delta);
  clock_.frame += 1;
  routines_->SetClock(key, clock_.exactTime, clock_.frame);

  if (!pendingScene_.empty()) {
    // Taken out and cleared before any scene code runs, so a LoadScene made during teardown or
    // building survives for the next frame.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    scene_->UnloadAllButSurvivors(key);
    activeScene_ = name;
    ++sceneLoads_;
    seenScreen_ = screen_;  // the new scene lays itself out for the screen as it is
    scene_->BuildWith(key, sceneBuilders_.at(name));
  }
  scene_->RunPendingStarts(key);
  // However often a backend changed the screen since the last frame, scenes hear it once.
  if (screen_ != seenScreen_) {
    // Stored before the hooks run, so a size they change themselves is reported next frame.
    seenScreen_ = screen_;
    scene_->RunScreenChanged(key);
  }
  physics_->Step(key, *scene_);
  physics_->Dispatch(key);
  input_->ApplyPending(key);
  keys_->ApplyPending(key);
  text_->ApplyPending(key);
  for (InputStage* stage : inputStages_) stage->ProcessInput(*this);
  ui_->ProcessInput(key, *input_);
  http_->Poll();
  preferences_->RetryWaitingSave();
  scene_->RunUpdate(key);
  routines_->ResumeDue(key);
  // Runs after Update and the routines, so it sees what both moved this frame.
  scene_->RunLateUpdate(key);
  scene_->RunDueDestroys(key, clock_.exactTime);
  scene_->FreeDestroyed(key);
  if (renderer_) renderer_->Render(*this);
}

}  // namespace engine
