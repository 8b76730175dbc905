// One address per type, the same in every translation unit: a key for look-ups by type
// that needs no run-time type information.
//
//   if (entry.key == engine::TypeKey<Camera>()) ...
#pragma once

namespace engine {

template <class T>
const void* TypeKey() {
  static const char key = 0;
  return &key;
}

}  // namespace engine
