#include "game/board/path.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/set_active.h"
#include "game/effects/popper.h"
#include "game/effects/rect_effect.h"

void Path::Awake() {
  floatingPosition = transform().Position();
  floatParent = gameObject().Parent();
  // A floating piece joins no road until it has popped in.
  engine::SetActive(connectors, false);
  StartFloating();
}

void Path::StartFloating() {
  floatSpeedFactor = static_cast<float>(engine().random().Range(50, 100)) * 0.01f;
  floating = true;
  engine::SetActive(floatingTouch, true);
  HoldFloatingTouch();
}

void Path::HoldFloatingTouch() {
  engine::GameObject* area = floatingTouch.Get();
  if (!area) return;
  const glm::vec3 p = transform().Position();
  area->transform().SetPosition({p.x, floatingPosition.y, p.z});
}

void Path::Update() {
  if (!floating) return;
  glm::vec3 p = transform().Position();
  float y = p.y + floatSpeedFactor * static_cast<float>(floatDirection) * FLOATING_SPEED * engine().clock().deltaTime;
  if (y > FLOATING_MAX_Y || y < FLOATING_MIN_Y) {
    floatDirection = -floatDirection;
    return;
  }
  transform().SetPosition({p.x, y, p.z});
  HoldFloatingTouch();
}

void Path::StartPopping() { StartRoutine(PoppingSequence()); }

engine::Routine Path::PoppingSequence() {
  popped = true;
  if (Popper* popper = GetComponent<Popper>()) popper->Pop();
  co_await engine::WaitForSeconds{CONNECT_DELAY};
  engine::SetActive(connectors, true);
}

void Path::Place(engine::GameObject* parent, glm::vec3 position) {
  floating = false;
  // A piece on the board joins roads at once, also one picked up while its pop-in was under way.
  engine::SetActive(connectors, true);
  engine::SetActive(floatingTouch, false);
  transform().localScale = glm::vec3(1);
  gameObject().SetParent(parent, true);
  transform().SetPosition(position);
  SnapPosition();
}

void Path::Move(glm::vec3 position) { transform().SetPosition(position); }

// The screen maps onto the board turned by 45 degrees: up the screen is +x and +z.
void Path::Translate(glm::vec2 last, glm::vec2 now) {
  float dx = (now.x - last.x) * DRAG_SPEED;
  float dy = (now.y - last.y) * DRAG_SPEED;
  glm::vec3 p = transform().Position();
  transform().SetPosition({p.x + dx + dy, p.y, p.z + dy - dx});
}

// Nearest grid value; on a tie the smaller one wins (only a strictly closer value replaces).
float Path::SnapToGrid(float value) {
  float best = 999999;
  float snapped = GRID[0];
  for (float g : GRID) {
    float d = std::abs(value - g);
    if (d < best) {
      best = d;
      snapped = g;
    }
  }
  return snapped;
}

// In the frame of the board the piece lies on. While the board stands at a quarter turn this
// is the world's own grid; a drop during a world turn lands on the board's cell under it and
// turns on with the board, instead of snapping to the world grid at an in-between angle.
glm::vec3 Path::BoardPosition() const {
  const engine::GameObject* board = gameObject().Parent();
  return board ? board->transform().InverseTransformPoint(transform().Position()) : transform().Position();
}

bool Path::BeyondBoard(glm::vec3 p) {
  return p.z < -BOARD_LIMIT || p.x > BOARD_LIMIT || p.x < -BOARD_LIMIT || p.z > BOARD_LIMIT;
}

void Path::SnapPosition() {
  const glm::vec3 p = BoardPosition();
  if (BeyondBoard(p)) {
    Remove();
    return;
  }
  const glm::vec3 snapped(SnapToGrid(p.x), 0, SnapToGrid(p.z));
  const engine::GameObject* board = gameObject().Parent();
  const glm::vec3 world = board ? board->transform().TransformPoint(snapped) : snapped;
  // A rock's cell is as much off the board as the forest beyond it.
  if (const BoardRocks* r = rocks.Get(); r && r->Covers(world)) {
    Remove();
    return;
  }
  // On a board at a quarter turn the cell is a cell of the world grid too: store its exact
  // grid values rather than the rounding of the turn.
  const auto exact = [](float v) { return std::abs(v - SnapToGrid(v)) < CELL_TOLERANCE ? SnapToGrid(v) : v; };
  transform().SetPosition({exact(world.x), 0, exact(world.z)});
}

bool Path::RestsOnCell() const {
  if (floating) return false;
  const glm::vec3 p = BoardPosition();
  const glm::vec3 snapped(SnapToGrid(p.x), 0, SnapToGrid(p.z));
  return !BeyondBoard(p) && glm::distance(p, snapped) < CELL_TOLERANCE;
}

void Path::Rotate(float degree) { transform().Rotate({0, degree, 0}); }
void Path::RotateLeft() { Rotate(-90); }
void Path::RotateRight() { Rotate(90); }

void Path::ShowSelector() { engine::SetActive(selector, true); }
void Path::ShowOpenSides() { engine::SetActive(openSidesView, true); }
void Path::HideOpenSides() { engine::SetActive(openSidesView, false); }
void Path::HideSelector() { engine::SetActive(selector, false); }

void Path::AddInvalidCollision(engine::Collider& collider) {
  invalidColliders.emplace_back(collider);
  RefreshInvalidView();
}

void Path::RemoveInvalidCollision(engine::Collider& collider) {
  engine::EraseFirstRefTo(invalidColliders, &collider);
  RefreshInvalidView();
}

void Path::RefreshInvalidView() { engine::SetActive(invalidView, !invalidColliders.empty()); }
void Path::ShowInvalidView() { engine::SetActive(invalidView, true); }
void Path::HideInvalidView() { engine::SetActive(invalidView, false); }

void Path::Remove() {
  transform().SetPosition(floatingPosition);
  transform().localScale = glm::vec3(REMOVED_SCALE);
  gameObject().SetParent(floatParent.Get(), true);
  StartFloating();
}

void Path::ShowHilight() {
  for (engine::GameObject* child : gameObject().Children()) {
    if (child->name != HILIGHT_NAME) continue;
    child->transform().localScale = glm::vec3(HILIGHT_SCALE);
    child->SetActive(true);
  }
}

void Path::HideHilight() {
  for (engine::GameObject* child : gameObject().Children()) {
    if (child->name == HILIGHT_NAME) child->SetActive(false);
  }
}

// Made under the piece's parent, so the flash stays where it was made while the piece moves on.
void Path::PlayRectEffectFloatUp() {
  engine::GameObject& fx = gameObject().scene().Instantiate(templateRectEffect, gameObject().Parent());
  glm::quat ownRotation = fx.transform().localRotation;
  fx.transform().SetPosition(transform().Position());
  fx.transform().SetRotation(ownRotation);
  if (RectEffect* effect = fx.GetComponent<RectEffect>()) effect->FloatUp();
}

void Path::PlayRectEffectShrinkIn() {
  engine::GameObject& fx = gameObject().scene().Instantiate(templateRectEffect, &gameObject());
  if (RectEffect* effect = fx.GetComponent<RectEffect>()) effect->ShrinkIn();
}
