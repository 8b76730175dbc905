// Finger events of a level scene made into gestures: a press on a piece selects it (placing
// it on the board first if it floated), moving that finger drags it over the ground plane,
// lifting it drops the piece on the grid, a press elsewhere returns to world mode. Only the
// finger that pressed the piece moves or drops it; other fingers never do, also after it
// has lifted, so a lift leaves the piece on a cell or at its floating home, never between.
//
//   FingerGestures::Down(manager, finger);             // GameManager::HandleFingerDown
//   const bool dropped = FingerGestures::Up(manager, finger);   // a win check is then due
//   if (!FingerGestures::PressRefused(manager)) FingerGestures::Press(manager, piece);  // a key's
//
// Each tests the controller's guards first, in a fixed order. A finger that holds its piece
// still for HOLD_SECONDS shows the piece's open sides as arrows until it moves or lifts.
// Press and SetDown are the steps of a press and a drop without a finger: the keyboard's
// selection and its drop take them, so counters, sounds and the landing are the same.
#pragma once
class Path;
class PlayState;
namespace touch {
class Finger;
}  // namespace touch

struct FingerGestures {
  static constexpr float HOLD_SECONDS = 0.35f;
  static constexpr float HOLD_SLACK_PIXELS = 12;  // a resting finger's wobble

  // A press on a piece would be ignored now, wherever it hit: the tutorial's swipe step, the
  // win, the input lock, a pinch or a finger dragging a piece.
  static bool PressRefused(const PlayState& manager);
  static void Down(PlayState& manager, touch::Finger& finger);
  // Selects the piece as a press on it does: a floating one lands on the board first, and it
  // counts as a pick-up.
  static void Press(PlayState& manager, Path& piece);
  static void Update(PlayState& manager, touch::Finger& finger);
  // True when the lift was a drop (also one with no piece left selected): the caller then
  // schedules a win check.
  static bool Up(PlayState& manager, touch::Finger& finger);
  // Sets the selected piece down as a lift does: snapped to a cell or home. False when no
  // drop may happen now (no piece selected, the win, a finger still dragging).
  static bool SetDown(PlayState& manager);

 private:
  static void HoldStill(PlayState& manager, const touch::Finger& finger);
};
