/*
 * Turns a script with one JSON object per line into calls on a HeadlessDriver, and engine state
 * into JSON. RunScript reads and parses the lines; RunCommand checks a command's fields, moves the
 * clock if "at" is given, then branches on "do". Errors travel back as text, empty meaning
 * success, and RunScript alone prints and counts them, so a bad line does not stop the ones after
 * it. Clock and scene live in the driver from line to line, so the order of lines matters.
 */
#include "platform/headless/script_runner.h"
#include "engine/core/log.h"
#include "engine/core/safe_text.h"
#include "engine/scene/game_object.h"
#include "engine/services/preferences.h"
#include "engine/ui/key.h"
#include "engine/scene/scene.h"
#include "platform/headless/script_line_reader.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::ordered_json;

// An error line echoes what the script said (a scene name, a command): enough of it to find
// the mistake, never a screenful.
constexpr std::size_t MAX_ERROR_BYTES = 200;

ordered_json Vec(glm::vec3 v) { return ordered_json::array({v.x, v.y, v.z}); }

// Calls itself for each child, so the JSON nests as the objects do. ordered_json keeps keys in the
// order they are set here, where plain json would sort them by name.
ordered_json ObjectJson(const engine::GameObject& o) {
  ordered_json j;
  j["name"] = o.name;
  j["id"] = o.GetInstanceID();
  j["active"] = o.ActiveSelf();
  j["position"] = Vec(o.transform().localPosition);
  j["rotation"] = Vec(o.transform().LocalEulerAngles());
  j["scale"] = Vec(o.transform().localScale);
  ordered_json children = ordered_json::array();
  for (const engine::GameObject* child : o.Children()) children.push_back(ObjectJson(*child));
  j["children"] = std::move(children);
  return j;
}

// A JSON number as a float; beyond the float range it stops at the largest float (a plain
// conversion would be undefined), which the touch input then bounds like any far point.
float ToFloat(const nlohmann::json& number) {
  return static_cast<float>(std::clamp(number.get<double>(), -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

// Takes an array of exactly two numbers: [1, 2, 3] and [1, "2"] both fail, and `point` is then
// left as it was. The contains() test must come first, because operator[] on a const json is
// undefined for a missing key.
bool ReadPoint(const nlohmann::json& j, const char* key, glm::vec2& point) {
  if (!j.contains(key) || !j[key].is_array() || j[key].size() != 2 || !j[key][0].is_number() ||
      !j[key][1].is_number()) {
    return false;
  }
  point = {ToFloat(j[key][0]), ToFloat(j[key][1])};
  return true;
}

bool ReadXY(const nlohmann::json& j, glm::vec2& point) {
  if (!j.contains("x") || !j.contains("y") || !j["x"].is_number() || !j["y"].is_number()) return false;
  point = {ToFloat(j["x"]), ToFloat(j["y"])};
  return true;
}

// A value of the wrong type counts as absent here, unlike in ReadDuration, which refuses it.
float NumberOr(const nlohmann::json& j, const char* key, float fallback) {
  return j.contains(key) && j[key].is_number() ? ToFloat(j[key]) : fallback;
}

// Why a span of simulated time is refused, empty when it is fine: a script may ask for at most
// MAX_SPAN_SECONDS at once, so no line can run for ever or overflow a frame count.
std::string SpanProblem(const std::string& what, double seconds) {
  // Both ends are allowed: 0 and 3600 pass, -1 and 3600.5 do not.
  if (seconds >= 0 && seconds <= MAX_SPAN_SECONDS) return {};
  return what + " must be from 0 to " + std::to_string(static_cast<int>(MAX_SPAN_SECONDS)) + " seconds";
}

// The gesture's "seconds", or its default when absent; why it is refused otherwise.
std::string ReadDuration(const nlohmann::json& c, float fallback, double& seconds) {
  // The fallback skips the span check below, so a caller must pass one that is within the limits.
  seconds = fallback;
  if (!c.contains("seconds")) return {};
  if (!c["seconds"].is_number()) return "\"seconds\" must be a number";
  seconds = c["seconds"].get<double>();
  return SpanProblem("\"seconds\"", seconds);
}

// The command's "finger", 0 when absent; why it is refused when it is no finger id.
std::string ReadFinger(const nlohmann::json& c, int& finger) {
  finger = 0;
  if (!c.contains("finger")) return {};
  const nlohmann::json& value = c["finger"];
  // Whole numbers that are not negative read as unsigned; compared before any int conversion,
  // which would wrap 4294967296 round to 0.
  if (!value.is_number_unsigned() || value.get<std::uint64_t>() > INT_MAX) {
    // 1.0 ends up here as well, since JSON text with a decimal point parses as a floating-point
    // number.
    return "\"finger\" must be a whole number from 0 to " + std::to_string(INT_MAX);
  }
  finger = value.get<int>();
  return {};
}

// Runs one command; returns an error text, empty on success.
std::string RunCommand(HeadlessDriver& driver, const nlohmann::json& c, std::ostream& out, const ScriptHooks& hooks) {
  // A line can be valid JSON and still no command, such as 42 or [1]. Everything below relies on
  // an object with a string "do".
  if (!c.is_object() || !c.contains("do") || !c["do"].is_string()) return "not a command object with \"do\"";
  if (c.contains("at")) {
    if (!c["at"].is_number()) return "\"at\" must be a number of seconds";
    const double at = c["at"].get<double>();
    // "at" is a time on the engine's clock, and the limit is on the distance from now: with the
    // clock at 100, 3700 passes and 3701 is refused. A time already past gives a negative distance
    // and passes too.
    if (at - driver.engine().clock().exactTime > MAX_SPAN_SECONDS) {
      return "\"at\" may be at most " + std::to_string(static_cast<int>(MAX_SPAN_SECONDS)) +
             " seconds after the clock";
    }
    // Runs before the command's own fields are checked, so a line refused further down has already
    // made this call.
    driver.Until(at);
  }
  const std::string op = c["do"].get<std::string>();
  glm::vec2 p{0}, from{0}, to{0};
  if (op == "load") {
    if (!c.contains("scene") || !c["scene"].is_string()) return "load needs \"scene\"";
    std::string scene = c["scene"].get<std::string>();
    if (!driver.engine().HasScene(scene)) return "no scene named \"" + scene + "\"";
    // Comes after the scene is known to exist and before LoadScene, so a refusal returns without
    // loading anything.
    if (hooks.load) {
      if (std::string refused = hooks.load(c); !refused.empty()) return refused;
    }
    driver.LoadScene(scene);
  } else if (op == "wait") {
    // "frames" wins when both are given. A fractional count such as 2.5 is not an integer, so it
    // falls through to "seconds".
    if (c.contains("frames") && c["frames"].is_number_integer()) {
      // Kept as a double until the span check has passed, so a huge count is refused before the
      // int conversion. If a step were 1/60 second, 300000 frames would make 5000 seconds and be
      // refused.
      const double frames = c["frames"].get<double>();
      if (std::string problem = SpanProblem("wait's \"frames\"", frames * driver.Step()); !problem.empty()) {
        return problem;
      }
      driver.Frames(static_cast<int>(frames));
    } else if (c.contains("seconds") && c["seconds"].is_number()) {
      const double seconds = c["seconds"].get<double>();
      if (std::string problem = SpanProblem("wait's \"seconds\"", seconds); !problem.empty()) return problem;
      driver.Seconds(seconds);
    } else {
      return "wait needs \"seconds\" or \"frames\"";
    }
  } else if (op == "down" || op == "move" || op == "up" || op == "tap") {
    if (!ReadXY(c, p)) return op + " needs numbers \"x\" and \"y\"";
    int finger = 0;
    if (std::string problem = ReadFinger(c, finger); !problem.empty()) return op + "'s " + problem;
    if (op == "down") driver.Down(p, finger);
    if (op == "move") driver.Move(p, finger);
    if (op == "up") driver.Up(p, finger);
    if (op == "tap") driver.Tap(p);
  } else if (op == "drag" || op == "swipe") {
    if (!ReadPoint(c, "from", from) || !ReadPoint(c, "to", to)) return op + " needs \"from\" and \"to\" as [x, y]";
    double seconds = 0;
    // The default length is all that sets a swipe apart from a drag; with the same "seconds" both
    // make the same Drag call.
    if (std::string problem = ReadDuration(c, op == "swipe" ? 0.15f : 0.4f, seconds); !problem.empty()) {
      return op + "'s " + problem;
    }
    driver.Drag(from, to, seconds);
  } else if (op == "pinch") {
    if (!ReadPoint(c, "center", p)) return "pinch needs \"center\" as [x, y]";
    double seconds = 0;
    if (std::string problem = ReadDuration(c, 0.5f, seconds); !problem.empty()) return "pinch's " + problem;
    // Here "from" and "to" are single numbers, not points as in a drag.
    driver.Pinch(p, NumberOr(c, "from", 200), NumberOr(c, "to", 400), seconds);
  } else if (op == "tapUI") {
    if (!c.contains("name") || !c["name"].is_string()) return "tapUI needs \"name\"";
    if (!driver.TapUI(c["name"].get<std::string>())) return "no active UI element named " + c["name"].dump();
  } else if (op == "text") {
    if (!c.contains("text") || !c["text"].is_string()) return "text needs \"text\"";
    const bool enter = c.contains("enter") && c["enter"].is_boolean() && c["enter"].get<bool>();
    if (!driver.Type(c["text"].get<std::string>(), enter)) return "no text field is open";
  } else if (op == "back") {
    driver.Back();
  } else if (op == "key") {
    if (!c.contains("key") || !c["key"].is_string()) return "key needs \"key\", a key's name";
    const std::optional<engine::Key> key = engine::KeyFromName(c["key"].get<std::string>());
    if (!key) return "no key named " + c["key"].dump() + " (see the README for the names)";
    // Must come before value() below, which falls back to false for a missing key but throws on
    // one of the wrong type, such as "yes".
    if (c.contains("shift") && !c["shift"].is_boolean()) return "key's \"shift\" must be true or false";
    driver.Key({*key, c.value("shift", false)});
  } else if (op == "state") {
    out << StateJson(driver.engine(), hooks) << '\n';
  } else {
    return "unknown command \"" + op + "\"";
  }
  return {};
}

}  // namespace

std::string StateJson(engine::Engine& engine, const ScriptHooks& hooks) {
  ordered_json state;
  state["time"] = engine.clock().exactTime;
  state["frame"] = engine.clock().frame;
  state["scene"] = engine.ActiveSceneName();
  ordered_json objects = ordered_json::array();
  for (const engine::GameObject* root : engine.scene().Roots()) objects.push_back(ObjectJson(*root));
  state["objects"] = std::move(objects);
  state["log"] = engine.log().Lines();
  // With exceptions turned off, bad text gives a discarded value, which the next line shows as {}.
  nlohmann::json prefs = nlohmann::json::parse(engine.preferences().ToJsonText(), nullptr, false);
  state["prefs"] = prefs.is_discarded() ? ordered_json::object() : ordered_json(prefs);
  // A hook that assigns a key already present, such as "scene", replaces the engine's value.
  if (hooks.state) hooks.state(engine, state);
  // An indent of -1 keeps everything on one line. The replace handler swaps invalid UTF-8 for
  // U+FFFD, where the default one would throw.
  return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int RunScript(HeadlessDriver& driver, std::istream& script, std::ostream& out, std::ostream& errors,
              const ScriptHooks& hooks) {
  int failures = 0;
  ScriptLineReader lines(script, MAX_LINE_BYTES);
  while (lines.Next()) {
    const std::string& line = lines.Text();
    std::string error;
    // Tested first because the text of such a line is empty, and it would otherwise be skipped as
    // blank.
    if (lines.TooLong()) {
      error = "longer than " + std::to_string(MAX_LINE_BYTES) + " bytes";
    } else {
      // '\r' is in the set so that an empty line ending in CRLF counts as blank. Skipped lines
      // still raise Number(), so reported numbers match the file.
      auto first = line.find_first_not_of(" \t\r");
      if (first == std::string::npos || line[first] == '#') continue;
      nlohmann::json command = nlohmann::json::parse(line, nullptr, false);
      error = command.is_discarded() ? "not valid JSON" : RunCommand(driver, command, out, hooks);
    }
    if (!error.empty()) {
      errors << "script line " << lines.Number() << ": " << engine::SafeText(error, MAX_ERROR_BYTES) << '\n';
      ++failures;
    }
  }
  // Next() returns false both at the end and on a read error; this tells them apart.
  if (lines.Failed()) {
    errors << "script could not be read after line " << lines.Number() << '\n';
    ++failures;
  }
  // Written even after failures, so a run that gets here ends with a state line.
  out << StateJson(driver.engine(), hooks) << '\n';
  return failures;
}

}  // namespace platform
