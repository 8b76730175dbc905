#include "game/board/connector_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace {

using engine::GameObject;

// The walk on bare pieces, without a level scene or a debug overlay: lines go to the sink.
struct WalkFixture : GameFixture {
  bool Walk(GameObject& start, const GameObject* end) {
    lines.clear();
    return ConnectorWalk::Reaches(start, end, [this](std::string_view line) { lines.emplace_back(line); });
  }
  std::vector<std::string> lines;
};

TEST(ConnectorWalk, JoinsBasesThroughTouchingConnectorsOnlyAndSaysSoLast) {
  WalkFixture f;
  GameObject& start = f.Spawn(f.kit.base[0], {-3, 0, -6});      // feeds (-1.5, -4.5) from the south
  GameObject& end = f.Spawn(f.kit.base[1], {0, 0, 0}, 180);     // feeds (-1.5, -1.5) from the north
  GameObject& lower = f.Lay(f.kit.straight, {-1.5f, 0, -4.5f});
  f.Frames(1);
  EXPECT_FALSE(f.Walk(start, &end)) << "one cell short";
  EXPECT_NE(f.lines.back(), ConnectorWalk::SUCCESS_LINE);
  EXPECT_EQ(f.lines.front(), "Push Start point Stack : " + std::to_string(start.GetInstanceID()));

  f.Lay(f.kit.straight, {-1.5f, 0, -1.5f});
  f.Frames(1);
  EXPECT_TRUE(f.Walk(start, &end));
  EXPECT_EQ(f.lines.back(), ConnectorWalk::SUCCESS_LINE);
  EXPECT_FALSE(f.Walk(start, nullptr)) << "no end base: the walk runs out";

  // Turned across the road, the lower piece breaks the chain although it still sits there.
  lower.transform().SetRotation(engine::Yaw(90));
  f.Frames(1);
  EXPECT_FALSE(f.Walk(start, &end));
}

TEST(ConnectorWalk, ConnectorsOfAnObjectIncludeActiveDescendantsOnly) {
  WalkFixture f;
  GameObject& tee = f.Lay(f.kit.tee, {1.5f, 0, 1.5f});
  EXPECT_EQ(ConnectorWalk::ConnectorsOf(tee).size(), 3u);
  GameObject& floating = f.Spawn(f.kit.tee, {1.5f, 0, 1.5f});  // connectors holder still inactive
  EXPECT_TRUE(ConnectorWalk::ConnectorsOf(floating).empty());
}

}  // namespace
