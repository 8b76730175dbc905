// Animation parameters of one object: named booleans and triggers. Game code sets them;
// the object's animation behaviour reads them and moves the model.
//
//   animator.SetBool("Fly Forward", true);
//   animator.SetTrigger("Spell Cast");
//   if (animator.ConsumeTrigger("Spell Cast")) StartBurst();   // in the animation code
#pragma once
#include <map>
#include <string>

#include "engine/scene/component.h"

namespace engine {

class Animator : public Component {
 public:
  std::string_view TypeName() const override { return "Animator"; }

  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const;
  // A trigger stays set until the animation consumes it (or it is reset).
  void SetTrigger(const std::string& name) { triggers_[name] = true; }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
  bool ConsumeTrigger(const std::string& name) { return triggers_.erase(name) > 0; }

 private:
  std::map<std::string, bool> bools_;
  std::map<std::string, bool> triggers_;
};

}  // namespace engine
