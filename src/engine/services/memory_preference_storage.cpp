/*
 * Works straight on the shared Contents, so storages built on one Contents see each other's writes
 * at once; a planted busy count runs out before a planted failure shows.
 */
#include "engine/services/memory_preference_storage.h"

#include <utility>

namespace engine {

MemoryPreferenceStorage::MemoryPreferenceStorage(std::shared_ptr<Contents> sharedContents)
    : contents(std::move(sharedContents)) {}

std::optional<std::string> MemoryPreferenceStorage::Read() { return contents->text; }

// `merge` runs only on the path that writes.
PreferenceStorage::Outcome MemoryPreferenceStorage::Update(const Merge& merge) {
  if (contents->busyUpdates > 0) {
    --contents->busyUpdates;
    return Outcome::Busy;
  }
  if (contents->failWrites) return Outcome::Failed;
  contents->text = merge(contents->text);
  return Outcome::Written;
}

void MemoryPreferenceStorage::MoveAside() {
  if (contents->text) {
    contents->movedAside.push_back(*contents->text);
    contents->text.reset();
  }
}

std::string MemoryPreferenceStorage::Describe() const { return "memory"; }

}  // namespace engine
