#include "platform/web/local_storage_preferences.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// Whether this page may store anything: reaching localStorage can throw (a blocked site), and
// some browsers refuse every write (old private modes).
EM_JS(int, mg_storage_usable, (), {
  try {
    const probe = "mossgate.probe";
    window.localStorage.setItem(probe, "1");
    window.localStorage.removeItem(probe);
    return 1;
  } catch (e) {
    return 0;
  }
});

// The store as one JSON object of the per-key items (an item that is not JSON reads as null,
// which the engine drops with a line), after spreading a legacy whole-store item into them.
// A legacy item that is not a JSON object comes back as it is, for the engine to set aside.
// A malloc'd text, or null when nothing is stored; "" when the storage cannot be read.
EM_JS(char*, mg_storage_read, (const char* prefixText, const char* legacyText), {
  const copy = (text) => {
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
  };
  try {
    const storage = window.localStorage;
    const prefix = UTF8ToString(prefixText);
    const legacyKey = UTF8ToString(legacyText);
    const legacy = storage.getItem(legacyKey);
    if (legacy !== null) {
      let old = null;
      try { old = JSON.parse(legacy); } catch (e) {}
      if (old === null || typeof old !== "object" || Array.isArray(old)) return copy(legacy);
      for (const key of Object.keys(old)) {
        if (storage.getItem(prefix + key) === null) storage.setItem(prefix + key, JSON.stringify(old[key]));
      }
      storage.removeItem(legacyKey);
    }
    const store = {};
    let any = false;
    for (let i = 0; i < storage.length; ++i) {
      const name = storage.key(i);
      if (!name.startsWith(prefix)) continue;
      let value = null;
      try { value = JSON.parse(storage.getItem(name)); } catch (e) {}
      store[name.slice(prefix.length)] = value;
      any = true;
    }
    return any ? copy(JSON.stringify(store)) : 0;
  } catch (e) {
    return copy("");
  }
});

// Makes the per-key items hold the JSON object `text`: an item is set only when its value
// changes and removed only when its key is gone. 1 on success, 0 when the browser refused.
// (No destructuring in these bodies: the EM_JS macro splits its text at such commas.)
EM_JS(int, mg_storage_write, (const char* prefixText, const char* text), {
  try {
    const storage = window.localStorage;
    const prefix = UTF8ToString(prefixText);
    const next = JSON.parse(UTF8ToString(text));
    const gone = [];
    for (let i = 0; i < storage.length; ++i) {
      const name = storage.key(i);
      if (name.startsWith(prefix) && !Object.prototype.hasOwnProperty.call(next, name.slice(prefix.length))) gone.push(name);
    }
    for (const key of Object.keys(next)) {
      const item = JSON.stringify(next[key]);
      if (storage.getItem(prefix + key) !== item) storage.setItem(prefix + key, item);
    }
    for (const name of gone) storage.removeItem(name);
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(void, mg_storage_move_aside, (const char* key), {
  try {
    const name = UTF8ToString(key);
    const text = window.localStorage.getItem(name);
    // Copied before the original is removed: if this setItem throws, removeItem is skipped and the
    // text stays under its own key.
    if (text !== null) window.localStorage.setItem(name + ".corrupt-" + Date.now(), text);
    window.localStorage.removeItem(name);
  } catch (e) {}
});

std::optional<std::string> ReadStore() {
  std::unique_ptr<char, decltype(&std::free)> text(mg_storage_read(platform::LocalStoragePreferences::PREFIX,
                                                                   platform::LocalStoragePreferences::LEGACY_KEY),
                                                   &std::free);
  if (!text) return std::nullopt;
  return std::string(text.get());
}

}  // namespace

namespace platform {

LocalStoragePreferences::LocalStoragePreferences() : usable(mg_storage_usable() != 0) {}

std::optional<std::string> LocalStoragePreferences::Read() {
  problem = usable ? "" : "this browser keeps no storage for the page";
  return usable ? ReadStore() : std::nullopt;
}

// The read, the merge and the write run in one turn of the page's event loop, so no other tab's
// write can land between them in this tab's view of the items.
engine::PreferenceStorage::Outcome LocalStoragePreferences::Update(const Merge& merge) {
  if (!usable) {
    problem = "this browser keeps no storage for the page";
    return Outcome::Failed;
  }
  const std::string text = merge(ReadStore());
  if (mg_storage_write(PREFIX, text.c_str()) == 0) {
    problem = "the browser refused to store it (full, or storage turned off)";
    return Outcome::Failed;
  }
  problem.clear();
  return Outcome::Written;
}

void LocalStoragePreferences::MoveAside() { mg_storage_move_aside(LEGACY_KEY); }

std::string LocalStoragePreferences::Describe() const { return std::string("localStorage \"") + PREFIX + "\""; }

}  // namespace platform
