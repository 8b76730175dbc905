// The engine context: the one place through which game code reaches the scene, the clock
// and every service. Backends build one Engine, register the game's scenes, then call
// Tick() once per frame.
//
//   engine::Engine e(std::move(options));   // see engine_options.h; Engine e; for defaults
//   e.RegisterScene("Menu", BuildMenu);
//   e.LoadScene("Menu");            // takes effect in step 2 of the next frame
//   while (running) e.Tick();
//
// Frame order (one Tick), which many behaviours rely on:
//   1 clock advances   2 pending scene load   3 pending Starts   3b OnScreenChanged when the
//   screen differs from the last frame's   4 physics overlaps
//   5 input stages (fingers, keys, swipes, UI clicks, finished HTTP requests, a save that
//     waited for a busy store)   6 Update
//   7 due routines resume   8 LateUpdate   9 due destroys, freed memory   10 render
//
// This header names the services without including them: include the header of each one you
// use (engine/scene/scene.h, engine/core/log.h, engine/physics/physics.h, ...). The frame
// driver calls of the parts take a FrameKey that only the Engine makes (core/frame_key.h).
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/screen.h"

namespace engine {

class AudioMixer;
class Engine;
class HttpClient;
class KeyInput;
class Log;
class Physics;
class PointerInput;
class TextInput;
class Clipboard;
class Preferences;
class Random;
class Resources;
class Routines;
class Scene;
class SceneServices;
class Settings;
class UiSystem;
class UrlOpener;
enum class UrlSource;
struct EngineOptions;

// Work that runs in step 5 of every frame, in the order added (touch input, ...). Raw pointer
// input is applied before them and the UI's clicks run after them.
class InputStage {
 public:
  virtual ~InputStage() = default;
  virtual void ProcessInput(Engine& engine) = 0;
};

// Step 10. Headless uses a renderer that draws nothing.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Render(Engine& engine) = 0;
};

class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  Engine();
  explicit Engine(EngineOptions options);
  Engine(const Engine&) = delete;
  ~Engine();

  Scene& scene() { return *scene_; }
  const Scene& scene() const { return *scene_; }
  const FrameClock& clock() const { return clock_; }
  Routines& routines() { return *routines_; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  Log& log() { return *log_; }
  Random& random() { return *random_; }
  Preferences& preferences() { return *preferences_; }
  const Resources& resources() const { return *resources_; }
  Settings& settings() { return *settings_; }
  const Settings& settings() const { return *settings_; }
  HttpClient& http() { return *http_; }
  // Fed to the audio device by the backend (its own thread may call Mix).
  AudioMixer& audio() { return *audio_; }
  // The operating system's open-URL service; logs one line, the address opened or refused.
  // An address from settings or from outside opens only when it is https:// (or http:// to
  // this machine); a constant of the game's own (its store link) may have any scheme.
  void OpenUrl(const std::string& url);
  void OpenBuiltInUrl(const std::string& url);
  PointerInput& input() { return *input_; }
  const PointerInput& input() const { return *input_; }
  // The keys pressed since the last frame (engine/ui/key_input.h).
  KeyInput& keys() { return *keys_; }
  const KeyInput& keys() const { return *keys_; }
  // The line being typed, when a scene has opened one.
  TextInput& text() { return *text_; }
  const TextInput& text() const { return *text_; }
  Clipboard& clipboard() { return *clipboard_; }
  UiSystem& ui() { return *ui_; }
  const UiSystem& ui() const { return *ui_; }
  Physics& physics() { return *physics_; }

  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return sceneBuilders_.count(name) > 0; }
  // Every registered scene's name, in alphabetical order.
  std::vector<std::string> SceneNames() const;
  void LoadScene(const std::string& name);
  const std::string& ActiveSceneName() const { return activeScene_; }
  // Scene loads that have taken effect so far: a change means another scene is live.
  std::uint64_t SceneLoads() const { return sceneLoads_; }

  void AddInputStage(InputStage& stage) { inputStages_.push_back(&stage); }
  const std::vector<InputStage*>& InputStages() const { return inputStages_; }
  void SetRenderer(Renderer* renderer) { renderer_ = renderer; }

  void Tick();

 private:
  void Open(const std::string& url, UrlSource source);

  std::unique_ptr<ClockSource> clockSource_;
  std::unique_ptr<Log> log_;  // first: the services below log through it
  FrameClock clock_;
  Screen screen_;
  Screen seenScreen_;  // what the scene was last laid out for
  std::unique_ptr<Random> random_;
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<UrlOpener> urlOpener_;
  std::unique_ptr<AudioMixer> audio_;
  std::unique_ptr<Routines> routines_;
  std::unique_ptr<Physics> physics_;  // before scene_: colliders report to it while the scene tears down
  std::unique_ptr<SceneServices> services_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<PointerInput> input_;
  std::unique_ptr<KeyInput> keys_;
  std::unique_ptr<TextInput> text_;
  std::unique_ptr<Clipboard> clipboard_;
  std::map<std::string, SceneBuilder> sceneBuilders_;
  std::string pendingScene_;
  std::string activeScene_;
  std::uint64_t sceneLoads_ = 0;
  std::vector<InputStage*> inputStages_;
  Renderer* renderer_ = nullptr;
};

}  // namespace engine
