/*
 * Lays pieces side by side and checks how their connectors record each other. When two connectors
 * touch during a frame, both ends add the other to connectedTo, hide their view and write two
 * lines to the debug text; a view comes back once its connector's list is empty. Tests move
 * pieces, step a frame, then compare lists, views and the lines read back through the fixture.
 * Pieces at z = 1.5 and z = 4.5 are neighbours and meet at z = 3.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_components.h"
#include "game/board/connector.h"
#include "support/game_fixture.h"
#include "game/board/piece_kit.h"
#include "game/diagnostics/gui_debugger.h"

namespace {

using engine::GameObject;

struct ConnectorFixture : GameFixture {
  ConnectorFixture() {
    GameObject& o = engine().scene().CreateObject("Debug");
    text = &o.AddComponent<engine::Text>();
    o.AddComponent<GuiDebugger>().text = text;
  }
  // The name must be that of a connector the piece has, because the result of the lookup is
  // dereferenced.
  Connector& At(GameObject& piece, const char* name) {
    return *piece.FindChild(std::string("Connectors/") + name)->GetComponent<Connector>();
  }
  // Debug lines written since the last call.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    // The text may only grow between calls, since substr throws once read lies past its end. An
    // entry begins with its newline, which at + 1 skips: newline, A, newline, B comes out as A and
    // B.
    std::string all = text->text.substr(read);
    read = text->text.size();
    for (std::size_t at = 0; at < all.size();) {
      std::size_t next = all.find('\n', at + 1);
      lines.push_back(all.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
      at = next == std::string::npos ? all.size() : next;
    }
    return lines;
  }
  engine::Text* text;
  std::size_t read = 0;
};

std::string Id(const GameObject& o) { return std::to_string(o.GetInstanceID()); }

TEST(Connector, TwoPiecesThatMeetAndPartWriteTheirLinesAndToggleTheirViews) {
  ConnectorFixture f;
  GameObject& a = f.Lay(f.kit.straight, {1.5f, 0, 1.5f});
  GameObject& b = f.Lay(f.kit.straight, {1.5f, 0, 10.5f});
  f.Frames(1);
  EXPECT_TRUE(f.Lines().empty());
  ASSERT_LT(a.GetInstanceID(), 0) << "pieces made at run time carry negative ids";

  b.transform().SetPosition({1.5f, 0, 4.5f});
  f.Frames(1);
  Connector& aNorth = f.At(a, "Connector N");
  Connector& bSouth = f.At(b, "Connector S");
  // Both ends report, a first, and each gives its own count. No space stands before the second id,
  // so its minus sign is what parts it from the word.
  EXPECT_EQ(f.Lines(), (std::vector<std::string>{Id(a) + " Connected" + Id(b), Id(a) + " Connection count = 1",
                                                 Id(b) + " Connected" + Id(a), Id(b) + " Connection count = 1"}));
  ASSERT_EQ(aNorth.connectedTo.size(), 1u);
  EXPECT_EQ(aNorth.connectedTo[0].Get(), &bSouth);
  ASSERT_EQ(bSouth.connectedTo.size(), 1u);
  EXPECT_EQ(bSouth.connectedTo[0].Get(), &aNorth);
  EXPECT_FALSE(aNorth.view->ActiveSelf());
  EXPECT_FALSE(bSouth.view->ActiveSelf());
  EXPECT_TRUE(f.At(a, "Connector S").view->ActiveSelf()) << "views start as laid out";

  b.transform().SetPosition({1.5f, 0, 10.5f});
  f.Frames(1);
  EXPECT_EQ(f.Lines(), (std::vector<std::string>{Id(a) + " Disconnected" + Id(b), Id(a) + " Connection count = 0",
                                                 Id(b) + " Disconnected" + Id(a), Id(b) + " Connection count = 0"}));
  EXPECT_TRUE(aNorth.connectedTo.empty());
  EXPECT_TRUE(bSouth.connectedTo.empty());
  EXPECT_TRUE(aNorth.view->ActiveSelf());
  EXPECT_TRUE(bSouth.view->ActiveSelf());
}

TEST(Connector, HoldsEveryTouchingConnectorInOrderAndDuplicatesAsReported) {
  ConnectorFixture f;
  GameObject& a = f.Lay(f.kit.straight, {1.5f, 0, 1.5f});
  GameObject& b = f.Lay(f.kit.straight, {1.5f, 0, 4.5f});
  f.Frames(1);
  GameObject& c = f.Lay(f.kit.cross, {1.5f, 0, 4.5f});  // dropped onto b's cell
  f.Frames(1);
  Connector& aNorth = f.At(a, "Connector N");
  ASSERT_EQ(aNorth.connectedTo.size(), 2u);
  EXPECT_EQ(aNorth.connectedTo[0]->owner.Get(), &b);
  EXPECT_EQ(aNorth.connectedTo[1]->owner.Get(), &c);

  f.engine().scene().Destroy(b);
  // Destroying b takes its connector off the list at once, with no frame stepped in between.
  ASSERT_EQ(aNorth.connectedTo.size(), 1u);
  EXPECT_FALSE(aNorth.view->ActiveSelf()) << "still touching c";
  f.Lines();

  // The same overlap reported twice leaves a duplicate; one end removes one of them.
  engine::Collider& cSouth = *f.At(c, "Connector S").GetComponent<engine::Collider>();
  // Called by hand on one end, so just a writes lines and its count goes up to 2 for a single
  // neighbour.
  aNorth.OnTriggerEnter(cSouth);
  EXPECT_EQ(f.Lines(), (std::vector<std::string>{Id(a) + " Connected" + Id(c), Id(a) + " Connection count = 2"}));
  aNorth.OnTriggerExit(cSouth);
  ASSERT_EQ(aNorth.connectedTo.size(), 1u);
  c.transform().SetPosition({20, 0, 0});
  // The real parting removes the entry that was left after the duplicate went.
  f.Frames(1);
  EXPECT_TRUE(aNorth.connectedTo.empty());
  EXPECT_TRUE(aNorth.view->ActiveSelf());
}

TEST(Connector, OtherKindsOfColliderChangeNothingAndWriteNothing) {
  ConnectorFixture f;
  GameObject& a = f.Lay(f.kit.straight, {1.5f, 0, 1.5f});
  GameObject& plain = f.engine().scene().CreateObject("Plain");
  plain.AddComponent<engine::SphereCollider>().isTrigger = true;
  plain.transform().SetPosition({1.5f, 0, 3});
  f.Frames(1);
  Connector& aNorth = f.At(a, "Connector N");
  // Shows that physics did register an overlap, so the empty list below means the connector
  // ignored the sphere.
  EXPECT_GT(f.engine().physics().OverlapCount(), 0u);
  EXPECT_TRUE(aNorth.connectedTo.empty());
  EXPECT_TRUE(aNorth.view->ActiveSelf());
  EXPECT_TRUE(f.Lines().empty());

  aNorth.view = nullptr;  // a connector without a view keeps its list, shows nothing
  f.Lay(f.kit.straight, {1.5f, 0, 4.5f});
  f.Frames(1);
  EXPECT_EQ(aNorth.connectedTo.size(), 1u);
}

}  // namespace
