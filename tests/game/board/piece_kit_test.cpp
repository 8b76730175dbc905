/*
 * Builds pieces and bases from the kit in a live scene and checks what they join. The usual path
 * is to lay the pieces, run one frame so that touching connectors and waypoints find each other,
 * then count the links from one object into another. Expected results come from TurnedSides,
 * SideDirection and the cell spacing, so the built geometry is held against the kit's own
 * arithmetic. The layout test runs no frame and sees just the links inside a single piece.
 */
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "game/board/base_path.h"
#include "game/board/collision_detector.h"
#include "game/board/connector.h"
#include "support/game_fixture.h"
#include "game/board/piece_kit.h"
#include "game/board/waypoint.h"
#include "game/effects/popper.h"

namespace {

using engine::GameObject;

bool Near(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-4f; }

std::vector<Connector*> ConnectorsOf(const GameObject& piece) { return piece.GetComponentsInChildren<Connector>(); }

// The connector of `piece` at world point p, or nothing.
Connector* ConnectorAt(const GameObject& piece, glm::vec3 p) {
  for (Connector* c : ConnectorsOf(piece)) {
    // Matching by world position works at any yaw, whatever the connector is called; the first
    // match wins.
    if (Near(c->transform().Position(), p)) return c;
  }
  return nullptr;
}

// Connectors of `piece` linked to connectors owned by `other`.
int LinksBetween(const GameObject& piece, const GameObject& other) {
  int links = 0;
  for (Connector* c : ConnectorsOf(piece)) {
    // Counts entries, not distinct partners, so a joint linked twice gives 2 and fails a check for
    // 1. An empty reference is skipped before its owner is read.
    for (const auto& k : c->connectedTo) links += (k && k->owner.Get() == &other) ? 1 : 0;
  }
  return links;
}

// Waypoint links from `piece` into `other` (overlaps only: a piece's own links stay inside it).
int WaypointLinksBetween(const GameObject& piece, const GameObject& other) {
  int links = 0;
  for (Waypoint* w : piece.GetComponentsInChildren<Waypoint>()) {
    // Here the scene tree decides whose waypoint it is, where LinksBetween goes by the connector's
    // owner field.
    for (const auto& k : w->connectedTo) links += (k && k->gameObject().IsDescendantOf(other)) ? 1 : 0;
  }
  return links;
}

// The loops below use the position in this array to tie a side to its entry in sideNeighbours, so
// both must keep the same order.
const PieceKit::Side SIDES[] = {PieceKit::NORTH, PieceKit::EAST, PieceKit::SOUTH, PieceKit::WEST};

// Each quarter turn moves every side one place clockwise and wraps round: CORNER is north and
// east, so one turn gives east and south. Turns outside 0 to 3 work too: -1 equals 3, and 5 equals
// 1.
TEST(PieceKit, TurnedSidesStepRoundClockwise) {
  EXPECT_EQ(PieceKit::TurnedSides(PieceKit::CORNER, 0), PieceKit::NORTH | PieceKit::EAST);
  EXPECT_EQ(PieceKit::TurnedSides(PieceKit::CORNER, 1), PieceKit::EAST | PieceKit::SOUTH);
  EXPECT_EQ(PieceKit::TurnedSides(PieceKit::CORNER, 3), PieceKit::WEST | PieceKit::NORTH);
  EXPECT_EQ(PieceKit::TurnedSides(PieceKit::CORNER, -1), PieceKit::WEST | PieceKit::NORTH);
  EXPECT_EQ(PieceKit::TurnedSides(PieceKit::TEE, 2), PieceKit::EAST | PieceKit::SOUTH | PieceKit::WEST);
  EXPECT_EQ(PieceKit::TurnedSides(PieceKit::STRAIGHT, 5), PieceKit::EAST | PieceKit::WEST);
}

struct Shape {
  const char* name;
  // A pointer to member lets the table exist before any kit does; each case applies it to the kit
  // of its own fixture.
  engine::Template Kit::*piece;
  unsigned sides;
};
const Shape SHAPES[] = {{"Straight", &Kit::straight, PieceKit::STRAIGHT},
                        {"Corner", &Kit::corner, PieceKit::CORNER},
                        {"Tee", &Kit::tee, PieceKit::TEE},
                        {"Cross", &Kit::cross, PieceKit::CROSS}};

// Every shape at every yaw, surrounded by four-way pieces in the eight cells around it and in
// the four cells two steps away: it links exactly through its turned open sides.
TEST(PieceKit, PiecesLinkExactlyThroughFacingOpenEndsAtEveryYaw) {
  const glm::vec3 centre{1.5f, 0, -1.5f};
  for (const Shape& shape : SHAPES) {
    for (int turns = 0; turns < 4; ++turns) {
      SCOPED_TRACE(std::string(shape.name) + " yaw " + std::to_string(90 * turns));
      GameFixture f;
      GameObject& piece = f.Lay(f.kit.*shape.piece, centre, 90.0f * static_cast<float>(turns));
      EXPECT_EQ(piece.name, shape.name);
      unsigned open = PieceKit::TurnedSides(shape.sides, turns);

      std::vector<GameObject*> sideNeighbours, others;
      for (PieceKit::Side side : SIDES) {
        glm::vec3 d = PieceKit::SideDirection(side);
        sideNeighbours.push_back(&f.Lay(f.kit.cross, centre + d * PieceKit::CELL));
        others.push_back(&f.Lay(f.kit.cross, centre + d * 2.0f * PieceKit::CELL));
        // A side plus the next one clockwise gives a diagonal: north (0, 0, 1) and east (1, 0, 0)
        // make (1, 0, 1). Turning a single side yields a single side, which keeps the cast valid,
        // and the four sides give four different diagonals.
        glm::vec3 diagonal = d + PieceKit::SideDirection(static_cast<PieceKit::Side>(PieceKit::TurnedSides(side, 1)));
        others.push_back(&f.Lay(f.kit.cross, centre + diagonal * PieceKit::CELL));
      }
      f.Frames(1);

      // One connector per open side: 2 for a corner, 3 for a tee, 4 for a cross.
      EXPECT_EQ(ConnectorsOf(piece).size(), static_cast<std::size_t>(std::popcount(open)));
      for (std::size_t i = 0; i < 4; ++i) {
        PieceKit::Side side = SIDES[i];
        // Connectors of neighbouring cells meet at this one point, so it finds the piece's
        // connector and the neighbour's alike.
        glm::vec3 joint = centre + PieceKit::SideDirection(side) * PieceKit::JOINT_DISTANCE;
        Connector* mine = ConnectorAt(piece, joint);
        Connector* theirs = ConnectorAt(*sideNeighbours[i], joint);
        // The neighbour is open on all four sides, so its connector must exist even where the
        // piece is closed. It is dereferenced below, hence the assertion.
        ASSERT_NE(theirs, nullptr);
        bool isOpen = (open & side) != 0;
        EXPECT_EQ(mine != nullptr, isOpen) << "side " << side;
        EXPECT_EQ(LinksBetween(piece, *sideNeighbours[i]), isOpen ? 1 : 0) << "side " << side;
        EXPECT_EQ(WaypointLinksBetween(piece, *sideNeighbours[i]), isOpen ? 1 : 0) << "side " << side;
        // Counts all links of the neighbour's connector, so a link to some third piece would show
        // up here too.
        EXPECT_EQ(theirs->connectedTo.size(), isOpen ? 1u : 0u) << "side " << side;
        if (mine) {
          EXPECT_EQ(mine->owner.Get(), &piece);
          EXPECT_EQ(mine->gameObject().Parent()->Parent(), &piece);
        }
      }
      for (GameObject* other : others) {
        EXPECT_EQ(LinksBetween(piece, *other), 0);
        EXPECT_EQ(WaypointLinksBetween(piece, *other), 0);
      }
    }
  }
}

TEST(PieceKit, PieceLayoutServesThePathAndTheRoute) {
  GameFixture f;
  GameObject& piece = f.Lay(f.kit.tee, {0, 0, 0});
  Path* path = piece.GetComponent<Path>();
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->model->name, "Model");
  EXPECT_FALSE(path->selector->ActiveSelf());
  EXPECT_FALSE(path->invalidView->ActiveSelf());
  EXPECT_NE(path->model->GetComponent<CollisionDetector>(), nullptr);
  EXPECT_EQ(path->model->GetComponent<CollisionDetector>()->owner.Get(), path);
  EXPECT_EQ(piece.GetComponent<Popper>()->target.Get(), path->model.Get());
  EXPECT_NE(piece.FindChild("Center"), nullptr);
  EXPECT_TRUE(path->templateRectEffect);

  // The centre lists every end, every end lists the centre.
  Waypoint* centre = piece.FindChild("Waypoints/Waypoint Center")->GetComponent<Waypoint>();
  // A tee has three open ends, so its inner links form a star of three. No neighbour is laid and
  // no frame has run, which is why each end has exactly one link.
  EXPECT_EQ(centre->connectedTo.size(), 3u);
  for (const auto& end : centre->connectedTo) {
    ASSERT_EQ(end->connectedTo.size(), 1u);
    EXPECT_EQ(end->connectedTo[0].Get(), centre);
  }

  // The touch ray finds the root from above.
  engine::RaycastHit hit;
  // The ray falls from height 10 at a point off the centre, and must report the root, which
  // carries the Path, rather than a child.
  ASSERT_TRUE(f.engine().physics().Raycast(f.engine().scene(), {{0.7f, 10, -0.4f}, {0, -1, 0}}, hit));
  EXPECT_EQ(hit.object, &piece);
}

TEST(PieceKit, ModelsOverlapInOneCellButNotAcrossNeighbours) {
  GameFixture f;
  GameObject& a = f.Lay(f.kit.straight, {1.5f, 0, 1.5f});
  // Shares a's cell, and the overlap must mark both pieces, not just the one laid later.
  GameObject& sameCell = f.Lay(f.kit.corner, {1.5f, 0, 1.5f}, 90);
  // This piece and the next lie 3 units from a, one cell away, where the cells share an edge but
  // the models must not count as overlapping.
  GameObject& east = f.Lay(f.kit.straight, {4.5f, 0, 1.5f});
  GameObject& north = f.Lay(f.kit.straight, {1.5f, 0, 4.5f}, 90);
  f.Frames(1);
  EXPECT_TRUE(a.GetComponent<Path>()->invalidView->ActiveSelf());
  EXPECT_TRUE(sameCell.GetComponent<Path>()->invalidView->ActiveSelf());
  EXPECT_FALSE(east.GetComponent<Path>()->invalidView->ActiveSelf());
  EXPECT_FALSE(north.GetComponent<Path>()->invalidView->ActiveSelf());
}

// Where a base at corner (3x, 3y) feeds, by yaw: the board cell's offset from the corner and
// the side of that cell that the base's connector meets.
struct BaseCase {
  float yaw;
  glm::vec3 fedOffset;
  PieceKit::Side fedSide;
};
// Each row is the one before turned a quarter clockwise: (x, z) becomes (z, -x), so (1.5, 1.5)
// turns into (1.5, -1.5), and south into west.
const BaseCase BASE_CASES[] = {{0, {1.5f, 0, 1.5f}, PieceKit::SOUTH},
                               {90, {1.5f, 0, -1.5f}, PieceKit::WEST},
                               {180, {-1.5f, 0, -1.5f}, PieceKit::NORTH},
                               {270, {-1.5f, 0, 1.5f}, PieceKit::EAST}};

TEST(PieceKit, BasesFeedTheCellAheadRightOfTheirCornerAtEveryYaw) {
  const int corners[][2] = {{-2, -2}, {0, 0}, {2, 1}, {-1, 2}, {1, -2}};
  for (int kind = 1; kind <= 3; ++kind) {
    for (const BaseCase& c : BASE_CASES) {
      for (const auto& xy : corners) {
        SCOPED_TRACE("base-" + std::to_string(kind) + " yaw " + std::to_string(int(c.yaw)) + " at " +
                     std::to_string(xy[0]) + "," + std::to_string(xy[1]));
        GameFixture f;
        glm::vec3 corner{3.0f * float(xy[0]), 0, 3.0f * float(xy[1])};
        // Kinds are numbered from 1 as in the object names, the array from 0. The position is a
        // corner shared by four cells, not a cell centre.
        GameObject& base = f.Spawn(f.kit.base[kind - 1], corner, c.yaw);
        EXPECT_EQ(base.name, "base-" + std::to_string(kind));

        // A four-way piece in each cell around the corner but the pad's own (levels keep the
        // pad off the board: a piece there would sit on the base).
        glm::vec3 padOffset = c.fedOffset + PieceKit::SideDirection(c.fedSide) * PieceKit::CELL;
        GameObject* fed = nullptr;
        std::vector<GameObject*> others;
        for (float dx : {-1.5f, 1.5f}) {
          for (float dz : {-1.5f, 1.5f}) {
            // At yaw 0 the base feeds (1.5, 1.5) from the south, so its pad lies one cell further
            // south at (1.5, -1.5). Skipping that cell leaves the fed one and two others.
            if (Near({dx, 0, dz}, padOffset)) continue;
            GameObject& cross = f.Lay(f.kit.cross, corner + glm::vec3(dx, 0, dz));
            if (Near({dx, 0, dz}, c.fedOffset)) {
              fed = &cross;
            } else {
              others.push_back(&cross);
            }
          }
        }
        f.Frames(1);

        ASSERT_NE(fed, nullptr);
        std::vector<Connector*> own = ConnectorsOf(base);
        ASSERT_EQ(own.size(), 1u);
        EXPECT_EQ(own[0]->owner.Get(), &base);
        // At yaw 0 this is the corner plus (1.5, 0, 0), the middle of the edge between the pad's
        // cell and the fed one.
        glm::vec3 joint = corner + c.fedOffset + PieceKit::SideDirection(c.fedSide) * PieceKit::JOINT_DISTANCE;
        EXPECT_TRUE(Near(own[0]->transform().Position(), joint));
        ASSERT_EQ(own[0]->connectedTo.size(), 1u);
        EXPECT_EQ(own[0]->connectedTo[0]->owner.Get(), fed);
        EXPECT_EQ(own[0]->connectedTo[0].Get(), ConnectorAt(*fed, joint));
        EXPECT_EQ(WaypointLinksBetween(base, *fed), 1);
        for (GameObject* other : others) {
          EXPECT_EQ(LinksBetween(base, *other), 0);
          EXPECT_EQ(WaypointLinksBetween(base, *other), 0);
        }

        // The pad's centre waypoint stands on the cell behind the exit, half a cell from it.
        Waypoint* centre = base.GetComponent<BasePath>()->centerWaypoint.Get();
        ASSERT_NE(centre, nullptr);
        EXPECT_TRUE(Near(centre->Position(), corner + padOffset));
        EXPECT_EQ(others.size(), 2u);
      }
    }
  }
}

}  // namespace
