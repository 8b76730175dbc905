// The workshop's draft and its undo: each change makes a new layout and keeps the one before,
// so undo is a step back through the list. The draft need not be playable (a base may still
// be missing); the verdict says what it lacks.
//
//   EditModel model;
//   model.PlaceBase(EditModel::Role::Start, RingPad::FromIndex(3));   // its yaw follows from the pad
//   model.ToggleRock(1, 2);  model.CycleCount(LevelLayout::SHAPES - 1);  model.TurnWorld(1);
//   model.Undo();
//   std::string slot = EditModel::Text(model.Draft());                // the draft's one store slot
//
// A base put on a pad another base holds swaps places with it, or takes the pad when the
// placed role had none; the middle base put again on its own pad is taken away.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/level_layout.h"

class EditModel {
 public:
  enum class Role { Start, End, Middle };
  static constexpr std::size_t UNDO_DEPTH = 200;

  explicit EditModel(LevelLayout start = {}) : draft(start) {}

  const LevelLayout& Draft() const { return draft; }
  bool CanUndo() const { return !history.empty(); }

  // Each returns false, and keeps no undo step, when it changes nothing.
  bool PlaceBase(Role role, RingPad pad);
  bool ToggleRock(int column, int row);
  // One more piece of the shape, back to none after the scene's every copy.
  bool CycleCount(int shape);
  bool TurnWorld(int quarterTurns);
  // A whole new draft (a level opened to edit), undoable like any change.
  bool Replace(const LevelLayout& layout);
  bool Undo();

  // The draft as its store slot holds it, and back; nothing for text that is not one.
  static std::string Text(const LevelLayout& layout);
  static std::optional<LevelLayout> FromText(std::string_view text);

 private:
  bool Change(const LevelLayout& next);
  std::optional<RingPad>& Slot(LevelLayout& layout, Role role) const;

  LevelLayout draft;
  std::vector<LevelLayout> history;
};
