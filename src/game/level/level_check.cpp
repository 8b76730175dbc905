/*
 * Decides whether a level's text is well formed and whether its level can be played, and names the
 * first problem found. Read walks the parsed JSON along constant shape tables before a record is
 * filled; Check then tests the record's turns, bases, pads, rocks and pieces, and runs the solver
 * last, on a level that has passed the rest. UnknownKey walks the same tables for the keys Read
 * lets through. A Problem carries a reason and its details, which Text sets into the reason's
 * wording.
 */
#include "game/level/level_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/board/floating_pieces.h"
#include "game/board/level_model.h"
#include "game/level/detail/level_json.h"

namespace {

using Reason = LevelCheck::Reason;
using Problem = LevelCheck::Problem;

// What a JSON value must be to read as a field of a record: the strict read walks the text
// along these shapes. A new record field adds its shape here and its reading to ReadRecord.
enum class Kind { INTEGER, BOOLEAN, TEXT, LIST, RECORD };
// Declared ahead because the two types point at each other: a field has a shape, and a record's
// shape has fields.
struct Shape;
struct FieldShape {
  const char* key;
  const Shape* shape;
  bool required = false;  // most keys may be left out, keeping their defaults
};
// A LIST must have its entry set, since both walks dereference it without a test; a RECORD lists
// its fields. Shapes are held by pointer, so they have to be constants that outlive the walk.
struct Shape {
  Kind kind;
  const char* what;  // finishes "The value of ... must be"
  std::span<const FieldShape> fields = {};
  const Shape* entry = nullptr;  // of a list
};

constexpr Shape INTEGER{Kind::INTEGER, "a whole number"};
constexpr Shape BOOLEAN{Kind::BOOLEAN, "true or false"};
constexpr Shape TEXT{Kind::TEXT, "a text"};
constexpr Shape TEXT_LIST{Kind::LIST, "a list of texts", {}, &TEXT};
constexpr FieldShape BASE_FIELDS[] = {
    {"enabled", &BOOLEAN}, {"name", &TEXT}, {"rot", &INTEGER}, {"x", &INTEGER}, {"y", &INTEGER}};
constexpr Shape BASE{Kind::RECORD, "an object", BASE_FIELDS};
// A rock's cell has no default: a rock left at (0, 0) by a typo would block the wrong cell.
constexpr FieldShape CELL_FIELDS[] = {{"column", &INTEGER, true}, {"row", &INTEGER, true}};
constexpr Shape CELL{Kind::RECORD, "an object", CELL_FIELDS};
constexpr Shape CELL_LIST{Kind::LIST, "a list of cells", {}, &CELL};
// The order here is the order of checking: when both "rot" and "blocked" have a wrong type, "rot"
// is reported.
constexpr FieldShape LEVEL_FIELDS[] = {{"lv", &INTEGER},         {"rot", &INTEGER},      {"startPoint", &BASE},
                                       {"endPoint", &BASE},      {"middlePoint", &BASE}, {"blackList", &TEXT_LIST},
                                       {"blocked", &CELL_LIST}};
constexpr Shape LEVEL{Kind::RECORD, "an object", LEVEL_FIELDS};

bool FitsInteger(const nlohmann::json& value) {
  // Unsigned values are compared as they are: read as a signed 64-bit number, 18446744073709551615
  // would turn into -1 and pass.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
  return std::in_range<std::int32_t>(value.get<std::int64_t>());
}

// A whole number with more digits than any integer holds reads as a float.
bool IsHugeWholeNumber(const nlohmann::json& value) {
  if (!value.is_number_float()) return false;
  // 1e30 is whole and too large, so it is reported as out of range; 2.5 and 2.0 fail here and are
  // reported as a wrong type.
  const double number = value.get<double>();
  return std::isfinite(number) && std::floor(number) == number &&
         std::fabs(number) > std::numeric_limits<std::int32_t>::max();
}

// The root's path is empty and gets no dot: "rot" at the top, "blocked[1].row" further in.
std::string Joined(const std::string& where, const std::string& key) { return where.empty() ? key : where + "." + key; }
std::string Indexed(const std::string& where, std::size_t i) { return where + "[" + std::to_string(i) + "]"; }

// Walks depth first and returns the first problem, with the path to the value it concerns. Keys
// the shape does not list are passed over here; finding them is UnknownKeyIn's part.
std::optional<Problem> ShapeProblem(const nlohmann::json& value, const Shape& shape, const std::string& where) {
  // The path is not empty when this is returned, because Read has already refused a root that is
  // not an object.
  const Problem wrongType{Reason::WRONG_TYPE, {where, shape.what}};
  switch (shape.kind) {
    case Kind::INTEGER:
      if (value.is_number_integer()) {
        if (FitsInteger(value)) return std::nullopt;
        return Problem{Reason::OUT_OF_RANGE, {where}};
      }
      if (IsHugeWholeNumber(value)) return Problem{Reason::OUT_OF_RANGE, {where}};
      return wrongType;
    case Kind::BOOLEAN:
      if (value.is_boolean()) return std::nullopt;
      return wrongType;
    case Kind::TEXT:
      if (value.is_string()) return std::nullopt;
      return wrongType;
    case Kind::LIST:
      if (!value.is_array()) return wrongType;
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (auto problem = ShapeProblem(value[i], *shape.entry, Indexed(where, i))) return problem;
      }
      return std::nullopt;
    case Kind::RECORD:
      if (!value.is_object()) return wrongType;
      for (const FieldShape& field : shape.fields) {
        const auto found = value.find(field.key);
        const std::string path = Joined(where, field.key);
        if (found == value.end()) {
          // The path names the absent key itself, so a rock without a row gives "blocked[0].row".
          if (field.required) return Problem{Reason::MISSING, {path}};
          continue;
        }
        if (auto problem = ShapeProblem(*found, *field.shape, path)) return problem;
      }
      return std::nullopt;
  }
  return wrongType;
}

// Returns the path of the first key its record's shape does not list, or an empty text when there
// is none. A value of the wrong type is skipped, so the walk also works on text that Read refuses.
// {"blocked": [{"colum": 1}]} gives "blocked[0].colum".
std::string UnknownKeyIn(const nlohmann::json& value, const Shape& shape, const std::string& where) {
  if (shape.kind == Kind::LIST && value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      const std::string inner = UnknownKeyIn(value[i], *shape.entry, Indexed(where, i));
      if (!inner.empty()) return inner;
    }
  }
  if (shape.kind != Kind::RECORD || !value.is_object()) return "";
  for (const auto& item : value.items()) {
    const std::string& key = item.key();
    const auto field = std::find_if(shape.fields.begin(), shape.fields.end(),
                                    [&](const FieldShape& f) { return key == f.key; });
    if (field == shape.fields.end()) return Joined(where, key);
    const std::string inner = UnknownKeyIn(item.value(), *field->shape, Joined(where, key));
    if (!inner.empty()) return inner;
  }
  return "";
}

// Widened first, because the absolute value of the smallest 32-bit integer does not fit in 32
// bits. The bound itself is still allowed.
bool Beyond(std::int32_t value, int bound) { return std::abs(static_cast<std::int64_t>(value)) > bound; }
// Holds for negative turns too: -270 leaves remainder 0, while -45 leaves -45.
bool QuarterTurn(std::int32_t degrees) { return degrees % 90 == 0; }

// A base that will stand in the level, with its two names for messages: the label for sentences,
// the key for paths such as "startPoint.x". It points into the level under check, which must
// outlive it.
struct BuiltBase {
  const char* label;  // as the sentences name it
  const char* key;
  const Data::Base* base;
};

// The order matters: position and turn are bounded, and the turn is known to be a quarter turn,
// before FeedOf works with them. A base must then lead to a cell on the board while its own pad
// lies off it.
std::optional<Problem> BaseProblem(const BuiltBase& built) {
  const Data::Base& base = *built.base;
  const std::string key = built.key;
  if (Beyond(base.x, LevelCheck::MAX_BASE_CELL)) return Problem{Reason::OUT_OF_RANGE, {key + ".x"}};
  if (Beyond(base.y, LevelCheck::MAX_BASE_CELL)) return Problem{Reason::OUT_OF_RANGE, {key + ".y"}};
  if (Beyond(base.rot, LevelCheck::MAX_YAW)) return Problem{Reason::OUT_OF_RANGE, {key + ".rot"}};
  if (Data::Base::TemplateNumber(base.name) == 0) return Problem{Reason::UNKNOWN_TEMPLATE, {built.label, base.name}};
  if (!QuarterTurn(base.rot)) return Problem{Reason::BASE_YAW, {built.label, std::to_string(base.rot)}};
  const BaseFeed feed = LevelSolver::FeedOf(base.x, base.y, base.rot);
  if (!feed.cell.OnBoard()) return Problem{Reason::BASE_FEEDS_NO_CELL, {built.label}};
  if (feed.pad.OnBoard()) return Problem{Reason::BASE_ON_BOARD, {built.label}};
  return std::nullopt;
}

// Expects bases that have passed BaseProblem, since it asks FeedOf about them again. Each rock is
// held against the board's range, the rocks before it and the cell each built base leads to.
std::optional<Problem> RockProblem(const Data::Level& level, const std::vector<BuiltBase>& built) {
  for (std::size_t i = 0; i < level.blocked.size(); ++i) {
    const Data::Cell& rock = level.blocked[i];
    const std::string key = "blocked[" + std::to_string(i) + "]";
    if (rock.column < 0 || rock.column >= LevelSolver::SIZE) return Problem{Reason::OUT_OF_RANGE, {key + ".column"}};
    if (rock.row < 0 || rock.row >= LevelSolver::SIZE) return Problem{Reason::OUT_OF_RANGE, {key + ".row"}};
    // Searches only the entries before this one, so a rock does not find itself. With (1, 2), (3,
    // 0), (1, 2) the third finds the first and is reported; for the first rock the range is empty
    // and both sides are equal.
    if (std::find(level.blocked.begin(), level.blocked.begin() + static_cast<long>(i), rock) !=
        level.blocked.begin() + static_cast<long>(i)) {
      return Problem{Reason::ROCK_TWICE, {std::to_string(rock.column), std::to_string(rock.row)}};
    }
    for (const BuiltBase& base : built) {
      const Data::Base& b = *base.base;
      if (LevelSolver::FeedOf(b.x, b.y, b.rot).cell == BoardCell{rock.column, rock.row}) {
        return Problem{Reason::ROCK_ON_FED_CELL, {base.label}};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Problem> LevelCheck::Read(std::string_view text, Data::Level& out) {
  // The JSON reader would stop at one and take the object before it for the whole text.
  if (text.find('\0') != std::string_view::npos) return Problem{Reason::NUL_BYTE, {}};
  // The last argument turns exceptions off: malformed text comes back as a discarded value, tested
  // next.
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return Problem{Reason::NOT_ONE_OBJECT, {}};
  if (auto problem = ShapeProblem(document, LEVEL, "")) return problem;
  // Filled apart from `out`, so a refused text leaves `out` untouched and a missing key gets the
  // default, not what `out` held before.
  Data::Level level;
  Data::ReadRecord(document, level);
  out = std::move(level);
  return std::nullopt;
}

// Returns the first broken rule, so one level may need several rounds of correction. It judges the
// record alone and can be given one that did not come from Read.
std::optional<Problem> LevelCheck::Check(const Data::Level& level) {
  if (Beyond(level.rot, MAX_YAW)) return Problem{Reason::OUT_OF_RANGE, {"rot"}};
  if (!QuarterTurn(level.rot)) return Problem{Reason::WORLD_YAW, {std::to_string(level.rot)}};
  std::vector<BuiltBase> built = {{"start", "startPoint", &level.startPoint}, {"end", "endPoint", &level.endPoint}};
  // A middle point that is not enabled stays out of all the base rules, whatever its other fields
  // hold.
  if (level.middlePoint.enabled) built.push_back({"middle", "middlePoint", &level.middlePoint});
  for (const BuiltBase& base : built) {
    if (auto problem = BaseProblem(base)) return problem;
  }
  // Takes each pair once: start with end, then, when there is a middle base, start with middle and
  // end with middle.
  for (std::size_t i = 0; i < built.size(); ++i) {
    for (std::size_t j = i + 1; j < built.size(); ++j) {
      const Data::Base& a = *built[i].base;
      const Data::Base& b = *built[j].base;
      // Bases off the board that feed the same side of a cell stand on one pad too.
      if (LevelSolver::FeedOf(a.x, a.y, a.rot).pad == LevelSolver::FeedOf(b.x, b.y, b.rot).pad) {
        return Problem{Reason::SHARED_PAD, {built[i].label, built[j].label}};
      }
    }
  }
  if (auto problem = RockProblem(level, built)) return problem;
  // Goes through the pieces rather than blackList, so a listed name that matches no piece has no
  // effect here.
  const bool offersAPiece = std::any_of(std::begin(FloatingPieces::ALL), std::end(FloatingPieces::ALL),
                                        [&](const FloatingPieces::Piece& piece) { return !level.Hides(piece.name); });
  if (!offersAPiece) return Problem{Reason::NO_PIECE, {}};
  return RoadProblem(LevelSolver::Solve(LevelModel::FromRecord(level)));
}

std::optional<Problem> LevelCheck::RoadProblem(const SolverResult& result) {
  // Off-board bases whose exits meet share a pad or face away from the board, so the rules
  // above refuse such a level first; this holds the rule whatever bases become.
  if (result.solvedAtStart) return Problem{Reason::SOLVED_AT_START, {}};
  if (!result.solvable) return Problem{Reason::NO_ROAD, {}};
  return std::nullopt;
}

// Malformed text parses to a discarded value, which is neither a list nor an object, and so gives
// an empty text.
std::string LevelCheck::UnknownKey(std::string_view text) {
  return UnknownKeyIn(nlohmann::json::parse(text, nullptr, false), LEVEL, "");
}

// Each {} takes the next of the problem's details, so a sentence and the places that make its
// Problem must agree on their number and order.
const char* LevelCheck::Wording(Reason reason) {
  switch (reason) {
    case Reason::NUL_BYTE:
      return "The level's text holds a NUL byte.";
    case Reason::NOT_ONE_OBJECT:
      return "The level's text is not one JSON object.";
    case Reason::WRONG_TYPE:
      return "The value of {} must be {}.";
    case Reason::MISSING:
      return "The value of {} is missing.";
    case Reason::OUT_OF_RANGE:
      return "The value of {} is out of range.";
    case Reason::UNKNOWN_TEMPLATE:
      return "The {} base's template \"{}\" is unknown.";
    case Reason::WORLD_YAW:
      return "The board's starting turn of {} degrees is not a quarter turn.";
    case Reason::BASE_YAW:
      return "The {} base's turn of {} degrees is not a quarter turn.";
    case Reason::BASE_FEEDS_NO_CELL:
      return "The {} base leads to no cell of the board.";
    case Reason::BASE_ON_BOARD:
      return "The {} base stands on the board.";
    case Reason::SHARED_PAD:
      return "The {} and {} bases stand on one pad.";
    case Reason::ROCK_TWICE:
      return "Two rocks stand on the cell in column {}, row {}.";
    case Reason::ROCK_ON_FED_CELL:
      return "A rock stands on the cell the {} base leads to.";
    case Reason::NO_PIECE:
      return "The level offers no piece.";
    case Reason::SOLVED_AT_START:
      return "The level is solved before any move.";
    case Reason::NO_ROAD:
      return "No road joins the bases with the offered pieces.";
  }
  return "The level cannot be played.";
}

// WRONG_TYPE with "rot" and "a whole number" gives "The value of rot must be a whole number."
// Details are added without being scanned, so a template name that contains {} appears as written.
std::string LevelCheck::Problem::Text() const {
  std::string text;
  std::size_t next = 0;
  for (const char* c = Wording(reason); *c; ++c) {
    if (c[0] == '{' && c[1] == '}') {
      // A {} with no detail left is dropped from the sentence.
      if (next < details.size()) text += details[next++];
      // Steps onto the closing brace; the loop's own step then passes it.
      ++c;
    } else {
      text += *c;
    }
  }
  return text;
}
