#include "engine/physics.h"

#include <algorithm>

#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Live colliders in creation order (the scene keeps components in that order).
template <class Fn>
void ForEachCollider(const Scene& scene, Fn&& fn) {
  for (Component* component : scene.AllComponents()) {
    if (component->IsDestroyed()) continue;
    if (auto* collider = dynamic_cast<Collider*>(component)) fn(*collider);
  }
}

}  // namespace

void Physics::Gather(const Scene& scene) {
  entries_.clear();
  ForEachCollider(scene, [this](Collider& c) {
    // Serials are handed out in scan order, which is creation order, and every existing
    // collider is scanned each step: so a later-created collider always has a larger one.
    if (c.serial_ == 0) c.serial_ = ++lastSerial_;
    if (c.IsActiveAndEnabled()) entries_.push_back({&c, c.serial_, c.AttachedBody(), c.isTrigger, c.WorldVolume()});
  });
}

void Physics::Step(Scene& scene) {
  Gather(scene);
  // Entries are by serial, so pairs come out sorted by key.
  std::vector<Contact> current;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& a = entries_[i];
    for (std::size_t j = i + 1; j < entries_.size(); ++j) {
      const Entry& b = entries_[j];
      if (!a.isTrigger && !b.isTrigger) continue;
      if (a.body && a.body == b.body) continue;
      if (!a.volume.Overlaps(b.volume)) continue;
      current.push_back({{a.serial, b.serial}, a.collider, b.collider});
    }
  }

  std::vector<Key> begun;
  std::size_t previous = 0;
  for (Contact& c : current) {
    while (previous < contacts_.size() && contacts_[previous].key < c.key) owedEnds_.push_back(contacts_[previous++]);
    if (previous < contacts_.size() && contacts_[previous].key == c.key) {
      c.toldLow = contacts_[previous].toldLow;
      c.toldHigh = contacts_[previous].toldHigh;
      ++previous;
    } else {
      begun.push_back(c.key);
    }
  }
  while (previous < contacts_.size()) owedEnds_.push_back(contacts_[previous++]);
  contacts_.swap(current);

  DeliverOwedEnds(0);
  DeliverBegins(begun);
}

void Physics::EndOverlapsOf(Collider& collider) {
  std::uint64_t serial = collider.serial_;
  if (serial == 0) return;  // never stepped, so it overlaps nothing
  auto ends = std::stable_partition(contacts_.begin(), contacts_.end(),
                                    [serial](const Contact& c) { return !c.key.Involves(serial); });
  owedEnds_.insert(owedEnds_.end(), ends, contacts_.end());
  contacts_.erase(ends, contacts_.end());
  DeliverOwedEnds(serial);
}

void Physics::DeliverOwedEnds(std::uint64_t serial) {
  // Hooks may end more pairs while we deliver, so pick the next owed end afresh each time.
  for (;;) {
    auto next = owedEnds_.end();
    for (auto it = owedEnds_.begin(); it != owedEnds_.end(); ++it) {
      if ((serial == 0 || it->key.Involves(serial)) && (next == owedEnds_.end() || it->key < next->key)) next = it;
    }
    if (next == owedEnds_.end()) return;
    if (!next->toldLow && !next->toldHigh) {
      owedEnds_.erase(next);
      continue;
    }
    bool lowSide = next->toldLow;
    (lowSide ? next->toldLow : next->toldHigh) = false;
    Ref<Collider> self = lowSide ? next->low : next->high;
    Ref<Collider> other = lowSide ? next->high : next->low;
    Tell(self, other, false, next->key);
  }
}

void Physics::DeliverBegins(const std::vector<Key>& begun) {
  for (Key key : begun) {
    for (;;) {
      auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                                 [](const Contact& c, Key k) { return c.key < k; });
      // Ended by a hook before every side heard the begin: the rest never hear of it.
      if (it == contacts_.end() || it->key != key) break;
      if (it->toldLow && it->toldHigh) break;
      bool lowSide = !it->toldLow;
      (lowSide ? it->toldLow : it->toldHigh) = true;
      Ref<Collider> self = lowSide ? it->low : it->high;
      Ref<Collider> other = lowSide ? it->high : it->low;
      Tell(self, other, true, key);
    }
  }
}

void Physics::Tell(const Ref<Collider>& self, const Ref<Collider>& other, bool enter, Key key) {
  Collider* own = self.Get();
  if (!own || own->gameObject().IsBeingDestroyed()) return;
  // Snapshot: hooks may add or destroy components on this object.
  std::vector<Ref<Component>> listeners;
  for (const auto& c : own->gameObject().Components()) {
    if (!c->IsDestroyed()) listeners.emplace_back(c.get());
  }
  for (const Ref<Component>& listener : listeners) {
    own = self.Get();
    Collider* otherCollider = other.Get();
    if (!own || own->gameObject().IsBeingDestroyed() || !otherCollider) return;
    if (enter && !IsLive(key)) return;
    Component* c = listener.Get();
    if (!c) continue;
    if (enter) {
      c->OnTriggerEnter(*otherCollider);
    } else {
      c->OnTriggerExit(*otherCollider);
    }
  }
}

bool Physics::IsLive(Key key) const {
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key, [](const Contact& c, Key k) { return c.key < k; });
  return it != contacts_.end() && it->key == key;
}

bool Physics::Raycast(const Scene& scene, const Ray& ray, RaycastHit& hit, float maxDistance) const {
  float length = glm::length(ray.direction);
  if (!(length > 0)) return false;
  Ray unit{ray.origin, ray.direction / length};
  bool found = false;
  ForEachCollider(scene, [&](Collider& c) {
    if (!c.IsActiveAndEnabled()) return;
    float distance;
    if (!c.WorldVolume().Raycast(unit, distance)) return;
    if (found ? distance >= hit.distance : distance > maxDistance) return;
    found = true;
    GameObject* body = c.AttachedBody();
    hit = {&c, body ? body : &c.gameObject(), unit.GetPoint(distance), distance};
  });
  return found;
}

}  // namespace engine
