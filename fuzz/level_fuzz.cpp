// Any text as level 1's file: read it and build the level scene from it, as the level
// selector's choice of that level would, then play a few frames. A bad file must end in a
// log line and the way back to the selector, never a crash, a hang or a non-finite world.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_options.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/services/embedded_resources.h"
#include "engine/view/camera.h"
#include "game/game_registry.h"
#include "game/play/game_manager.h"
#include "game/play/level_loading.h"
#include "game/scenes/level_scene.h"
#include "input/touch_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<engine::EmbeddedResource> table = {{"Levels/lv1", text.c_str(), text.size()}};
  for (const engine::EmbeddedResource& r : engine::EmbeddedResources()) table.push_back(r);
  engine::EngineOptions options;
  options.resources = table;
  options.echoLog = false;
  auto e = std::make_unique<engine::Engine>(std::move(options));
  auto touch = std::make_unique<touch::TouchInput>(*e);
  e->AddInputStage(*touch);
  RegisterGameScenes(*e);
  // Where a bad file sends the player: reached is all that counts here, not that scene's build.
  e->RegisterScene(LevelLoading::SCENE_ON_BAD_LEVEL, [](engine::Scene&) {});
  GameManager::levelNum = 1;
  e->LoadScene(LevelScene::NAME);
  for (int frame = 0; frame < 3; ++frame) e->Tick();
  for (const engine::Camera* camera : e->scene().FindAll<engine::Camera>()) {
    const glm::vec3 p = camera->transform().Position();
    if (!std::isfinite(p.x + p.y + p.z + camera->orthographicSize)) std::abort();
  }
  e.reset();  // the scene goes first, while the touch package it unsubscribes from exists
  ResetGameStatics();
  return 0;
}
