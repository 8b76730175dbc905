/*
 * Reads a named boolean; a name never set reads false.
 */
#include "engine/scene/animator.h"

namespace engine {

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

}  // namespace engine
