// ProgressReader: the highest unlocked level as the game may use it. The store can hold anything
// (an older build, a hand-edited file): a value outside 1 .. Constant::MAX_POSSIBLE_LV is put
// back in range and a value that is not an integer dropped, each with one warning; the mended
// value is saved, so the warning comes once and not at every read.
//   const int unlocked = ProgressReader::MaxUnlockedLevel(engine());
//   ProgressReader::KeepAcrossCopies(engine.preferences());   // once, at start-up
#pragma once

namespace engine {
class Engine;
class Preferences;
}  // namespace engine

class ProgressReader {
 public:
  ProgressReader() = delete;

  static int MaxUnlockedLevel(engine::Engine& engine);
  // Several running copies saving into one store never lower each other's highest unlocked level.
  static void KeepAcrossCopies(engine::Preferences& preferences);
};
