/*
 * Checks that an animator's bools read false until set and then hold their value, while a trigger
 * stays set until it is consumed or reset.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/animator.h"
#include "engine/scene/scene.h"

TEST(Animator, BoolsDefaultFalseAndTriggersLastUntilConsumed) {
  engine::Engine e;
  auto& a = e.scene().CreateObject("Character").AddComponent<engine::Animator>();
  EXPECT_FALSE(a.GetBool("Defend"));
  a.SetBool("Defend", true);
  EXPECT_TRUE(a.GetBool("Defend"));
  EXPECT_FALSE(a.GetBool("defend")) << "names are case-sensitive";

  a.SetTrigger("Spell Cast");
  a.SetTrigger("Spell Cast");
  // IsTriggerSet only looks; the ConsumeTrigger after it still finds the trigger.
  EXPECT_TRUE(a.IsTriggerSet("Spell Cast"));
  EXPECT_TRUE(a.ConsumeTrigger("Spell Cast"));
  EXPECT_FALSE(a.ConsumeTrigger("Spell Cast")) << "two sets before a consume fire once";
  a.SetTrigger("SlideOut");
  a.ResetTrigger("SlideOut");
  EXPECT_FALSE(a.IsTriggerSet("SlideOut"));
}
