// PreferenceStorage: where Preferences keeps its text. Each backend has one (a file on desktop,
// localStorage on the web); MemoryPreferenceStorage serves tests and headless runs.
// Usage: implement the calls; hand the storage to Preferences, which owns it.
// Several copies of the game may share one storage at once: Update is the only way to write,
// and it reads what is stored at that moment, so a copy never writes back another's stale text.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

class PreferenceStorage {
 public:
  enum class Outcome {
    Written,  // the merged text is stored
    Busy,     // another copy is writing: nothing was read or written, try again later
    Failed,   // nothing was written; Problem() says why
  };
  // Makes the text to store from the text stored now (nullopt when nothing is stored; empty
  // when what is stored cannot be read).
  using Merge = std::function<std::string(const std::optional<std::string>& storedNow)>;

  virtual ~PreferenceStorage() = default;

  // The stored text, or nullopt when nothing is stored yet. A store that exists but cannot be
  // read gives an empty text, which Preferences treats as corrupt.
  virtual std::optional<std::string> Read() = 0;
  // One read–merge–write, never waiting: reads what is stored now, hands it to `merge` and
  // stores the result whole (a failed write leaves the previous store intact). Copies that
  // could interleave are kept apart by the storage (a lock, or per-key writes).
  virtual Outcome Update(const Merge& merge) = 0;
  // Moves a corrupt store out of the way (kept for inspection); afterwards Read gives nullopt.
  virtual void MoveAside() = 0;
  // Names the store in log lines, e.g. its file path.
  virtual std::string Describe() const = 0;
  // What stands in the way after the last Read or Update, in a few words for a log line ("it is
  // not a regular file", "its folder is read-only"); empty when nothing.
  virtual std::string Problem() const { return ""; }
  // False when nothing this storage holds outlives the run (a browser with storage turned off).
  virtual bool WillBeKept() const { return true; }
};

}  // namespace engine
