#include "startup_environment.h"

#include "startup_messages.h"

#include <QString>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <langinfo.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace startup {

const char *variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

void reopenStandardDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            // The lowest free descriptor is this one.
            const int opened = open("/dev/null", O_RDWR);
            if (opened != fd && opened >= 0)
                close(opened);
        }
    }
}

void chooseUtf8Locale()
{
    const char *named = std::setlocale(LC_ALL, "");
    const bool utf8 = named && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    std::setlocale(LC_ALL, "C");
    if (utf8)
        return;
    // LC_ALL overrides LC_CTYPE, and a missing locale in any category makes
    // the whole choice fail: then only LC_ALL helps.
    if (!named || *variable("LC_ALL"))
        setenv("LC_ALL", "C.UTF-8", 1);
    else
        setenv("LC_CTYPE", "C.UTF-8", 1);
}

void avoidPrivateSessionBus()
{
    if (*variable("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const char *runtime = variable("XDG_RUNTIME_DIR");
    struct stat bus;
    if (*runtime && stat((std::string(runtime) + "/bus").c_str(), &bus) == 0)
        return;
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

void requireUsableDisplaySettings()
{
    if (!*variable("DISPLAY") && !*variable("WAYLAND_DISPLAY") && !*variable("QT_QPA_PLATFORM"))
        cannotOpenWindow(QStringLiteral("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"));
    // The toolkit takes a zero or negative factor as it is, and draws nothing
    // or a window far larger than the screen.
    if (const char *scale = variable("QT_SCALE_FACTOR"); *scale) {
        char *end = nullptr;
        const double factor = std::strtod(scale, &end);
        if (end == scale || *end != '\0' || !std::isfinite(factor) || factor <= 0)
            cannotOpenWindow(QStringLiteral("the scale factor is not a positive number"), "QT_SCALE_FACTOR");
    }
}

}  // namespace startup
