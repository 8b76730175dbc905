/*
 * Takes levels from their files to a finished road and writes the results as a page. Check leads
 * one level through gates in a fixed order: the text, the real scene, the solver, the difficulty
 * measure, and last the game's own win check and route search on the solver's road. The first
 * problem found goes into the report and ends the check. CheckAll collects the reports in level
 * order and hands them to CheckCurve, which needs the neighbours' scores and so runs after all
 * levels are measured. Document turns such reports into Markdown. An empty problem string means
 * passed.
 */
#include "level_checker.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>

#include "game/board/floating_pieces.h"
#include "game/board/level_model.h"
#include "game/level/level_check.h"
#include "game/level/level_file.h"
#include "level_session.h"

namespace tools {

namespace {

// Fixes the order in which OfferedText lists the shapes; a shape that is not in this array would
// not be listed.
constexpr std::array<const char*, 4> SHAPE_ORDER = {"Straight", "Corner", "Tee", "Cross"};

// What the game accepts but an author most likely did not mean: a misspelt or missing key
// falls back to a default, a caption shows another level's number, a blackList entry hides
// nothing. `text` has passed the game's own strict read.
std::string AuthoringProblem(std::string_view text, const Data::Level& level, int levelNum) {
  // Comes first so that a misspelt key is named as such, and not reported as a missing one further
  // down.
  const std::string unknown = LevelCheck::UnknownKey(text);
  if (!unknown.empty()) return "unknown key \"" + unknown + "\"";
  // With exceptions turned off a failed parse would give a discarded value instead of throwing.
  // The text has already been read as one JSON object, so contains() below works on an object.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  for (const char* needed : {"lv", "startPoint", "endPoint"}) {
    if (!doc.contains(needed)) return std::string("no \"") + needed + "\"";
  }
  // Compared after the presence check, because a missing "lv" leaves a default in the record that
  // says nothing about the file.
  if (level.lv != levelNum) return "caption shows LV. " + std::to_string(level.lv);
  for (const std::string& entry : level.blackList) {
    // The name must match exactly, case included: "Tee1" passes and "tee1" is reported.
    if (!FloatingPieces::Named(entry)) return "blackList names no piece: \"" + entry + "\"";
  }
  return "";
}

std::string ScoreText(int tenths) {
  // The sign is written apart because integer division drops it for small values: -5 / 10 is 0,
  // yet the text has to be "-0.5". For 75 the two parts are 7 and 5, giving "7.5".
  std::string sign = tenths < 0 ? "-" : "";
  return sign + std::to_string(std::abs(tenths) / 10) + "." + std::to_string(std::abs(tenths) % 10);
}

std::string TurnText(int quarterTurns) {
  // The texts start with a space so that they can be put straight behind a cell. Zero turns fall
  // to the default and add nothing.
  switch (quarterTurns) {
    case 1:
      return " R";
    case -1:
      return " L";
    case 2:
      return " RR";
    default:
      return "";
  }
}

}  // namespace

// One driver serves all Check calls of this object, so the levels are loaded one after another
// into the same engine.
LevelChecker::LevelChecker() : driver_(std::make_unique<platform::HeadlessDriver>()) {}

// Check runs only if Read accepted the text, and AuthoringProblem only if both did, so a refusal
// by the game is reported ahead of a likely slip. This needs no driver or scene.
std::string LevelChecker::FileProblem(std::string_view text, int levelNum) {
  Data::Level level;
  std::optional<LevelCheck::Problem> refused = LevelCheck::Read(text, level);
  if (!refused) refused = LevelCheck::Check(level);
  if (refused) return refused->Text();
  return AuthoringProblem(text, level, levelNum);
}

std::string LevelChecker::SolverProblem(const SolverResult& result) {
  const std::optional<LevelCheck::Problem> problem = LevelCheck::RoadProblem(result);
  return problem ? problem->Text() : "";
}

// Every early return leaves the later fields at their defaults. A level that stops before Measure
// therefore stays unmeasured, which CheckCurve and Document recognise by its zero tries.
LevelReport LevelChecker::Check(int levelNum) {
  LevelReport report;
  report.level = levelNum;
  LevelFile file = LevelFile::Read(driver_->engine().resources(), levelNum);
  // A problem found while reading the file gets its path in front; a file without one goes on to
  // the checks of its text.
  report.problem = file.problem.empty() ? FileProblem(file.text, levelNum) : file.path + ": " + file.problem;
  if (!report.problem.empty()) return report;
  report.yaw = file.level.rot;
  report.middleBase = file.level.middlePoint.enabled;

  LevelSession session(*driver_, levelNum);
  if (!session.Loaded()) {
    report.problem = "the level scene did not start";
    return report;
  }
  // OfferedText counts by the known shapes, so a piece of unknown shape would vanish from the page
  // unnoticed. The check stops here instead.
  for (const OfferedPiece& piece : session.Offered()) {
    if (piece.shape == "Unknown") {
      report.problem = "piece " + piece.name + " has no known shape";
      return report;
    }
  }
  report.model = session.Model();
  // Ties the scene to the record: a difficulty worked out from the record alone holds for the
  // played level only while both give the same model.
  if (report.model != LevelModel::FromRecord(file.level)) {
    report.problem = "the scene offers other pieces, or lands them otherwise, than the level's record says";
    return report;
  }
  report.result = LevelSolver::Solve(report.model);
  report.problem = SolverProblem(report.result);
  if (!report.problem.empty()) return report;
  // Stays empty when the middle base is disabled, since its coordinates may then be absent from
  // the file and mean nothing.
  std::optional<BaseFeed> middle;
  const Data::Base& m = file.level.middlePoint;
  if (m.enabled) middle = LevelSolver::FeedOf(m.x, m.y, m.rot);
  report.difficulty = LevelDifficulty::Measure(report.model, report.result, middle);

  // Has to run before any piece is laid, as it shows that the untouched board is not already won.
  // A false result is also what a check that never ran would give, hence the second question.
  if (session.RunWinCheck()) {
    report.problem = "the game's win check finds the level solved before any move";
  } else if (!session.WinCheckRan()) {
    report.problem = "the game's win check did not run";
  }
  if (!report.problem.empty()) return report;
  for (const Placement& p : report.result.solution.placements) {
    // The solver's piece index refers to the model's pieces, and the same index is used for the
    // session's offered pieces, so both lists must keep one order.
    session.Lay(session.Offered()[static_cast<std::size_t>(p.piece)], p.cell, p.quarterTurns);
  }
  // Two separate searches of the game must both accept the road. A level that fails here has been
  // measured already, so its score still counts as a yardstick for others in CheckCurve.
  if (!session.RunWinCheck()) {
    report.problem = "the game's win check does not reach the end base on the solver's road";
  } else if (!session.RouteJoinsBases()) {
    report.problem = "the game's route search does not reach the end base on the solver's road";
  }
  return report;
}

std::vector<LevelReport> LevelChecker::CheckAll() {
  std::vector<LevelReport> reports;
  // Pushing in level order puts level n at index n - 1, which CheckCurve relies on to find
  // neighbours and block starts.
  for (int n = 1; n <= LEVEL_COUNT; ++n) reports.push_back(Check(n));
  CheckCurve(reports);
  return reports;
}

void LevelChecker::CheckCurve(std::vector<LevelReport>& reports) {
  // Asks for a measurement, not for a pass: a level that failed after being measured is still
  // compared against, while one without figures is left out of all comparisons.
  const auto measured = [](const LevelReport& r) { return r.difficulty.tries > 0; };
  const auto score = [](const LevelReport& r) { return ScoreText(r.difficulty.Tenths()); };
  for (std::size_t i = 0; i < reports.size(); ++i) {
    LevelReport& r = reports[i];
    // Leaves an earlier problem in place, so the first cause is the one reported.
    if (!r.Ok() || !measured(r)) continue;
    const int tenths = r.difficulty.Tenths();
    const auto against = [&](std::size_t j, const char* what) {
      const LevelReport& other = reports[j];
      return "scores " + score(r) + ", " + what + " level " + std::to_string(other.level) + "'s " + score(other);
    };
    // Blocks are counted by index, so with blocks of ten they start at indexes 0, 10 and 20, which
    // are levels 1, 11 and 21.
    const bool blockStart = i % BLOCK == 0;
    if (i > 0 && measured(reports[i - 1])) {
      const int before = reports[i - 1].difficulty.Tenths();
      // Equal scores break both rules: a tie is neither a rise within a block nor a breather at
      // its start.
      if (!blockStart && tenths <= before) r.problem = against(i - 1, "not above");
      if (blockStart && tenths >= before) r.problem = against(i - 1, "no breather after");
    }
    // Looks one block back, once the comparison with the previous level has passed. The first
    // block has no such level, and `i >= BLOCK` also keeps the unsigned index from wrapping.
    if (r.problem.empty() && i >= BLOCK && measured(reports[i - BLOCK]) &&
        tenths <= reports[i - BLOCK].difficulty.Tenths()) {
      r.problem = against(i - BLOCK, "not above");
    }
    // Left until last because it may run the solver once for each rock.
    if (r.problem.empty() && r.level > LEVEL_COUNT - BLOCK) r.problem = LastBlockProblem(r);
  }
}

// The figures already measured are checked before the rocks, which need new solver runs. The first
// rule broken gives the message, so the order of the tests decides what an author sees.
std::string LevelChecker::LastBlockProblem(const LevelReport& r) {
  const Difficulty& d = r.difficulty;
  if (d.solutions != LAST_BLOCK_SOLUTIONS) return "has " + std::to_string(d.solutions) + " solutions, not one";
  if (d.decoys < LAST_BLOCK_DECOYS) return "leaves " + std::to_string(d.decoys) + " offered pieces over, too few";
  if (d.fewestPieces < LAST_BLOCK_PIECES) return "needs " + std::to_string(d.fewestPieces) + " pieces, too few";
  const std::vector<BoardCell>& rocks = r.model.blocked;
  // Bounding the number of rocks here also bounds the solver runs in the loop below.
  if (static_cast<int>(rocks.size()) > LAST_BLOCK_ROCKS) return "has " + std::to_string(rocks.size()) + " rocks, too many";
  for (std::size_t i = 0; i < rocks.size(); ++i) {
    // Works on a copy with one rock removed, so each rock is judged with all the others in place.
    SolverLevel without = r.model;
    without.blocked.erase(without.blocked.begin() + static_cast<long>(i));
    // The level is known to have exactly one solution at this point. If removing the rock does not
    // raise the number of routes above that, the rock was not keeping another road shut.
    if (LevelSolver::Solve(without).routes <= LAST_BLOCK_SOLUTIONS) {
      return "its rock on " + CellsText({rocks[i]}) + " is not needed: the road stays the only one without it";
    }
  }
  if (!r.middleBase) return "has no middle base";
  if (!d.middleLure) return "its middle base lures no road away";
  // A yaw of 0 or 360 leaves the board as built. Otherwise the best first turn has to save
  // something: 2 turns against 0 passes, 2 against 2 does not.
  if (r.yaw % 360 == 0 || d.bestYawTurns >= d.fewestTurns) return "its starting yaw costs no extra turns";
  return "";
}

std::string LevelChecker::OfferedText(const SolverLevel& model) {
  std::string text;
  for (const char* shape : SHAPE_ORDER) {
    // Counts by the sides a piece has, not by its name, so a corner that lands turned is still a
    // corner.
    long count = std::count_if(model.pieces.begin(), model.pieces.end(),
                               [&](const SolverPiece& p) { return LevelSession::ShapeOf(p.sides) == shape; });
    if (count == 0) continue;
    if (!text.empty()) text += ", ";
    text += std::to_string(count) + " " + shape;
  }
  return text;
}

// Gives an empty string for no cells; Document writes "-" in that case.
std::string LevelChecker::CellsText(const std::vector<BoardCell>& cells) {
  std::string text;
  for (const BoardCell& c : cells) {
    if (!text.empty()) text += ", ";
    text += "(" + std::to_string(c.column) + "," + std::to_string(c.row) + ")";
  }
  return text;
}

std::string LevelChecker::SolutionText(const SolverLevel& model, const Solution& solution) {
  std::string text;
  for (const Placement& p : solution.placements) {
    if (!text.empty()) text += ", ";
    // The index is not checked here, so the solution must come from solving this same model.
    text += model.pieces[static_cast<std::size_t>(p.piece)].name + " " + CellsText({p.cell}) + TurnText(p.quarterTurns);
  }
  return text;
}

// The limits in the prose are taken from the constants CheckCurve and LastBlockProblem use, so the
// page follows when one is changed. A test compares the result with the stored page, so the output
// must depend on the reports alone.
std::string LevelChecker::Document(const std::vector<LevelReport>& reports) {
  std::string page =
      "# Levels\n"
      "\n"
      "Written by the level checker (`mossgate_levelcheck > docs/levels.md`); a test keeps this page\n"
      "in step with the level files. A level passes when its file is sound, it is not solved before\n"
      "the first move, the road in its row, laid with the real pieces in the real level scene,\n"
      "passes the game's win check and route search, and its score keeps to the curve below; the\n"
      "row of a level that fails says why.\n"
      "\n"
      "## Difficulty\n"
      "\n"
      "Score = pieces + turns / 2 + decoys + 2 when the short road fails + log2(tries) -\n"
      "log2(solutions). Pieces and turns are the work a level asks for, the least over all its\n"
      "solutions. Decoys are offered pieces that even the longest solution leaves over, and the short\n"
      "road fails when no road of the fewest cells between the two bases (round the rocks) can be\n"
      "laid: those are the traps. Tries are the pieces a plain depth-first search lays, from the\n"
      "start base on, before it reaches the end base: it takes the floating pieces in the order the\n"
      "player sees them, left to right (a second copy of a shape only if the first is on the board),\n"
      "each as it lands, then turned right, left, twice; they stand for the dead ends a player meets.\n"
      "Every further solution halves the hunt. A solution is a road of cells the offered pieces can\n"
      "lay; which copy of a shape fills a cell, and turns that keep the road's sides open, make no\n"
      "new one.\n"
      "\n"
      "The curve: within each block of ten levels every level scores above the one before it; the\n"
      "first level of a block scores below the last of the block before, a breather, yet every level\n"
      "scores above the level ten before it. Each level of the last block has exactly one solution,\n"
      "at least " + std::to_string(LAST_BLOCK_DECOYS) + " offered pieces it leaves over, a road of at least " +
      std::to_string(LAST_BLOCK_PIECES) + " pieces and at most " + std::to_string(LAST_BLOCK_ROCKS) +
      " rocks,\n"
      "each of which the one solution needs (without it another road opens); a middle base that\n"
      "lures (a road can reach it, but the solution leaves its cell alone); and a starting yaw at\n"
      "which the road costs more turns than had the board been turned first. On the open board a\n"
      "long road with one solution leaves no piece over: the rocks make room for the decoys.\n"
      "\n"
      "- Cells are (column, row) of the board before the level turns it: column 0 lies at x = -4.5,\n"
      "  row 0 at z = -4.5, both growing by 3 per cell.\n"
      "- Rocks stand on the cells in their row (the level file's \"blocked\" list) and turn with the\n"
      "  board; no piece can lie there, so every road, and the plain search, goes round them.\n"
      "- Turns are counted from the way a piece lands when it is first touched, at the level's\n"
      "  starting world yaw: R one quarter turn right, L one left, RR two. The floating pieces stay\n"
      "  put while the board turns, so a world turn before a piece is picked up changes how it lands;\n"
      "  in brackets, the fewest turns after the board's best first turn, where that saves any.\n"
      "- Middle base: a lure when the pieces can reach it but the solution in the row passes none of\n"
      "  its cell.\n"
      "\n"
      "| Level | World yaw | Middle base | Rocks | Rock cells | Offered | Pieces | Turns | Solutions | Decoys "
      "| Short road | Tries | Score | One solution |\n"
      "|---:|---:|:---:|---:|---|---|---:|---:|---:|---:|:---:|---:|---:|---|\n";
  for (const LevelReport& r : reports) {
    const Difficulty& d = r.difficulty;
    std::string middle = !r.middleBase ? "-" : d.middleLure ? "lure" : "yes";
    const std::vector<BoardCell>& rocks = r.model.blocked;
    std::string row = "| " + std::to_string(r.level) + " | " + std::to_string(r.yaw) + " | " + middle + " | " +
                      std::to_string(rocks.size()) + " | " + (rocks.empty() ? "-" : CellsText(rocks)) + " | " +
                      OfferedText(r.model) + " | ";
    // A level without a measurement has no figures to show.
    if (d.tries > 0) {
      std::string turns = std::to_string(d.fewestTurns);
      // With 5 turns at the starting yaw and 3 after the best first turn the cell reads "5 (3)";
      // without a saving it is just "5".
      if (d.bestYawTurns < d.fewestTurns) turns += " (" + std::to_string(d.bestYawTurns) + ")";
      row += std::to_string(d.fewestPieces) + " | " + turns + " | " + std::to_string(d.solutions) + " | " +
             std::to_string(d.decoys) + " | " + (d.shortRoadFails ? "fails" : "works") + " | " +
             std::to_string(d.tries) + " | " + ScoreText(d.Tenths()) + " | ";
    } else {
      // Seven dashes fill the columns from Pieces to Score, which keeps the last column in its
      // place.
      row += "- | - | - | - | - | - | - | ";
    }
    // The last column holds the road of a level that passed and the reason for one that failed.
    row += r.Ok() ? SolutionText(r.model, r.result.solution) + " |" : "FAILS: " + r.problem + " |";
    page += row + "\n";
  }
  return page;
}

}  // namespace tools
