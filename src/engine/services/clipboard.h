// The system's clipboard, for copying a text the player wants to send on (a level code, a
// link). Copying never blocks a frame.
//
//   if (engine.clipboard().Copy(code)) ...   // false: this platform could not copy
#pragma once
#include <string>

namespace engine {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Hands the text to the system; false when it cannot take it.
  virtual bool Copy(const std::string& text) = 0;
};

// Keeps what was copied, for headless runs and tests.
class MemoryClipboard : public Clipboard {
 public:
  bool Copy(const std::string& text) override {
    copied = text;
    return true;
  }
  std::string copied;
};

}  // namespace engine
