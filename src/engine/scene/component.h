// Base of every behaviour attached to a GameObject.
//
//   class Spinner : public engine::Component {
//    public:
//     std::string_view TypeName() const override { return "Spinner"; }
//     void Update() override { transform().Rotate({0, 90 * engine().clock().deltaTime, 0}); }
//   };
//   auto& s = object.AddComponent<Spinner>();
//
// Lifecycle (driven by Scene, in one place): Awake and OnEnable when the object is first
// active in the hierarchy; Start once, before the component's first Update; OnDisable when
// the object (or an ancestor) is deactivated or destroyed or the component is disabled;
// OnDestroy once. Update and LateUpdate run only for started, enabled components of active
// objects. Trigger hooks receive the other collider.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Transform;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual std::string_view TypeName() const = 0;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  // Field-like accessors: the component's own object, its transform and the engine.
  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }

  int GetInstanceID() const { return instanceId_; }
  // "Name (Type)", the object's name and this component's type.
  std::string ToString() const;

  template <class T>
  T* GetComponent() const;

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);

  const AliveToken& Alive() const { return alive_; }

 protected:
  // For classes of which one lives at a time, in Awake: when `live`, the instance so far, is
  // another component, destroys this component's object and returns true.
  bool DestroyIfAnother(const Component* live);

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* object_ = nullptr;
  int instanceId_ = 0;
  AliveToken alive_ = std::make_shared<const bool>(true);
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
