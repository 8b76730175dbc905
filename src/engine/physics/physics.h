// Trigger overlaps and ray casts over the scene's colliders (see collider.h, body.h).
// The engine owns one and steps it in frame step 4; game code only casts rays.
//
//   engine::RaycastHit hit;
//   engine::Ray ray = engine::Camera::Main(scene)->ScreenPointToRay(point, engine.screen());
//   if (engine.physics().Raycast(scene, ray, hit)) Select(hit.object);
//
// What must stay true:
// - Each Step recomputes, from world transforms, which pairs of participating colliders
//   (enabled, on active objects) overlap, where at least one of the two is a trigger and
//   the two do not resolve to the same Body (colliders without a Body are never exempt, not
//   even on one object). Two colliders of one object against one other collider are two
//   pairs and two reports.
// - Step only collects and calls no hook: against the previous step, the ended pairs and the
//   begun ones. Dispatch, right after it in the same frame step, delivers ended pairs first,
//   then begun ones. A report goes to both sides: every component of a collider's object
//   gets OnTriggerExit(other) or OnTriggerEnter(other). Reports are in a deterministic
//   order: pairs sorted by the two colliders' creation order, the earlier-created side of
//   each pair told first.
// - Disabling a collider, deactivating its object or an ancestor, or destroying it ends its
//   overlaps inside that call, also from a hook during a dispatch: the leaving collider can
//   only be handed to the other side's hooks while it still exists. The other side hears
//   the end at once, and so does its own object unless that is being destroyed. Ends of
//   this step's dispatch that involve it and are still to be told go out then too. A scene
//   load's outgoing objects hear nothing of one another leaving; survivors hear them leave.
// - A side hears an end exactly when it heard the begin, so lists kept from these reports
//   stay mutual: a pair that ends before a side was told of its begin is never reported to
//   that side; one that ends while a side is being told is told no further there, and that
//   whole side hears the end.
// - Hooks may move, disable, deactivate or destroy colliders while reports are delivered
//   (scene.h states the one rule for changing the tree from hooks); moves take effect in
//   the next step, and a destroyed collider is never handed to a hook.
#pragma once
#include <compare>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/frame_key.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/physics/detail/sphere_list.h"
#include "engine/physics/detail/volume.h"

namespace engine {

class Collider;
class GameObject;
class Scene;

// Valid for the frame it was cast in; keep a Ref to the collider or object beyond that.
struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* object = nullptr;  // the collider's Body object, else the collider's own object
  glm::vec3 point{0};            // where the ray enters the volume (its origin when inside)
  float distance = 0;            // along the ray, in world units
};

class Physics {
 public:
  Physics() = default;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // Frame step 4: Step collects this step's ended and begun pairs, Dispatch then tells them.
  void Step(FrameKey, Scene& scene);
  void Dispatch(FrameKey);

  // The nearest hit within maxDistance over participating colliders, triggers included;
  // equal distances go to the earlier-created collider. A ray that starts inside a volume
  // hits it at distance 0.
  bool Raycast(const Scene& scene, const Ray& ray, RaycastHit& hit,
               float maxDistance = std::numeric_limits<float>::infinity()) const;

  // Pairs overlapping now.
  std::size_t OverlapCount() const { return contacts_.size(); }

 private:
  friend class Collider;

  struct Key {
    std::uint64_t low = 0;  // serial of the earlier-created collider
    std::uint64_t high = 0;
    auto operator<=>(const Key&) const = default;
    bool Involves(std::uint64_t serial) const { return low == serial || high == serial; }
  };
  // One overlapping pair, and which of its sides have been told that it began.
  struct Contact {
    Key key;
    Ref<Collider> low;
    Ref<Collider> high;
    bool toldLow = false;
    bool toldHigh = false;
  };
  struct Entry {
    Collider* collider;
    std::uint64_t serial;
    bool bodyKnown;  // most entries meet nothing, so their Body is looked up on demand
    GameObject* body;
    detail::Volume volume;
  };

  void EndOverlapsOf(Collider& collider);
  // Queues an ended pair's end for every side that heard its begin.
  void Owe(const Contact& ended);
  // Brings the collider index up to date with the scene: enlists colliders created since the
  // last look, drops destroyed ones.
  void Enlist(const Scene& scene) const;
  void Gather(const Scene& scene);
  GameObject* BodyOf(Entry& entry);
  void DeliverBegins(const std::vector<Key>& begun);
  // Tells owed ends, lowest pair first; `serial` 0 means every owed end.
  void DeliverOwedEnds(std::uint64_t serial);
  void Tell(const Ref<Collider>& self, const Ref<Collider>& other, bool enter, Key key);
  bool IsLive(Key key) const;

  // Every live collider by serial, so a step never searches the scene's components for them.
  // Serials are handed out as colliders are enlisted, in creation order, so a later-created
  // collider always has a larger one.
  mutable std::vector<Ref<Collider>> colliders_;
  mutable std::uint64_t enlistedUpTo_ = 0;  // the scene's creation mark at the last look
  mutable std::uint64_t lastSerial_ = 0;
  std::vector<Contact> contacts_;    // overlapping now, sorted by key
  std::map<Key, Contact> owedEnds_;  // ended, with sides still to be told
  std::vector<Key> begun_;           // begun in this step, still to be told
  // This step's participating colliders by serial, and the bounding spheres of its triggers
  // and of its solids.
  std::vector<Entry> entries_;
  detail::SphereList triggers_;
  detail::SphereList solids_;
  // This step's overlapping pairs as entry indices, before they become contacts; and the
  // last step's contacts once replaced. Kept between steps for their memory only.
  struct Found {
    Key key;
    std::size_t low;
    std::size_t high;
  };
  std::vector<Found> found_;
  std::vector<Contact> replaced_;
};

}  // namespace engine
