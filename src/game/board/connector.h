// An open end of a piece or base. Overlapping connectors record each other; the chain of
// records is what the win check walks. Every change writes two lines to the debug text.
//
// Layout contract: a connector's object is a child of its piece's connectors holder, which
// is a child of the piece's root; `owner` is that root.
#pragma once
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/core/ref.h"

class Connector : public engine::Component {
 public:
  std::string_view TypeName() const override { return "Connector"; }

  engine::Ref<engine::GameObject> view;  // open-end marker, may be empty
  engine::Ref<engine::GameObject> owner;
  // In the order the overlaps began; an overlap reported twice is held twice.
  std::vector<engine::Ref<Connector>> connectedTo;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void RefreshView();
  void Report(const Connector& other, const char* change) const;
  // The piece or base holding this connector, as the debug lines write it.
  std::string PieceId() const;
};
