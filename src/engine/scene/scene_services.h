// What the scene and its components reach of the running engine, without knowing the engine:
// the scheduler, the log, the clock and the screen, plus the services of the parts above the
// scene (the physics world, the audio mixer), looked up by type. The engine builds one and
// hands it to its scene; components reach it through gameObject().scene().services().
//
//   services.Provide(mixer);                              // the engine, once, at start-up
//   AudioMixer& mixer = scene.services().Get<AudioMixer>();   // an AudioSource
//
// The Engine itself is only named here: game code gets it back through Component::engine().
#pragma once
#include <cstdlib>
#include <vector>

#include "engine/core/type_key.h"

namespace engine {

class Engine;
class Log;
class Routines;
struct FrameClock;
struct Screen;

class SceneServices {
 public:
  SceneServices(Engine& inEngine, Routines& inRoutines, Log& inLog, const FrameClock& inClock,
                const Screen& inScreen)
      : engine(inEngine), routines(inRoutines), log(inLog), clock(inClock), screen(inScreen) {}
  SceneServices(const SceneServices&) = delete;
  SceneServices& operator=(const SceneServices&) = delete;

  Engine& engine;
  Routines& routines;
  Log& log;
  const FrameClock& clock;
  const Screen& screen;

  // A service of a higher part, registered once before the scene is used.
  template <class T>
  void Provide(T& service) {
    provided_.push_back({TypeKey<T>(), &service});
  }
  // The service registered for T; asking for one never provided is a wiring fault.
  template <class T>
  T& Get() const {
    for (const Entry& e : provided_) {
      if (e.key == TypeKey<T>()) return *static_cast<T*>(e.service);
    }
    std::abort();
  }

 private:
  struct Entry {
    const void* key;
    void* service;
  };
  std::vector<Entry> provided_;
};

}  // namespace engine
