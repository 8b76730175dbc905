/*
 * Turns side bits and fixed measures into templates for the board's object trees. The template
 * functions prepare the art first and capture it in a lambda; that lambda then builds a fresh tree
 * in whatever scene it is given. BuildPiece and BuildBase assemble the trees from the same small
 * helpers, so road pieces and bases carry matching connectors and waypoints and can join each
 * other. The references between components are wired while the tree is built, and Path, the
 * connectors and the route search work through them afterwards.
 */
#include "game/board/piece_kit.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/core/orientation.h"
#include "engine/view/render_components.h"
#include "engine/scene/scene.h"
#include "game/art/base_meshes.h"
#include "game/art/board_meshes.h"
#include "game/art/effect_sprites.h"
#include "game/art/palette.h"
#include "game/board/base_path.h"
#include "game/board/collision_detector.h"
#include "game/board/connector.h"
#include "game/board/path.h"
#include "game/board/waypoint.h"
#include "game/effects/popper.h"
#include "game/effects/rect_effect.h"

namespace {

using engine::GameObject;
using engine::Scene;

// Art is built once per template and shared by its copies.
struct PieceLook {
  // Each side bit becomes one road end of the tile mesh, so the drawn road and the connectors come
  // from the same openSides value.
  explicit PieceLook(unsigned openSides)
      : tile(art::RoadTileMesh({.north = (openSides & North) != 0,
                                .east = (openSides & East) != 0,
                                .south = (openSides & South) != 0,
                                .west = (openSides & West) != 0})) {}
  engine::MeshPtr tile;
  engine::MeshPtr selector = art::SelectorMesh();
  engine::MeshPtr openSide = art::OpenSideArrowMesh();
  engine::MeshPtr invalid = art::InvalidMarkerMesh();
  engine::MeshPtr openEnd = art::OpenEndMarkerMesh();
  engine::SpritePtr glow = art::RingSprite();
  engine::SpritePtr flashSprite = art::RectFlashSprite();
  engine::Template flash = PieceKit::RectFlash();
};

struct BaseLook {
  engine::MeshPtr pad;
  engine::MeshPtr openEnd = art::OpenEndMarkerMesh();
};

// Position and yaw are relative to the parent, so whatever hangs below a turned child turns with
// it.
GameObject& Child(Scene& s, GameObject& parent, const std::string& name, glm::vec3 position = {0, 0, 0},
                  float yaw = 0) {
  GameObject& o = s.CreateObject(name, &parent);
  o.transform().localPosition = position;
  o.transform().localRotation = engine::Yaw(yaw);
  return o;
}

template <class T>
T& AddTrigger(GameObject& o) {
  T& collider = o.AddComponent<T>();
  collider.isTrigger = true;
  return collider;
}

// With height 0.5 and centre -0.15 the box reaches from y = -0.4 to y = 0.1, a little above the
// tile's top.
void AddBox(GameObject& o, float across) {
  auto& box = AddTrigger<engine::BoxCollider>(o);
  box.size = {across, PieceKit::BOX_HEIGHT, across};
  box.center = {0, PieceKit::BOX_CENTRE_Y, 0};
}

// Models stand on the ground and cast its soft contact shadow; markers and views do not.
void AddMesh(GameObject& o, engine::MeshPtr mesh, bool castsShadow = false) {
  auto& renderer = o.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.castsShadow = castsShadow;
}

// A connector at a joint point, turned so its open-end marker points out of the cell.
void AddConnector(Scene& s, GameObject& holder, GameObject& owner, const std::string& name, glm::vec3 position,
                  float yaw, const engine::MeshPtr& marker) {
  GameObject& o = Child(s, holder, name, position, yaw);
  AddTrigger<engine::SphereCollider>(o).radius = PieceKit::CONNECTOR_RADIUS;
  // The marker has no yaw of its own; it faces outwards because it inherits the connector's.
  GameObject& view = Child(s, o, "Open End");
  AddMesh(view, marker);
  auto& connector = o.AddComponent<Connector>();
  connector.owner = &owner;
  connector.view = &view;
}

Waypoint& AddWaypoint(Scene& s, GameObject& holder, const std::string& name, glm::vec3 position) {
  GameObject& o = Child(s, holder, name, position);
  AddTrigger<engine::SphereCollider>(o).radius = PieceKit::WAYPOINT_RADIUS;
  return o.AddComponent<Waypoint>();
}

// Appends without looking for an existing entry, so call it once per pair. The order of calls
// matters: the route search takes the last entry first, so in an untouched cross the centre tries
// West before South, East and North.
void Link(Waypoint& a, Waypoint& b) {
  a.connectedTo.emplace_back(&b);
  b.connectedTo.emplace_back(&a);
}

GameObject& BuildPiece(Scene& s, const std::string& name, unsigned openSides, const PieceLook& look) {
  GameObject& root = s.CreateObject(name);
  root.AddComponent<engine::Body>();
  AddBox(root, PieceKit::TOUCH_BOX_SIZE);
  root.AddComponent<engine::SceneArt>().sprites = {look.flashSprite};  // the flash it makes on a drop

  GameObject& model = Child(s, root, "Model");
  AddMesh(model, look.tile, true);
  AddBox(model, PieceKit::MODEL_BOX_SIZE);

  GameObject& selector = Child(s, root, "Selector");
  AddMesh(selector, look.selector);
  selector.SetActive(false);

  GameObject& invalid = Child(s, root, "Invalid");
  AddMesh(invalid, look.invalid);
  invalid.SetActive(false);

  // One holder for all connectors lets Path switch them together when the piece pops in or is
  // placed. The waypoints hang under a separate holder and are not affected by that switch.
  GameObject& connectors = Child(s, root, "Connectors");
  GameObject& openSidesView = Child(s, root, "Open Sides");
  GameObject& waypoints = Child(s, root, "Waypoints");
  Waypoint& centre = AddWaypoint(s, waypoints, "Waypoint Center", {0, 0, 0});
  // Sides in turning order N, E, S, W: the i-th faces out at yaw 90 * i.
  for (int i = 0; i < 4; ++i) {
    // The shift yields 1, 2, 4, 8, which are the Side values in the same order as the letters and
    // yaws. For i = 1 that is East: label "E", joint (1.5, 0, 0), yaw 90. Reordering the Side enum
    // would break all three.
    auto side = static_cast<PieceKit::Side>(1u << i);
    if (!(openSides & side)) continue;
    std::string label(1, "NESW"[i]);
    glm::vec3 joint = PieceKit::SideDirection(side) * PieceKit::JOINT_DISTANCE;
    AddConnector(s, connectors, root, "Connector " + label, joint, 90.0f * static_cast<float>(i), look.openEnd);
    GameObject& arrow = Child(s, openSidesView, "Open Side " + label, joint, 90.0f * static_cast<float>(i));
    arrow.transform().localScale = glm::vec3(PieceKit::OPEN_SIDE_ARROW_SCALE);
    AddMesh(arrow, look.openSide);
    Link(centre, AddWaypoint(s, waypoints, "Waypoint " + label, joint));
  }

  // Path finds this object by the name "Center" among the root's direct children, so renaming it
  // or moving it deeper would stop the highlight from showing.
  GameObject& hilight = Child(s, root, "Center", {0, PieceKit::FLASH_LIFT, 0});
  hilight.transform().localRotation = engine::FromEuler({90, 0, 0});
  auto& glow = hilight.AddComponent<engine::SpriteRenderer>();
  glow.sprite = look.glow;
  glow.color = art::Palette::MAGIC_GLOW;
  glow.size = {PieceKit::HILIGHT_SIZE, PieceKit::HILIGHT_SIZE};
  hilight.SetActive(false);

  GameObject& floatingTouch = Child(s, root, "Floating Touch");
  AddTrigger<engine::SphereCollider>(floatingTouch).radius = PieceKit::FLOATING_TOUCH_RADIUS;

  // Path::Awake switches the connectors off and the floating touch area on through these
  // references, so they have to be set before it runs.
  auto& path = root.AddComponent<Path>();
  path.floatingTouch = &floatingTouch;
  path.openSides = openSides;
  path.openSidesView = &openSidesView;
  openSidesView.SetActive(false);
  path.model = &model;
  path.selector = &selector;
  path.invalidView = &invalid;
  path.connectors = &connectors;
  path.templateRectEffect = look.flash;
  model.AddComponent<CollisionDetector>().owner = &path;

  // The pop takes 0.2 + 0.1 = 0.3 seconds, which ends before the 0.5 seconds Path waits to enable
  // the connectors; keep the sum below that delay. It targets the model, leaving the root's scale
  // to Path, which sets it on placing and removing.
  auto& popper = root.AddComponent<Popper>();
  popper.target = &model;
  popper.scaleStart = 0;
  popper.scaleOver = 1.2f;
  popper.scaleFinish = 1;
  popper.timeFromStartToOver = 0.2f;
  popper.timeFromOverToFinish = 0.1f;
  return root;
}

// A base has no Path and no touch box, so it does not float or get dragged, and nothing here
// switches its connector off.
GameObject& BuildBase(Scene& s, int kind, const BaseLook& look) {
  GameObject& root = s.CreateObject("base-" + std::to_string(kind));
  root.AddComponent<engine::Body>();

  GameObject& model = Child(s, root, "Model", PieceKit::BASE_PAD_CENTRE, PieceKit::BASE_MODEL_YAW);
  AddMesh(model, look.pad, true);

  GameObject& connectors = Child(s, root, "Connectors");
  AddConnector(s, connectors, root, "Connector", PieceKit::BASE_EXIT, 0, look.openEnd);

  GameObject& waypoints = Child(s, root, "Waypoints");
  Waypoint& centre = AddWaypoint(s, waypoints, "Waypoint Center", PieceKit::BASE_PAD_CENTRE);
  Link(centre, AddWaypoint(s, waypoints, "Waypoint Exit", PieceKit::BASE_EXIT));
  // The route search starts and ends at this waypoint, so it must be the one on the pad, not the
  // exit.
  root.AddComponent<BasePath>().centerWaypoint = &centre;
  return root;
}

}  // namespace

engine::Template PieceKit::Piece(const std::string& name, unsigned openSides) {
  PieceLook look(openSides);
  // The look is captured by value because the template outlives this call.
  return {name, [name, openSides, look](Scene& s) -> GameObject& { return BuildPiece(s, name, openSides, look); }};
}

engine::Template PieceKit::Straight() { return Piece("Straight", STRAIGHT); }
engine::Template PieceKit::Corner() { return Piece("Corner", CORNER); }
engine::Template PieceKit::Tee() { return Piece("Tee", TEE); }
engine::Template PieceKit::Cross() { return Piece("Cross", CROSS); }

engine::Template PieceKit::Base(int kind) {
  // Only the pad depends on the kind; openEnd falls back to its default initializer.
  BaseLook look{art::BaseMesh(kind)};
  return {"base-" + std::to_string(kind), [kind, look](Scene& s) -> GameObject& { return BuildBase(s, kind, look); }};
}

// Lies flat just above the ground; FloatUp copies keep this rotation in the world.
engine::Template PieceKit::RectFlash() {
  // The capture's initializer runs once, when the template is made, so the copies share one
  // sprite.
  return {"RectEffect", [flash = art::RectFlashSprite()](Scene& s) -> GameObject& {
            GameObject& root = s.CreateObject("RectEffect");
            root.transform().localPosition = {0, FLASH_LIFT, 0};
            root.transform().localRotation = engine::FromEuler({90, 0, 0});
            auto& sprite = root.AddComponent<engine::SpriteRenderer>();
            sprite.sprite = flash;
            sprite.size = {CELL, CELL};
            root.AddComponent<RectEffect>().spriteRenderer = &sprite;
            return root;
          }};
}

engine::Template PieceKit::WorldMarker() {
  return {"WorldMarker", [mesh = art::WorldMarkerMesh()](Scene& s) -> GameObject& {
            GameObject& root = s.CreateObject("WorldMarker");
            AddMesh(root, mesh);
            return root;
          }};
}

// Rotates the four bits as a ring. The double modulo brings negative turns into 0..3: -1 becomes
// 3, and CORNER (3) gives (24 | 1) & 15 = 9, WEST and NORTH. Masking first keeps higher bits from
// sliding down into the result, and makes the right shift by 4 at zero turns yield 0.
unsigned PieceKit::TurnedSides(unsigned sides, int quarterTurns) {
  unsigned turns = static_cast<unsigned>(((quarterTurns % 4) + 4) % 4);
  sides &= ALL_SIDES;
  return ((sides << turns) | (sides >> (4 - turns))) & ALL_SIDES;
}

glm::vec3 PieceKit::SideDirection(Side side) {
  switch (side) {
    case NORTH: return {0, 0, 1};
    case EAST: return {1, 0, 0};
    case SOUTH: return {0, 0, -1};
    case WEST: return {-1, 0, 0};
  }
  // Reached when the value is not exactly one side, such as a set of several bits or 0.
  return {0, 0, 0};
}
