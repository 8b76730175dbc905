/*
 * Edits a level draft and keeps the way back. Each edit reaches the draft as a whole layout
 * through Change, which refuses one equal to the draft and otherwise stores the old draft before
 * adopting the new. Undo takes the last stored draft and bypasses Change, so there is no redo.
 * Text and FromText work apart from this state, turning a layout into a line of numbers and back.
 */
#include "game/workshop/edit_model.h"

#include <charconv>

namespace {

// Stands in the text for a base not yet placed; real pad indices start at 0, so the two cannot
// clash.
constexpr int NO_PAD = -1;
// FromText compares the first number with a literal 1, so both must change together.
constexpr const char* TEXT_VERSION = "1";

int PadNumber(const std::optional<RingPad>& pad) { return pad ? pad->Index() : NO_PAD; }

}  // namespace

std::optional<RingPad>& EditModel::Slot(LevelLayout& layout, Role role) const {
  switch (role) {
    case Role::Start:
      return layout.start;
    case Role::End:
      return layout.end;
    default:
      return layout.middle;
  }
}

bool EditModel::Change(const LevelLayout& next) {
  if (next == draft) return false;
  history.push_back(draft);
  // Past UNDO_DEPTH the oldest step goes, so the 201st change gives up the first.
  if (history.size() > UNDO_DEPTH) history.erase(history.begin());
  draft = next;
  return true;
}

bool EditModel::PlaceBase(Role role, RingPad pad) {
  LevelLayout next = draft;
  std::optional<RingPad>& mine = Slot(next, role);
  if (mine == pad) {
    if (role != Role::Middle) return false;
    mine.reset();
    return Change(next);
  }
  for (Role other : {Role::Start, Role::End, Role::Middle}) {
    std::optional<RingPad>& theirs = Slot(next, other);
    // With the start on pad 3 and the end on 7, placing the start on 7 moves the end to 3. An
    // unplaced start would leave the end empty. `mine` must keep its old pad until this loop is
    // over.
    if (other != role && theirs == pad) theirs = mine;
  }
  mine = pad;
  return Change(next);
}

bool EditModel::ToggleRock(int column, int row) {
  if (column < 0 || row < 0 || column >= RingPad::PER_EDGE || row >= RingPad::PER_EDGE) return false;
  LevelLayout next = draft;
  // One bit per cell, row by row: column 1, row 2 flips bit 1 + 4 * 2 = 9.
  next.rocks ^= static_cast<std::uint16_t>(1u << (column + RingPad::PER_EDGE * row));
  return Change(next);
}

bool EditModel::CycleCount(int shape) {
  if (shape < 0 || shape >= LevelLayout::SHAPES) return false;
  LevelLayout next = draft;
  int& count = next.offered[shape];
  count = count >= LevelLayout::Copies(shape) ? 0 : count + 1;
  return Change(next);
}

bool EditModel::TurnWorld(int quarterTurns) {
  LevelLayout next = draft;
  // The remainder of a negative number is negative in C++, hence the added 4: from 0, a turn of -1
  // gives -1, then 3.
  next.yawTurns = ((next.yawTurns + quarterTurns) % 4 + 4) % 4;
  return Change(next);
}

bool EditModel::Replace(const LevelLayout& layout) { return Change(layout); }

bool EditModel::Undo() {
  if (history.empty()) return false;
  draft = history.back();
  history.pop_back();
  return true;
}

std::string EditModel::Text(const LevelLayout& layout) {
  std::string text = TEXT_VERSION;
  for (int n : {layout.yawTurns, PadNumber(layout.start), PadNumber(layout.end), PadNumber(layout.middle)}) {
    text += " " + std::to_string(n);
  }
  for (int count : layout.offered) text += " " + std::to_string(count);
  return text + " " + std::to_string(layout.rocks);
}

std::optional<LevelLayout> EditModel::FromText(std::string_view text) {
  std::vector<int> numbers;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    int n = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), n);
    // The whole word must be a number that fits an int; "3x" fails, and so does the empty word
    // between two spaces.
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    numbers.push_back(n);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
  }
  // The version, then the yaw and three pads, the count of each shape, and the rocks.
  constexpr std::size_t FIELDS = 1 + 4 + LevelLayout::SHAPES + 1;
  if (numbers.size() != FIELDS || numbers[0] != 1) return std::nullopt;
  LevelLayout layout;
  if (numbers[1] < 0 || numbers[1] > 3) return std::nullopt;
  layout.yawTurns = numbers[1];
  for (int i = 0; i < 3; ++i) {
    const int pad = numbers[2 + i];
    if (pad < NO_PAD || pad >= RingPad::COUNT) return std::nullopt;
    std::optional<RingPad>& slot = i == 0 ? layout.start : i == 1 ? layout.end : layout.middle;
    if (pad != NO_PAD) slot = RingPad::FromIndex(pad);
  }
  for (int shape = 0; shape < LevelLayout::SHAPES; ++shape) {
    const int count = numbers[5 + shape];
    if (count < 0 || count > LevelLayout::Copies(shape)) return std::nullopt;
    layout.offered[shape] = count;
  }
  // Refuses a bit beyond the board's cells before the value is narrowed.
  if (numbers.back() < 0 || numbers.back() >= (1 << LevelLayout::CELLS)) return std::nullopt;
  layout.rocks = static_cast<std::uint16_t>(numbers.back());
  return layout;
}
