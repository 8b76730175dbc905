/*
 * Packs a level into ten characters and unpacks it again. Encode takes the level's choices from
 * LevelLayout, folds them under the version into one integer and hands it to WithCheck, which
 * stirs it, cuts it into eight symbols and appends two check symbols. Decode undoes these steps in
 * reverse, stops at the first that fails, and puts the rebuilt level to LevelCheck. Both
 * directions walk the list from Radices, so the digit order there, in Encode and in Decode must
 * change together.
 */
#include "game/level/level_code.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <vector>

#include "game/level/ring_pad.h"
#include "game/board/floating_pieces.h"
#include "game/level/level_check.h"
#include "game/level/level_layout.h"

namespace {

constexpr int SYMBOL_BITS = 5;
constexpr int SYMBOLS = 32;

// --- GF(32), x^5 + x^2 + 1 ---

struct Field {
  // Longer than one cycle of 31 powers, so Mul can index it with a sum of two logs, at most 30 +
  // 30, without a modulo.
  std::array<int, 2 * SYMBOLS> exp{};
  // Entry 0 means nothing, since zero is no power of 2 here; Mul tests for zero before it looks.
  std::array<int, SYMBOLS> log{};

  constexpr Field() {
    int v = 1;
    for (int i = 0; i < SYMBOLS - 1; ++i) {
      exp[i] = v;
      log[v] = i;
      v <<= 1;
      // x^5 equals x^2 + 1 in this field: 16 doubled is 32, and 32 ^ 37 brings it back to 5.
      if (v & SYMBOLS) v ^= 0b100101;
    }
    for (int i = SYMBOLS - 1; i < 2 * SYMBOLS; ++i) exp[i] = exp[i - (SYMBOLS - 1)];
  }
  constexpr int Mul(int a, int b) const { return a == 0 || b == 0 ? 0 : exp[log[a] + log[b]]; }
};
constexpr Field GF;

// The code's polynomial, highest power first, at x = alpha^power.
int Evaluate(const std::vector<int>& symbols, int power) {
  int sum = 0;
  // Horner's rule, with xor as the field's addition.
  for (int s : symbols) sum = GF.Mul(sum, GF.exp[power]) ^ s;
  return sum;
}

// The remainder of data * x^2 by (x - a)(x - a^2) = x^2 + (a + a^2) x + a^3.
std::array<int, 2> CheckOf(const std::vector<int>& data) {
  const int g1 = GF.exp[1] ^ GF.exp[2];
  const int g0 = GF.exp[3];
  int r1 = 0;
  int r0 = 0;
  // Long division, one symbol at a time, with the remainder so far in r1 and r0. Appending the
  // result makes the whole polynomial divisible by both factors, so Evaluate gives 0 at powers 1
  // and 2.
  for (int s : data) {
    const int feedback = s ^ r1;
    r1 = r0 ^ GF.Mul(feedback, g1);
    r0 = GF.Mul(feedback, g0);
  }
  return {r1, r0};
}

// --- The fields, as digits of one number ---

constexpr std::uint64_t ROCK_PATTERNS = std::uint64_t{1} << LevelLayout::CELLS;
constexpr std::uint64_t YAWS = 4;
constexpr std::uint64_t PADS = RingPad::COUNT;
constexpr std::uint64_t MIDDLES = RingPad::COUNT + 1;  // none, or a pad

// The radix of every digit below the version, most significant first.
std::vector<std::uint64_t> Radices() {
  std::vector<std::uint64_t> radices = {ROCK_PATTERNS, YAWS, PADS, PADS, MIDDLES};
  for (int shape = 0; shape < LevelLayout::SHAPES; ++shape) {
    radices.push_back(static_cast<std::uint64_t>(LevelLayout::Copies(shape)) + 1);
  }
  return radices;
}

// Every choice of piece counts: the product of (copies + 1) over the shapes.
constexpr std::uint64_t PieceCountChoices() {
  std::uint64_t choices = 1;
  std::uint64_t copies = 0;
  unsigned shape = FloatingPieces::ALL[0].openSides;
  for (const FloatingPieces::Piece& piece : FloatingPieces::ALL) {
    // A change of open sides ends a run of copies. Pieces of one shape must therefore stand
    // together in ALL, as LevelLayout's shape indices also assume; the last run is multiplied in
    // by the return.
    if (piece.openSides != shape) {
      choices *= copies + 1;
      copies = 0;
      shape = piece.openSides;
    }
    ++copies;
  }
  return choices * (copies + 1);
}

// Every level a code can carry, below the version: 2^16 * 4 * 16 * 16 * 17 * (4 * 5 * 3 * 2),
// about 2^37; eight symbols hold 2^40, which leaves the top digit eight versions.
constexpr std::uint64_t LARGEST_BODY = YAWS * PADS * PADS * MIDDLES * PieceCountChoices() * ROCK_PATTERNS;
constexpr std::uint64_t VERSIONS = (std::uint64_t{1} << (SYMBOL_BITS * LevelCode::DATA_SYMBOLS)) / LARGEST_BODY;
static_assert(VERSIONS > LevelCode::VERSION, "the layout leaves no room for its version");

// The number is stirred before it is sent (times an odd constant, modulo 2^40, which any odd
// number undoes), so codes of similar levels look nothing alike and no run of zeros shows.
constexpr std::uint64_t SPACE = std::uint64_t{1} << (SYMBOL_BITS * LevelCode::DATA_SYMBOLS);
constexpr std::uint64_t STIR = 0x9E3779B97Full & (SPACE - 1);
constexpr std::uint64_t Inverse(std::uint64_t odd) {
  std::uint64_t inverse = odd;  // right in the lowest 3 bits; each step doubles them
  // The correct low bits go 3, 6, 12, 24, 48, 96, past the 40 needed; unsigned wrap-around leaves
  // them intact.
  for (int i = 0; i < 5; ++i) inverse *= 2 - odd * inverse;
  return inverse & (SPACE - 1);
}
constexpr std::uint64_t UNSTIR = Inverse(STIR);
static_assert(STIR % 2 == 1 && ((STIR * UNSTIR) & (SPACE - 1)) == 1);

int SymbolOf(char c) {
  for (int i = 0; i < SYMBOLS; ++i) {
    if (LevelCode::ALPHABET[i] == c) return i;
  }
  return -1;
}

}  // namespace

std::optional<std::string> LevelCode::Encode(const Data::Level& level) {
  const std::optional<LevelLayout> layout = LevelLayout::Of(level);
  if (!layout) return std::nullopt;
  // Same order as Radices. The middle digit is 0 for no base and pad index + 1 otherwise, which
  // keeps pad 0 apart from none.
  std::vector<std::uint64_t> digits = {layout->rocks, static_cast<std::uint64_t>(layout->yawTurns),
                                       static_cast<std::uint64_t>(layout->start->Index()),
                                       static_cast<std::uint64_t>(layout->end->Index()),
                                       layout->middle ? static_cast<std::uint64_t>(layout->middle->Index()) + 1 : 0};
  for (int count : layout->offered) digits.push_back(static_cast<std::uint64_t>(count));

  std::uint64_t value = VERSION;
  const std::vector<std::uint64_t> radices = Radices();
  // With version 1, rocks 3 and yaw 2, the value goes 1 * 65536 + 3 = 65539, then 65539 * 4 + 2 =
  // 262158. Each digit must be below its radix, or it would spill into the one above.
  for (std::size_t i = 0; i < radices.size(); ++i) value = value * radices[i] + digits[i];
  return WithCheck(value);
}

std::uint64_t LevelCode::LevelCount() { return LARGEST_BODY; }

std::string LevelCode::WithCheck(std::uint64_t value) {
  // The product may wrap at 2^64, which does no harm because only the low 40 bits are kept.
  value = (value * STIR) & (SPACE - 1);
  std::vector<int> symbols(DATA_SYMBOLS);
  // Filled from the back, so the most significant symbol comes first, as Decode reads it.
  for (int i = DATA_SYMBOLS - 1; i >= 0; --i, value >>= SYMBOL_BITS) symbols[i] = static_cast<int>(value % SYMBOLS);
  const std::array<int, 2> check = CheckOf(symbols);
  symbols.insert(symbols.end(), check.begin(), check.end());
  std::string code;
  for (int s : symbols) code += ALPHABET[s];
  return code;
}

std::optional<std::string> LevelCode::Clean(std::string_view text) {
  std::string code;
  for (char c : text) {
    if (c == ' ' || c == '-') continue;
    char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // These letters are not in the alphabet, so they must be mapped before SymbolOf would refuse
    // them.
    if (upper == 'I' || upper == 'L') upper = '1';
    if (upper == 'O') upper = '0';
    if (SymbolOf(upper) < 0) return std::nullopt;
    code += upper;
  }
  // Text of nothing but spaces and dashes gives an empty string, not nullopt; Decode answers the
  // two differently.
  return code;
}

LevelCode::Decoded LevelCode::Decode(std::string_view text) {
  Decoded decoded;
  const std::optional<std::string> code = Clean(text);
  if (!code) {
    decoded.problem = "A level code has only letters and digits.";
    return decoded;
  }
  if (code->empty()) {
    decoded.problem = "Type a level code first.";
    return decoded;
  }
  if (code->size() != LENGTH) {
    decoded.problem = "A level code has " + std::to_string(LENGTH) + " characters; this one has " +
                      std::to_string(code->size()) + ".";
    return decoded;
  }
  std::vector<int> symbols;
  for (char c : *code) symbols.push_back(SymbolOf(c));
  // Tested before unstirring, which would spread one wrong symbol over many digits and blur a typo
  // into some other level.
  if (Evaluate(symbols, 1) != 0 || Evaluate(symbols, 2) != 0) {
    decoded.problem = "That code has a typo: a character is wrong or two have swapped.";
    return decoded;
  }
  std::uint64_t value = 0;
  for (int i = 0; i < DATA_SYMBOLS; ++i) value = (value << SYMBOL_BITS) | static_cast<std::uint64_t>(symbols[i]);
  value = (value * UNSTIR) & (SPACE - 1);
  const std::uint64_t version = value / LARGEST_BODY;
  if (version != VERSION) {
    decoded.problem = version > VERSION ? "That code comes from a newer Mossgate." : "That is not a level code.";
    return decoded;
  }

  const std::vector<std::uint64_t> radices = Radices();
  std::vector<int> digits(radices.size());
  // The last digit folded in comes out first: 262158 % 4 gives yaw 2, and 65539 % 65536 then gives
  // rocks 3. The remainders keep each digit within its radix.
  for (std::size_t i = radices.size(); i-- > 0;) {
    digits[i] = static_cast<int>(value % radices[i]);
    value /= radices[i];
  }
  LevelLayout layout;
  layout.rocks = static_cast<std::uint16_t>(digits[0]);
  layout.yawTurns = digits[1];
  layout.start = RingPad::FromIndex(digits[2]);
  layout.end = RingPad::FromIndex(digits[3]);
  if (digits[4] > 0) layout.middle = RingPad::FromIndex(digits[4] - 1);
  for (int shape = 0; shape < LevelLayout::SHAPES; ++shape) layout.offered[shape] = digits[5 + shape];
  Data::Level& level = decoded.level;
  // Record cannot be empty here, as start and end were both set above.
  level = *layout.Record();
  // Matching check symbols only show that the text is a code; the level in it may still be
  // unplayable, and then the record goes back to defaults.
  if (const std::optional<LevelCheck::Problem> problem = LevelCheck::Check(level)) {
    decoded.problem = problem->Text();
    decoded.level = {};
  }
  return decoded;
}
