// Command-line options of the mossgate executable.
#pragma once
#include <optional>
#include <string>

struct AppOptions {
  bool headless = false;
  std::string script;              // --script FILE (headless)
  std::string scene;               // --scene NAME: the first scene
  std::string preferencesFolder;   // --preferences DIR (headless keeps them in memory otherwise)
  double seconds = 0;              // --seconds T
  int level = 0;                   // --level N: the level the level scene plays (0: keep)
  std::optional<std::string> error;
};

// Reads the options this file knows; others (--set, --config) are left to their readers.
AppOptions ParseAppOptions(int argc, char** argv);
