// Fits the workshop around its board on a phone held sideways. GameCamera's sideways fit puts
// the board against the left edge, as in a level; this raises the camera's mount so the board
// stands in the middle of the screen's height, with room for the turn row above it and the
// verdict below, and gives the interface two sides: `boardSide` over the board, `panelSide`
// the rest. Upright the mount is at rest and both sides are back as the scene built them.
//
//   auto& fit = s.CreateObject("ScreenFit").AddComponent<WorkshopScreenFit>();  // after the camera
//   fit.camera = &gameCamera;  fit.mount = &cameraParent;  fit.raise = LevelSceneLayout::BOARD_SCREEN_Y;
//   fit.boardSide = &boardRect;  fit.panelSide = &panelRect;
#pragma once
#include <optional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/frontend/rect_placement.h"

class GameCamera;

class WorkshopScreenFit : public engine::Component {
 public:
  std::string_view TypeName() const override { return "WorkshopScreenFit"; }

  engine::Ref<GameCamera> camera;  // its fit decides; it wakes first
  engine::Ref<engine::GameObject> mount;  // the camera's parent, at rest upright
  engine::Ref<engine::RectTransform> boardSide;
  engine::Ref<engine::RectTransform> panelSide;
  float raise = 0;  // world units the view rises sideways, along its own up

  void Awake() override { Apply(); }
  void OnScreenChanged() override { Apply(); }

 private:
  void Apply();

  std::optional<RectPlacement> uprightBoard;  // as built, from the first Apply
  std::optional<RectPlacement> uprightPanel;
};
