#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {
void Physics::Enlist(const Scene& scene) const {
  std::erase_if(colliders_, [](const Ref<Collider>& c) { return c.IsMissing(); });
  for (Component* component : scene.CreatedAfter(enlistedUpTo_)) {
    if (component->IsDestroyed()) continue;
    if (auto* collider = dynamic_cast<Collider*>(component)) {
      collider->serial_ = ++lastSerial_;
      colliders_.emplace_back(collider);
    }
  }
  enlistedUpTo_ = scene.CreationMark();
}

void Physics::Gather(const Scene& scene) {
  Enlist(scene);
  entries_.clear();
  triggers_.Clear();
  solids_.Clear();
  for (const Ref<Collider>& enlisted : colliders_) {
    Collider& c = *enlisted;
    if (!c.IsActiveAndEnabled()) continue;
    const std::size_t index = entries_.size();
    entries_.push_back({&c, c.serial_, false, nullptr, c.WorldVolume()});
    (c.isTrigger ? triggers_ : solids_).Add(entries_.back().volume.BoundingSphere(), index);
  }
}

GameObject* Physics::BodyOf(Entry& entry) {
  if (!entry.bodyKnown) {
    entry.body = entry.collider->AttachedBody();
    entry.bodyKnown = true;
  }
  return entry.body;
}

void Physics::Step(FrameKey, Scene& scene) {
  Gather(scene);
  // Every pair has a trigger in it: pair each trigger with every solid, and with every
  // trigger after it so trigger pairs come up once. Entries are by serial.
  found_.clear();
  for (std::size_t n = 0; n < triggers_.Size(); ++n) {
    const std::size_t t = triggers_.EntryAt(n);
    // Most pairs are far apart: only those whose bounds meet are looked at.
    auto consider = [&](std::size_t j) {
      const std::size_t low = std::min(t, j);
      const std::size_t high = std::max(t, j);
      Entry& a = entries_[low];
      Entry& b = entries_[high];
      if (!a.volume.Overlaps(b.volume)) return;
      if (BodyOf(a) && BodyOf(a) == BodyOf(b)) return;
      found_.push_back({{a.serial, b.serial}, low, high});
    };
    const glm::vec4 trigger = triggers_.SphereAt(n);
    solids_.ForEachMeeting(trigger, 0, consider);
    triggers_.ForEachMeeting(trigger, n + 1, consider);
  }
  std::sort(found_.begin(), found_.end(), [](const Found& x, const Found& y) { return x.key < y.key; });

  // Pairs that went on keep their contact (and who has been told); the rest begin or end.
  std::vector<Contact>& current = replaced_;
  current.clear();
  std::size_t previous = 0;
  for (const Found& f : found_) {
    while (previous < contacts_.size() && contacts_[previous].key < f.key) Owe(contacts_[previous++]);
    if (previous < contacts_.size() && contacts_[previous].key == f.key) {
      current.push_back(std::move(contacts_[previous++]));
    } else {
      current.push_back({f.key, entries_[f.low].collider, entries_[f.high].collider});
      begun_.push_back(f.key);
    }
  }
  while (previous < contacts_.size()) Owe(contacts_[previous++]);
  contacts_.swap(current);
  replaced_.clear();
}

void Physics::Dispatch(FrameKey) {
  DeliverOwedEnds(0);
  std::vector<Key> begun;
  begun.swap(begun_);
  DeliverBegins(begun);
}

void Physics::EndOverlapsOf(Collider& collider) {
  std::uint64_t serial = collider.serial_;
  if (serial == 0) return;  // never stepped, so it overlaps nothing
  auto ends = std::stable_partition(contacts_.begin(), contacts_.end(),
                                    [serial](const Contact& c) { return !c.key.Involves(serial); });
  std::for_each(ends, contacts_.end(), [this](const Contact& c) { Owe(c); });
  contacts_.erase(ends, contacts_.end());
  DeliverOwedEnds(serial);
}

void Physics::Owe(const Contact& ended) {
  if (ended.toldLow || ended.toldHigh) owedEnds_.emplace(ended.key, ended);
}

void Physics::DeliverOwedEnds(std::uint64_t serial) {
  // Hooks may end more pairs while we deliver, so pick the next owed end afresh each time.
  for (;;) {
    auto next = owedEnds_.begin();
    while (next != owedEnds_.end() && serial != 0 && !next->first.Involves(serial)) ++next;
    if (next == owedEnds_.end()) return;
    Contact& c = next->second;
    bool lowSide = c.toldLow;
    (lowSide ? c.toldLow : c.toldHigh) = false;
    Ref<Collider> self = lowSide ? c.low : c.high;
    Ref<Collider> other = lowSide ? c.high : c.low;
    Key key = c.key;
    if (!c.toldLow && !c.toldHigh) owedEnds_.erase(next);
    Tell(self, other, false, key);
  }
}

void Physics::DeliverBegins(const std::vector<Key>& begun) {
  for (Key key : begun) {
    for (;;) {
      auto it =
          std::lower_bound(contacts_.begin(), contacts_.end(), key, [](const Contact& c, Key k) { return c.key < k; });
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
  if (!own) return;
  GameObject& object = own->gameObject();
  // By index, up to the components there now: hooks may add some, and none leaves the list
  // while hooks run. A side torn down or a pair ended meanwhile hears no more.
  const std::size_t count = object.Components().size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!self || object.IsBeingDestroyed() || !other) return;
    if (enter && !IsLive(key)) return;
    Component& listener = *object.Components()[i];
    if (listener.IsDestroyed()) continue;
    if (enter) {
      listener.OnTriggerEnter(*other);
    } else {
      listener.OnTriggerExit(*other);
    }
  }
}

bool Physics::IsLive(Key key) const {
  auto it =
      std::lower_bound(contacts_.begin(), contacts_.end(), key, [](const Contact& c, Key k) { return c.key < k; });
  return it != contacts_.end() && it->key == key;
}

bool Physics::Raycast(const Scene& scene, const Ray& ray, RaycastHit& hit, float maxDistance) const {
  float length = glm::length(ray.direction);
  if (!(length > 0)) return false;
  Ray unit{ray.origin, ray.direction / length};
  Enlist(scene);
  bool found = false;
  for (const Ref<Collider>& enlisted : colliders_) {
    Collider& c = *enlisted;
    if (!c.IsActiveAndEnabled()) continue;
    float distance;
    if (!c.WorldVolume().Raycast(unit, distance)) continue;
    if (found ? distance >= hit.distance : distance > maxDistance) continue;
    found = true;
    GameObject* body = c.AttachedBody();
    hit = {&c, body ? body : &c.gameObject(), unit.GetPoint(distance), distance};
  }
  return found;
}

}  // namespace engine
