/*
 * Keeps the list of touching connectors in step with the trigger events and shows the open-end
 * marker only while that list is empty. Each connector edits just its own list, in its own
 * handlers.
 */
#include "game/board/connector.h"

#include "engine/scene/set_active.h"
#include "game/diagnostics/gui_debugger.h"

void Connector::OnTriggerEnter(engine::Collider& other) {
  Connector* c = other.gameObject().GetComponent<Connector>();
  if (!c) return;
  connectedTo.emplace_back(c);
  Report(*c, " Connected");
  RefreshView();
}

void Connector::OnTriggerExit(engine::Collider& other) {
  Connector* c = other.gameObject().GetComponent<Connector>();
  if (!c) return;
  // One exit removes one record, so an overlap reported twice needs two exits before this end
  // shows as open again.
  engine::EraseFirstRefTo(connectedTo, c);
  Report(*c, " Disconnected");
  RefreshView();
}

void Connector::Report(const Connector& other, const char* change) const {
  GuiDebugger::Write(PieceId() + change + other.PieceId());
  GuiDebugger::Write(PieceId() + " Connection count = " + std::to_string(connectedTo.size()));
}

std::string Connector::PieceId() const {
  const engine::GameObject* holder = gameObject().Parent();
  const engine::GameObject* piece = holder ? holder->Parent() : nullptr;
  // Outside the layout contract the connector's own object stands in for the piece.
  return std::to_string((piece ? *piece : gameObject()).GetInstanceID());
}

void Connector::RefreshView() {
  engine::SetActive(view, connectedTo.empty());
}
