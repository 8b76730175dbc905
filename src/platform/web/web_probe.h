// A read-only look into the running game for browser tests and bug reports, reachable from the
// page as Module.probe("Cross1,World"): the scene's name and clock, the fingers down, the main
// camera's size, and for each named object (the first active one of that name) where it shows
// in CSS pixels of the page, its yaw, its scale and its text if it has one; null for a name with
// no active object. A rect of the interface shows at its centre.
#pragma once
#include <string>
#include <string_view>

#include "platform/shared/portrait_frame.h"

namespace engine {
class Engine;
}

namespace platform {

// frame: the portrait frame in canvas pixels; ratio: canvas pixels per CSS pixel.
std::string ProbeJson(engine::Engine& engine, const PortraitFrame& frame, double ratio, std::string_view names);

}  // namespace platform
