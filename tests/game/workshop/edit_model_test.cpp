/*
 * Drives the level editor's model without a scene: each test makes changes through its calls and
 * reads the result from the draft. The tests share nothing, since every one builds its own model
 * or layout. A change that takes effect returns true and can be undone, and one that alters
 * nothing returns false, so the return values are checked along with the draft.
 */
#include "game/workshop/edit_model.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Role = EditModel::Role;

TEST(EditModel, ABaseOnAnotherBasesPadSwapsWithItAndTheMiddleComesOffItsOwnPad) {
  EditModel model;
  EXPECT_FALSE(model.Undo()) << "nothing to undo yet";
  ASSERT_TRUE(model.PlaceBase(Role::Start, RingPad::FromIndex(1)));
  ASSERT_TRUE(model.PlaceBase(Role::End, RingPad::FromIndex(9)));
  EXPECT_FALSE(model.PlaceBase(Role::End, RingPad::FromIndex(9))) << "no change, no undo step";
  ASSERT_TRUE(model.PlaceBase(Role::End, RingPad::FromIndex(1)));
  EXPECT_EQ(model.Draft().end, RingPad::FromIndex(1));
  EXPECT_EQ(model.Draft().start, RingPad::FromIndex(9)) << "the two swapped pads";
  ASSERT_TRUE(model.PlaceBase(Role::Middle, RingPad::FromIndex(9)));
  EXPECT_EQ(model.Draft().middle, RingPad::FromIndex(9));
  EXPECT_FALSE(model.Draft().start) << "a role that had no base leaves the other without one";
  ASSERT_TRUE(model.PlaceBase(Role::Middle, RingPad::FromIndex(9)));
  EXPECT_FALSE(model.Draft().middle);
}

// Five changes are made, and the second count change counts as its own step although it only
// brings the count back to 0. A turn of -1 from 0 wraps to 3.
TEST(EditModel, UndoStepsBackThroughEveryChange) {
  EditModel model;
  model.PlaceBase(Role::Start, RingPad::FromIndex(3));
  model.ToggleRock(2, 1);
  model.CycleCount(3);
  model.CycleCount(3);  // the one cross, then none again
  model.TurnWorld(-1);
  EXPECT_EQ(model.Draft().yawTurns, 3);
  EXPECT_EQ(model.Draft().offered[3], 0);
  // Column 2, row 1 is bit 2 + 4 * 1 = 6, so the mask is 64.
  EXPECT_EQ(model.Draft().rocks, 1u << (2 + 4 * 1));
  // Four undos leave only the first change, the start base.
  for (int steps = 0; steps < 4; ++steps) ASSERT_TRUE(model.Undo());
  EXPECT_EQ(model.Draft().rocks, 0u);
  EXPECT_EQ(model.Draft().start, RingPad::FromIndex(3));
  ASSERT_TRUE(model.Undo());
  EXPECT_EQ(model.Draft(), LevelLayout{});
  EXPECT_FALSE(model.CanUndo());
  EXPECT_FALSE(model.ToggleRock(4, 0)) << "off the board";
}

TEST(EditModel, TheDraftSlotKeepsEveryFieldAndRefusesWhatIsNoDraft) {
  LevelLayout layout;
  layout.yawTurns = 2;
  layout.start = RingPad::FromIndex(15);
  layout.middle = RingPad::FromIndex(0);
  layout.offered = {3, 0, 2, 1};
  // Bits 0 and 15, the two ends of the sixteen-cell mask.
  layout.rocks = 0x8001;
  EXPECT_EQ(EditModel::FromText(EditModel::Text(layout)), layout);
  // The bad texts are too short, have another leading number, hold one value just out of range
  // (turn 4, pad 16, count 4, rocks 65536), end in a letter, or carry an eleventh number.
  for (const char* bad : {"", "1", "2 0 -1 -1 -1 0 0 0 0 0", "1 4 -1 -1 -1 0 0 0 0 0", "1 0 16 -1 -1 0 0 0 0 0",
                          "1 0 -1 -1 -1 4 0 0 0 0", "1 0 -1 -1 -1 0 0 0 0 65536", "1 0 -1 -1 -1 0 0 0 0 x",
                          "1 0 -1 -1 -1 0 0 0 0 0 0"}) {
    EXPECT_FALSE(EditModel::FromText(bad)) << bad;
  }
}

}  // namespace
