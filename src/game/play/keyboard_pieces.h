// The keyboard's way through a level's pieces, for players who cannot drag: which piece Tab
// selects next, and where an arrow moves the selected piece. The press and the drop
// themselves are FingerGestures' (Press, SetDown), so a key counts and sounds as a touch does.
//
//   if (Path* next = KeyboardPieces::Next(manager, shift ? -1 : 1)) FingerGestures::Press(manager, *next);
//   KeyboardPieces::Move(manager, KeyboardPieces::UP);   // one cell up-right on screen
#pragma once
#include <glm/vec2.hpp>

class Path;
class PlayState;

struct KeyboardPieces {
  // The board is a diamond on screen: each arrow moves along one of its edges.
  static constexpr glm::vec2 UP{1, 1};      // up-right
  static constexpr glm::vec2 RIGHT{1, -1};  // down-right
  static constexpr glm::vec2 DOWN{-1, -1};  // down-left
  static constexpr glm::vec2 LEFT{-1, 1};   // up-left

  // The piece after (step > 0) or before the selected one: the floating pieces that have
  // popped in, then the placed ones by cell, each set in rows from the top of the screen,
  // each row left to right. With none selected, the first or the last. Nothing
  // when there is no piece to press.
  static Path* Next(const PlayState& manager, int step);
  // Moves the selected piece one cell the way `screenDirection` points on screen, along the
  // board as it stands (turned with it), skipping cells another piece, a base or a rock
  // takes; at the board's edge, or with no free cell that way, it stays. False when it stayed.
  static bool Move(PlayState& manager, glm::vec2 screenDirection);

 private:
  static constexpr float SCREEN_PROBE_PIXELS = 100;  // how far along the screen the way is read
  static constexpr float ROW_PIXELS = 20;            // cells closer than this on screen share a row
  static constexpr float CELL = 3;
  static constexpr float EDGE_CELL = 4.5f;
  static constexpr float SAME_CELL = 0.5f;
};
