#include "engine/scene/component.h"

#include "engine/engine.h"
#include "engine/scene/game_object.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && object_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Scene& scene = object_->scene();
  if (enabled) {
    // While a scene or template is being built, waking waits for the build to finish.
    if (object_->ActiveInHierarchy() && scene.deferWake_ == 0) scene.Wake(*this);
  } else {
    scene.Disable(*this);
  }
}

std::string Component::ToString() const { return object_->name + " (" + std::string(TypeName()) + ")"; }

RoutineHandle Component::StartRoutine(Routine routine) {
  // A routine of an inactive object would never be ended by its deactivation, and one started
  // by a teardown hook would outlive the component's memory.
  if (destroyed_ || object_->IsBeingDestroyed() || !object_->ActiveInHierarchy()) return {};
  return engine().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { engine().routines().Stop(handle); }

bool Component::DestroyIfAnother(const Component* live) {
  if (!live || live == this) return false;
  object_->scene().Destroy(*object_);
  return true;
}

}  // namespace engine
