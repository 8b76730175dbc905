// `mossgate --headless`: runs a script (or just the first scene for a few seconds) without
// a window and prints JSON state.
#pragma once

struct AppOptions;

int RunHeadless(const AppOptions& options, int argc, char** argv);
