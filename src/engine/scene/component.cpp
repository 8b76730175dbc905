#include "engine/scene/component.h"

#include "engine/core/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

const std::vector<std::unique_ptr<Component>>& Component::ObjectComponents() const { return object_->Components(); }

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->scene().engine(); }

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
  return object_->scene().services().routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { object_->scene().services().routines.Stop(handle); }

bool Component::DestroyIfAnother(const Component* live) {
  if (!live || live == this) return false;
  object_->scene().Destroy(*object_);
  return true;
}

}  // namespace engine
