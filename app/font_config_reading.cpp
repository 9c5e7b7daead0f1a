#include "app/font_config_reading.h"

#include <dlfcn.h>

namespace corvane {

FontConfigReading::FontConfigReading()
    : done_([] {
          // fontconfig comes into the process with Qt's Gui library, whose font database is built
          // on it: looked up there, it adds no dependency of the program's own.
          using Init = int (*)();
          if (const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"))) init();
      }) {}

} // namespace corvane
