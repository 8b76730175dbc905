/*
 * Checks engine::ReadField, which copies a JSON member into a C++ field when it is present, has
 * the right type and fits, and otherwise leaves the field as it was. Two record types cover the
 * field kinds: numbers, flags, text, lists, a nested record and a list of records. Their
 * ReadRecord functions name the members, and Read parses a text into a Level holding its defaults.
 * Expected values are built from the same defaults, so a comparison also shows that unnamed fields
 * were untouched.
 */
#include "engine/core/json_fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace fieldtest {

// The defaults are neither zero nor empty, so a field that was wrongly reset shows up as a
// difference.
struct Point {
  int x = 1;
  float y = 2.5f;
  std::string label = "p";

  bool operator==(const Point&) const = default;
};

struct Level {
  int number = 7;
  // A narrow type, to test the range check: 255 fits, while 256 would wrap to 0 and -1 to 255 if
  // simply cast.
  std::uint8_t small = 9;
  bool locked = true;
  double scale = 1.25;
  std::string name = "moss";
  std::vector<std::string> tags{"a", "b"};
  Point start;
  std::vector<Point> points{Point{}};

  bool operator==(const Level&) const = default;
};

// Must stay in the namespace of its record: calls from namespace engine find it through the type
// of the argument.
void ReadRecord(const nlohmann::json& object, Point& point) {
  engine::ReadField(object, "x", point.x);
  engine::ReadField(object, "y", point.y);
  engine::ReadField(object, "label", point.label);
}

void ReadRecord(const nlohmann::json& object, Level& level) {
  engine::ReadField(object, "number", level.number);
  engine::ReadField(object, "small", level.small);
  engine::ReadField(object, "locked", level.locked);
  engine::ReadField(object, "scale", level.scale);
  engine::ReadField(object, "name", level.name);
  engine::ReadField(object, "tags", level.tags);
  engine::ReadField(object, "start", level.start);
  engine::ReadField(object, "points", level.points);
}

// Used by the test framework to print a record when a comparison fails; like ReadRecord, it is
// found through the record's namespace.
std::ostream& operator<<(std::ostream& out, const Point& p) {
  return out << "{" << p.x << ", " << p.y << ", " << p.label << "}";
}

std::ostream& operator<<(std::ostream& out, const Level& l) {
  // small is cast to int because a stream would print an 8-bit integer as a character.
  out << "{number " << l.number << ", small " << int(l.small) << ", locked " << l.locked << ", scale "
      << l.scale << ", name " << l.name << ", tags [";
  for (const std::string& tag : l.tags) out << tag << " ";
  out << "], start " << l.start << ", points [";
  for (const Point& p : l.points) out << p << " ";
  return out << "]}";
}

}  // namespace fieldtest

namespace engine {
namespace {

using fieldtest::Level;
using fieldtest::Point;

Level Read(const char* text) {
  // With exceptions off, a syntax error gives a discarded value, which the next line reports as a
  // mistake in the test's own text.
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  EXPECT_FALSE(document.is_discarded()) << text;
  Level level;
  ReadRecord(document, level);
  return level;
}

// A Level with some fields changed from the defaults.
template <class Change>
Level Changed(Change change) {
  Level level;
  change(level);
  return level;
}

TEST(JsonFieldsTest, ReadsEveryFieldKind) {
  // The integer 2 is accepted for the double field scale, and the empty list replaces the default
  // tags.
  const Level level = Read(R"({
      "number": -3, "small": 255, "locked": false, "scale": 2, "name": "lv12",
      "tags": [], "start": {"x": 4, "y": -1.5, "label": "s"},
      "points": [{"x": 5}, {"label": "q"}]})");
  Level expected;
  expected.number = -3;
  expected.small = 255;
  expected.locked = false;
  expected.scale = 2.0;
  expected.name = "lv12";
  expected.tags = {};
  expected.start = Point{4, -1.5f, "s"};
  expected.points = {Point{5, 2.5f, "p"}, Point{1, 2.5f, "q"}};  // entries start from defaults
  EXPECT_EQ(level, expected);
}

TEST(JsonFieldsTest, MissingNullAndWrongTypesKeepDefaults) {
  struct Case {
    const char* text;
    Level expected;
  };
  // Numbers are not rounded, wrapped or converted from text: 1.5 does not become 1 for an int, and
  // 2147483648, one above the largest 32-bit int, is dropped. A list is replaced as a whole or not
  // at all, but a nested record is read field by field: in start, the text "4" leaves x at 1 while
  // y still becomes 3.
  const Case cases[] = {
      {"{}", Level{}},
      {R"({"number": null, "locked": null, "name": null, "tags": null, "start": null})", Level{}},
      {R"({"number": 1.5, "small": "3", "locked": 1, "scale": "2", "name": 5})", Level{}},
      {R"({"number": true, "locked": "true", "name": ["x"], "tags": "a"})", Level{}},
      {R"({"number": 2147483648, "small": 256})", Level{}},  // do not fit their fields
      {R"({"number": -2147483649, "small": -1})", Level{}},
      {R"({"tags": ["x", 3, "y"]})", Level{}},  // one bad entry: the whole list stays
      {R"({"points": [{"x": 2}, 7]})", Level{}},
      {R"({"start": [1, 2], "points": {"x": 2}})", Level{}},
      {R"({"Number": 3, "NAME": "x", "extra": {"deep": [1]}})", Level{}},  // keys are exact
      {R"({"number": 2147483647, "small": 0})", Changed([](Level& l) {
         l.number = 2147483647;
         l.small = 0;
       })},
      {R"({"number": 5, "extra": 1, "more": [true]})", Changed([](Level& l) { l.number = 5; })},
      {R"({"start": {"x": "4", "y": 3, "unknown": 1}})", Changed([](Level& l) { l.start.y = 3.0f; })},
      // 1e39 fits the double field but not the float one.
      {R"({"start": {"y": 1e39}, "scale": 1e39})", Changed([](Level& l) { l.scale = 1e39; })},
      {R"({"points": [], "tags": ["only"]})", Changed([](Level& l) {
         // An empty list is a value and clears the default entries, whereas null leaves them in
         // place.
         l.points = {};
         l.tags = {"only"};
       })},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Read(c.text), c.expected) << c.text;
  }
}

TEST(JsonFieldsTest, NonObjectDocumentReadsNothing) {
  // The texts are valid JSON without members, so each ReadField call gets a value that is not an
  // object and has to leave its field alone.
  for (const char* text : {"[1, 2]", "3", "\"number\"", "null"}) {
    EXPECT_EQ(Read(text), Level{}) << text;
  }
}

TEST(JsonFieldsTest, LaterReadsOverlayEarlierValues) {
  // Fields are left as they are, not reset: a second document only changes what it names.
  Level level = Read(R"({"number": 3, "start": {"x": 8}})");
  ReadRecord(nlohmann::json::parse(R"({"name": "two", "start": {"label": "z"}})"), level);
  EXPECT_EQ(level, Changed([](Level& l) {
              l.number = 3;
              l.name = "two";
              // x comes from the first document, label from the second and y from the defaults, so
              // the overlay reaches into nested records too.
              l.start = Point{8, 2.5f, "z"};
            }));
}

}  // namespace
}  // namespace engine
