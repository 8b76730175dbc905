// A level as a short code a player can read out, type or paste: ten letters and digits of a
// case-insensitive alphabet without I, L, O and U (read as 1, 1 and 0 when typed; U never).
// No engine, no platform: the desktop's --play, the web's #play= and the lobby's "Enter code"
// all hand their text here.
//
//   std::optional<std::string> code = LevelCode::Encode(level);   // "4K2W8QH3MT"
//   LevelCode::Decoded d = LevelCode::Decode(" 4k2w-8qh3mt ");      // spaces and dashes skipped
//   if (!d.problem.empty()) Say(d.problem);                          // one sentence for the player
//   else Play(d.level);
//
// What a code carries is what changes play: the world's starting yaw, the pad of each base
// (its yaw follows), the optional middle base, how many pieces of each shape are offered and
// the rocks. Each role keeps its template (start base-1, end base-2, middle base-3), the
// caption number is 0, and the offered copies of a shape are its first ones in the scene's
// order. Decoding gives that record, once the level check has passed it.
//
// Layout: the fields are the digits of one mixed-radix number below 32^8, sent as eight
// symbols (stirred, so alike levels get unlike codes), with the version as the top digit; two check symbols
// follow (a Reed-Solomon check over GF(32)), so any one or two wrong characters, a swap of
// any two, and most random text are refused.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/level/level.h"

struct LevelCode {
  static constexpr int VERSION = 1;
  static constexpr int DATA_SYMBOLS = 8;
  static constexpr int CHECK_SYMBOLS = 2;
  static constexpr int LENGTH = DATA_SYMBOLS + CHECK_SYMBOLS;
  static constexpr const char* ALPHABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

  struct Decoded {
    Data::Level level;    // the level the code carries; defaults when it carries none
    std::string problem;  // why the text is no code of a playable level; empty when it is
  };

  // The code of a level whose bases stand on ring pads and whose world yaw is a quarter
  // turn; nothing for any other level.
  static std::optional<std::string> Encode(const Data::Level& level);
  // The level of a code, or why there is none: not a code, a typo, a newer version, or a
  // level the level check refuses (in its words).
  static Decoded Decode(std::string_view text);
  // How many levels a code of this layout can tell apart: the values below the version digit.
  static std::uint64_t LevelCount();
  // The ten symbols of a number below 32^8 (the version's digit on top): its eight digits,
  // stirred, then their two check symbols.
  static std::string WithCheck(std::uint64_t value);
  // The code's own symbols: upper case, I and L read as 1, O as 0, spaces and dashes left
  // out. Nothing when another character is in it.
  static std::optional<std::string> Clean(std::string_view text);
};
