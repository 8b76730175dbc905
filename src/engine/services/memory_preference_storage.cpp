/*
 * Works directly on the shared Contents, so a holder of the same pointer sees each write and can
 * switch failWrites between calls. The pointer must not be null.
 */
#include "engine/services/memory_preference_storage.h"

#include <utility>

namespace engine {

MemoryPreferenceStorage::MemoryPreferenceStorage(std::shared_ptr<Contents> sharedContents)
    : contents(std::move(sharedContents)) {}

std::optional<std::string> MemoryPreferenceStorage::Read() { return contents->text; }

bool MemoryPreferenceStorage::Write(const std::string& text) {
  if (contents->failWrites) {
    return false;
  }
  contents->text = text;
  return true;
}

void MemoryPreferenceStorage::MoveAside() {
  if (contents->text) {
    // The copy comes before the reset, which destroys the text.
    contents->movedAside.push_back(*contents->text);
    contents->text.reset();
  }
}

std::string MemoryPreferenceStorage::Describe() const { return "memory"; }

}  // namespace engine
