/*
 * Builds a small scene in code and registers it under a name, with one button that switches the
 * cube on and off.
 */
#include "platform/headless/sandbox_scene.h"

#include "engine/core/orientation.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_components.h"
#include "engine/view/camera.h"
#include "engine/view/render_components.h"

namespace {

void BuildSandbox(engine::Scene& scene) {
  auto& camera = scene.CreateObject("Main Camera");
  camera.transform().localPosition = {0, 10, -10};
  camera.transform().localRotation = engine::FromEuler({45, 0, 0});
  camera.AddComponent<engine::Camera>().orthographicSize = 6;

  auto& cube = scene.CreateObject("Cube");
  cube.AddComponent<engine::MeshRenderer>();

  auto& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::RectTransform>();
  auto& button = scene.CreateObject("ButtonToggle", &canvas);
  auto& rect = button.AddComponent<engine::RectTransform>();
  rect.anchoredPosition = {0, -700};
  rect.sizeDelta = {300, 160};
  button.AddComponent<engine::Image>();
  // The click handler outlives this function, so it captures a Ref and tests it on each click
  // instead of holding a reference to the local name.
  engine::Ref<engine::GameObject> cubeRef = cube;
  button.AddComponent<engine::Button>().onClick = [cubeRef] {
    if (cubeRef) cubeRef->SetActive(!cubeRef->ActiveSelf());
  };
}

}  // namespace

// Hands the builder over without calling it here; a script then reaches the scene with a load
// command naming "Sandbox".
void RegisterSandboxScene(engine::Engine& engine) { engine.RegisterScene("Sandbox", BuildSandbox); }
