// The program's entry point: checks that there is a screen to show on, then hands over to the start-up.

#include "Registration.h"
#include "Startup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool haveDisplay()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

} // namespace

int main(int argc, char** argv)
{
    if (!haveDisplay()) {
        std::fprintf(stderr,
                     "Inventory Management Software needs a graphical display, and none was found "
                     "(DISPLAY is not set).\n"
                     "Start it from a desktop session, or on a machine without a screen under a virtual one:\n"
                     "    xvfb-run -a %s\n",
                     argv[0]);
        return 2;
    }
    return Main(argc, argv, RegisterSubsystems);
}
