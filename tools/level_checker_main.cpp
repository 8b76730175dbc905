// mossgate_levelcheck [LEVEL...]: checks the level files (all of them, and the difficulty curve
// across them, when none is named), prints the page that docs/levels.md holds on stdout and each
// problem on stderr. Exits 1 when a level fails, 2 on a bad argument.
#include <charconv>
#include <iostream>
#include <string_view>
#include <vector>

#include "level_checker.h"

int main(int argc, char** argv) {
  std::vector<int> levels;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    int n = 0;
    auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), n);
    if (error != std::errc() || end != arg.data() + arg.size() || n < 1) {
      std::cerr << "usage: mossgate_levelcheck [LEVEL...]   (levels 1.." << tools::LevelChecker::LEVEL_COUNT << ")\n";
      return 2;
    }
    levels.push_back(n);
  }
  tools::LevelChecker checker;
  std::vector<tools::LevelReport> reports;
  if (levels.empty()) reports = checker.CheckAll();
  for (int n : levels) reports.push_back(checker.Check(n));
  std::cout << tools::LevelChecker::Document(reports);
  int failures = 0;
  for (const tools::LevelReport& r : reports) {
    if (r.Ok()) continue;
    std::cerr << "lv" << r.level << ": " << r.problem << "\n";
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}
