#include "game/theme/forest_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/view/render_components.h"
#include "game/art/forest_floor_meshes.h"
#include "game/art/nature_meshes.h"
#include "game/board/base_path.h"
#include "game/board/piece_kit.h"
#include "game/theme/ground_rise.h"

namespace {

constexpr float INF = std::numeric_limits<float>::infinity();

// How far a ray from `from` along `direction` runs before it enters `square`; 0 inside it.
float DistanceInto(glm::vec2 from, glm::vec2 direction, const ForestLayout::Square& square) {
  float enter = 0, leave = INF;
  for (int axis = 0; axis < 2; ++axis) {
    const float low = square.centre[axis] - square.half - from[axis];
    const float high = square.centre[axis] + square.half - from[axis];
    if (direction[axis] == 0) {
      if (low > 0 || high < 0) return INF;
      continue;
    }
    float t0 = low / direction[axis], t1 = high / direction[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
  }
  return enter <= leave ? enter : INF;
}

float MeshHeight(const engine::GameObject& model) {
  const auto* renderer = model.GetComponent<engine::MeshRenderer>();
  float top = 0;
  if (renderer && renderer->mesh) {
    for (const engine::MeshVertex& v : renderer->mesh->vertices) top = std::max(top, v.position.y);
  }
  return top;
}

// The ground the model and its leaves (hidden ones at full size) cover, seen from above, in
// the model's own frame.
ForestLayout::Area ModelArea(const engine::GameObject& model) {
  ForestLayout::Area area{glm::vec2(INF), glm::vec2(-INF)};
  const auto cover = [&area](const engine::GameObject& o, const glm::mat4& toModel) {
    const auto* renderer = o.GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->mesh) return;
    for (const engine::MeshVertex& v : renderer->mesh->vertices) {
      const glm::vec3 p = glm::vec3(toModel * glm::vec4(v.position, 1));
      area.low = glm::min(area.low, glm::vec2(p.x, p.z));
      area.high = glm::max(area.high, glm::vec2(p.x, p.z));
    }
  };
  cover(model, glm::mat4(1));
  for (const engine::GameObject* leaf : model.Children()) cover(*leaf, leaf->transform().LocalMatrix());
  return area;
}

}  // namespace

ForestLayout ForestLayout::ForScene(const engine::Scene& scene) {
  std::vector<Square> squares{{{0, 0}, BOARD_HALF}};
  for (const BasePath* base : scene.FindAll<BasePath>()) {
    const glm::vec3 pad = base->transform().TransformPoint(PieceKit::BASE_PAD_CENTRE);
    squares.push_back({{pad.x, pad.z}, PieceKit::CELL / 2});
  }
  return ForestLayout(std::move(squares));
}

bool ForestLayout::Clear(const Area& area) const {
  for (std::size_t i = 0; i < keepClear.size(); ++i) {
    const Square& s = keepClear[i];
    const float reach = s.half + (i == 0 ? 0 : PAD_CLEARANCE);
    if (area.low.x < s.centre.x + reach && area.high.x > s.centre.x - reach && area.low.y < s.centre.y + reach &&
        area.high.y > s.centre.y - reach) {
      return false;
    }
  }
  return true;
}

float ForestLayout::HeightAllowed(glm::vec2 spot) const {
  float nearest = INF;
  const float d = std::sqrt(0.5f);
  for (const glm::vec2 view : {glm::vec2(d, d), glm::vec2(d, -d), glm::vec2(-d, d), glm::vec2(-d, -d)}) {
    for (std::size_t i = 0; i < keepClear.size(); ++i) {
      Square s = keepClear[i];
      if (i > 0) s.half += PAD_VIEW_MARGIN;
      nearest = std::min(nearest, DistanceInto(spot, view, s));
    }
  }
  return std::max(0.0f, nearest - CROWN) * std::tan(glm::radians(VIEW_PITCH));
}

ForestLayout::Area ForestLayout::TurnedArea(const Area& own, glm::quat turn, glm::vec3 anchor) {
  Area area{glm::vec2(INF), glm::vec2(-INF)};
  for (const glm::vec2 c : {own.low, own.high, glm::vec2(own.low.x, own.high.y), glm::vec2(own.high.x, own.low.y)}) {
    const glm::vec3 p = turn * (glm::vec3(c.x, 0, c.y) - anchor);
    area.low = glm::min(area.low, glm::vec2(p.x, p.z));
    area.high = glm::max(area.high, glm::vec2(p.x, p.z));
  }
  return area;
}

// The turn picks the side along the ring. From the ring's middle outwards, the first spot whose
// ground keeps clear of the board and of every pad wins; at one distance the spot that lets the
// model keep its height is preferred, else the one with the most room.
ForestLayout::Placed ForestLayout::OnRing(glm::vec2 centre, glm::quat turn, const Area& around, float height) const {
  const glm::vec2 out{std::abs(centre.x) > BOARD_HALF ? std::copysign(1.0f, centre.x) : 0,
                      std::abs(centre.y) > BOARD_HALF ? std::copysign(1.0f, centre.y) : 0};
  const glm::vec2 outward = glm::normalize(out);
  const glm::vec2 along{-outward.y, outward.x};
  const glm::vec3 corner = turn * glm::vec3(art::NatureArt::CORNER, 0, art::NatureArt::CORNER);
  const float side = glm::dot(glm::vec2(corner.x, corner.z), along) >= 0 ? 1.0f : -1.0f;
  const auto scaleFor = [height](float room) {
    return height > room && height > 0 ? std::max(MIN_SCALE, room / height) : 1.0f;
  };
  for (int step = 0; step < OUTWARD_STEPS; ++step) {
    const glm::vec2 middle = centre + outward * (OUTWARD + OUTWARD_STEP * static_cast<float>(step));
    std::optional<Placed> best;
    float bestRoom = -1;
    for (const float shift : {side * ALONG, -side * ALONG, 0.0f}) {
      const glm::vec2 at = middle + along * shift;
      const float room = HeightAllowed(at);
      const float scale = scaleFor(room);
      if (room <= bestRoom || !Clear({at + around.low * scale, at + around.high * scale})) continue;
      best = Placed{at, scale};
      bestRoom = room;
      if (room >= height) break;
    }
    if (best) return *best;
  }
  // Nothing clears (no level has such a crowd of pads): the farthest middle spot.
  const glm::vec2 far = centre + outward * (OUTWARD + OUTWARD_STEP * (OUTWARD_STEPS - 1));
  return {far, scaleFor(HeightAllowed(far))};
}

void ForestLayout::Fit(engine::GameObject& decoration, glm::vec3 cell) const {
  engine::GameObject* model = decoration.FindChild("Model");
  if (!model) return;
  const glm::vec2 centre{cell.x, cell.z};
  const float rootHeight = decoration.transform().localScale.y;
  const float height = MeshHeight(*model) * rootHeight;
  const glm::vec3 anchor{art::NatureArt::CORNER, 0, art::NatureArt::CORNER};
  const glm::quat turn = decoration.transform().Rotation();

  glm::vec3 spot;  // where the model's anchor goes, world
  float scale;
  float lift = art::ForestFloorArt::TOP;  // world height of the model's ground
  if (OnBoard(cell)) {
    scale = height > 0 ? std::min(1.0f, BOARD_TUFT_HEIGHT / height) : 1;
    spot = cell + turn * anchor;
    lift = BOARD_GROUND;
    // A tuft this low casts no shadow worth a dark blot on the board.
    if (auto* renderer = model->GetComponent<engine::MeshRenderer>()) renderer->castsShadow = false;
  } else {
    const Placed placed = OnRing(centre, turn, TurnedArea(ModelArea(*model), turn, anchor), height);
    spot = {placed.at.x, 0, placed.at.y};
    scale = placed.scale;
  }

  // Into the root's frame: its turn, and its height scale on y.
  glm::vec3 local = glm::inverse(turn) * (spot - cell) - anchor * scale;
  local.y = lift / rootHeight;
  model->transform().localPosition = local;
  model->transform().localScale = glm::vec3(scale);
  if (auto* rise = model->GetComponent<GroundRise>()) {
    rise->restHeight = local.y;
    rise->restScale = scale;
  }
}
