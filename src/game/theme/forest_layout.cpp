#include "game/theme/forest_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/view/render_components.h"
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

}  // namespace

ForestLayout ForestLayout::ForScene(const engine::Scene& scene) {
  std::vector<Square> squares{{{0, 0}, BOARD_HALF}};
  for (const BasePath* base : scene.FindAll<BasePath>()) {
    const glm::vec3 pad = base->transform().TransformPoint(PieceKit::BASE_PAD_CENTRE);
    squares.push_back({{pad.x, pad.z}, PieceKit::CELL / 2 + PAD_MARGIN});
  }
  return ForestLayout(std::move(squares));
}

bool ForestLayout::OnPad(glm::vec2 cell) const {
  for (std::size_t i = 1; i < keepClear.size(); ++i) {
    const Square& s = keepClear[i];
    if (std::abs(cell.x - s.centre.x) < s.half && std::abs(cell.y - s.centre.y) < s.half) return true;
  }
  return false;
}

float ForestLayout::HeightAllowed(glm::vec2 spot) const {
  float nearest = INF;
  const float d = std::sqrt(0.5f);
  for (const glm::vec2 view : {glm::vec2(d, d), glm::vec2(d, -d), glm::vec2(-d, d), glm::vec2(-d, -d)}) {
    for (const Square& s : keepClear) nearest = std::min(nearest, DistanceInto(spot, view, s));
  }
  return std::max(0.0f, nearest - CROWN) * std::tan(glm::radians(VIEW_PITCH));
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
  float lift = 0;  // world height of the model's ground
  if (std::abs(cell.x) < BOARD_HALF && std::abs(cell.z) < BOARD_HALF) {
    scale = height > 0 ? std::min(1.0f, BOARD_TUFT_HEIGHT / height) : 1;
    spot = cell + turn * anchor;
    lift = BOARD_GROUND;
    // A tuft this low casts no shadow worth a dark blot on the board.
    if (auto* renderer = model->GetComponent<engine::MeshRenderer>()) renderer->castsShadow = false;
  } else {
    const glm::vec2 out{std::abs(cell.x) > BOARD_HALF ? std::copysign(1.0f, cell.x) : 0,
                        std::abs(cell.z) > BOARD_HALF ? std::copysign(1.0f, cell.z) : 0};
    const glm::vec2 outward = glm::normalize(out);
    const glm::vec2 along{-outward.y, outward.x};
    // The turn picks the side along the ring, unless the other side leaves more room (away
    // from a pad, say).
    const glm::vec3 corner = turn * anchor;
    const float side = glm::dot(glm::vec2(corner.x, corner.z), along) >= 0 ? 1.0f : -1.0f;
    const glm::vec2 base = centre + outward * (OnPad(centre) ? OUTWARD_PAST_PAD : OUTWARD);
    glm::vec2 at = base + along * (side * ALONG);
    float allowed = HeightAllowed(at);
    const glm::vec2 other = base - along * (side * ALONG);
    if (allowed < height && HeightAllowed(other) > allowed) {
      at = other;
      allowed = HeightAllowed(other);
    }
    spot = {at.x, 0, at.y};
    scale = height > allowed && height > 0 ? std::max(MIN_SCALE, allowed / height) : 1;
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
