/*
 * Zooms the camera by how much the distance between two fingers changes from frame to frame. The
 * starting frame only records the distance, so the zoom begins without a jump.
 */
#include "game/play/pinch_zoom.h"

#include <vector>

#include "engine/engine.h"
#include "game/play/game_camera.h"
#include "game/play/play_state.h"
#include "input/touch_input.h"

void PinchZoom::Step(PlayState& m) {
  touch::TouchInput* input = touch::TouchInput::Find(m.engine());
  if (!input) return;
  const std::vector<touch::Finger*> fingers = input->GetFingers(true, true);
  const auto distance = [&] { return input->GetScaledDistance(fingers, touch::TouchInput::GetScreenCenter(fingers)); };
  if (m.pinching) {
    if (fingers.size() == 2) {
      const float d = distance();
      // A distance growing from 200 to 212 in a 0.02 second frame zooms by 0.24.
      m.gameCamera->Zoom((d - m.lastPinchingDistance) * m.engine().clock().deltaTime);
      m.lastPinchingDistance = d;
    } else {
      m.pinching = false;
    }
  }
  if (!m.pinching && fingers.size() == 2) {
    m.pinching = true;
    m.lastPinchingDistance = distance();
  }
}
