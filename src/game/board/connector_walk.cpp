/*
 * Follows connector records from object to object until the wanted one turns up. Reaches keeps a
 * stack of objects still to visit and a list of those already labelled; ConnectorsOf gives the
 * ways out of an object, and a touched connector's owner is the next object to visit. The board
 * itself is not changed.
 */
#include "game/board/connector_walk.h"

#include <algorithm>
#include <string>

namespace {

std::string Id(const engine::GameObject& object) { return std::to_string(object.GetInstanceID()); }

}  // namespace

std::vector<Connector*> ConnectorWalk::ConnectorsOf(engine::GameObject& go) {
  return go.GetComponentsInChildren<Connector>();
}

bool ConnectorWalk::Reaches(engine::GameObject& start, const engine::GameObject* end, const LineSink& write) {
  std::vector<engine::Ref<engine::GameObject>> stack{&start};
  std::vector<const engine::GameObject*> labeled;
  write("Push Start point Stack : " + Id(start));
  write("Push Start point to stack. Count = " + std::to_string(stack.size()));
  while (!stack.empty()) {
    engine::GameObject* current = stack.back().Get();
    stack.pop_back();
    if (!current) continue;
    write("Pop Stack : " + Id(*current));
    // Connections run both ways, so when A leads to B, B pushes A again; this test is what stops
    // the two from feeding each other for ever.
    if (std::find(labeled.begin(), labeled.end(), current) != labeled.end()) {
      write("Object already is already labeled. Skip");
      continue;
    }
    labeled.push_back(current);
    write("Label this object : " + Id(*current));
    // With a null end this never matches, as current is not null here: the walk then visits
    // everything it can reach and returns false.
    if (current == end) {
      write(SUCCESS_LINE);
      return true;
    }
    write("Object is not end point : " + Id(*current));
    write("---------------");
    write("Adding all connected objects to stack");
    const std::vector<Connector*> connectors = ConnectorsOf(*current);
    write("Current object has " + std::to_string(connectors.size()) + "connectors");
    for (const Connector* connector : connectors) {
      if (const engine::GameObject* owner = connector->owner.Get()) write(">>>> " + Id(*owner));
    }
    write("Start looping through connectors");
    for (const Connector* k : connectors) {
      if (k->connectedTo.empty()) {
        write("This connector has no connection");
        continue;
      }
      write("This connector connected to something else.");
      write(":::: " + std::to_string(k->connectedTo.size()) + "::::");
      for (const engine::Ref<Connector>& entry : k->connectedTo) {
        const Connector* c = entry.Get();
        engine::GameObject* owner = c ? c->owner.Get() : nullptr;
        if (!owner) continue;
        write("Accessing connector(c): " + c->ToString());
        write("Accessing connector(c)'s owner: " + owner->ToString());
        write("Pusing to the stack" + Id(*owner));
        stack.emplace_back(owner);
        write("Adding Object : " + Id(*owner));
      }
      write("Reaching after loop");
    }
  }
  return false;
}
