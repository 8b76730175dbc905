// Whether touching connectors join one base to another: a depth-first walk over the objects
// that own connectors, from `start` until `end` is popped. Every step is written to `write`,
// one line per call; the level's win check hands it the debug overlay.
//
//   bool joined = ConnectorWalk::Reaches(*startPoint, endPoint.Get(), GuiDebugger::Write);
//   ConnectorWalk::Reaches(start, &end, [](std::string_view) {});   // silent
//
// An object may be pushed many times but is expanded once, so the walk ends on any board.
// The end base counts only when it is popped, never when it is pushed. Connectors that have
// gone, or have no owner, are skipped without a line.
#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/board/connector.h"

struct ConnectorWalk {
  using LineSink = std::function<void(std::string_view)>;

  // True once `end` is labelled; its last line is then SUCCESS_LINE.
  static bool Reaches(engine::GameObject& start, const engine::GameObject* end, const LineSink& write);
  // The connectors on `go` and its active descendants, an object before its children.
  static std::vector<Connector*> ConnectorsOf(engine::GameObject& go);

  static constexpr const char* SUCCESS_LINE = "Current Object == EndPoint. Done.";
};
