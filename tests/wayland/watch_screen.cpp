// Watches a window of the X server for any change while a command runs and
// for a while after it: a compositor's screen in its window, so that a
// frame shown for a moment only is seen too, which screenshots taken once
// the screen is still would miss.
// usage: watch_screen WINDOW OUT.ppm
//   Writes the window's pixels to OUT.ppm (binary PPM): a screenshot that
//   takes a few milliseconds, where ImageMagick's import on a loaded
//   machine takes seconds.
// usage: watch_screen WINDOW MILLISECONDS COMMAND [X Y W H]...
//   Takes the window's pixels, runs COMMAND (through the shell), then takes
//   them again as fast as the X server answers until MILLISECONDS have
//   passed since COMMAND ended, comparing each time with the first, but for
//   the rectangles X Y W H (a pointer drawn by the compositor, a title bar
//   that may turn inactive) and for changes of at most 8 in each colour
//   (the dither of mutter's background, redrawn with each frame). Prints the number of captures and, if any
//   differed, "changed X Y W H": the smallest rectangle holding every pixel
//   that differed in any capture; exit status 1 then, 2 on errors.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Rect {
    int x, y, w, h;
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};

struct Disconnect {
    void operator()(xcb_connection_t *c) const { xcb_disconnect(c); }
};

// The window's pixels, 32 bits each, row by row; empty on failure.
std::vector<std::uint32_t> capture(xcb_connection_t *c, xcb_window_t window, int width, int height)
{
    std::unique_ptr<xcb_get_image_reply_t, FreeDeleter> reply(
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, static_cast<std::uint16_t>(width),
                                          static_cast<std::uint16_t>(height), ~0u),
                            nullptr));
    if (!reply || xcb_get_image_data_length(reply.get()) != width * height * 4)
        return {};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    std::memcpy(pixels.data(), xcb_get_image_data(reply.get()), pixels.size() * 4);
    return pixels;
}

bool differs(std::uint32_t a, std::uint32_t b)
{
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 8)
            return true;
    return false;
}

bool writePpm(const char *path, const std::vector<std::uint32_t> &pixels, int width, int height)
{
    std::FILE *out = std::fopen(path, "wb");
    if (!out)
        return false;
    std::fprintf(out, "P6\n%d %d\n255\n", width, height);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
            row[x * 3] = static_cast<unsigned char>(p >> 16);
            row[x * 3 + 1] = static_cast<unsigned char>(p >> 8);
            row[x * 3 + 2] = static_cast<unsigned char>(p);
        }
        std::fwrite(row.data(), 1, row.size(), out);
    }
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    const bool shot = argc == 3;
    if (!shot && (argc < 4 || (argc - 4) % 4 != 0)) {
        std::fprintf(stderr, "usage: watch_screen WINDOW OUT.ppm | WINDOW MILLISECONDS COMMAND [X Y W H]...\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    std::vector<Rect> ignored;
    for (int i = 4; i + 3 < argc; i += 4)
        ignored.push_back({std::atoi(argv[i]), std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), std::atoi(argv[i + 3])});

    // Closed on every way out, so that a leak check finds nothing left.
    const std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(nullptr, nullptr));
    xcb_connection_t *c = connection.get();
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "watch_screen: cannot open the display\n");
        return 2;
    }
    std::unique_ptr<xcb_get_geometry_reply_t, FreeDeleter> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!geometry || geometry->depth != 24) {
        std::fprintf(stderr, "watch_screen: no window %s of 24 bits\n", argv[1]);
        return 2;
    }
    const int width = geometry->width, height = geometry->height;
    const std::vector<std::uint32_t> reference = capture(c, window, width, height);
    if (reference.empty()) {
        std::fprintf(stderr, "watch_screen: cannot read the window's pixels\n");
        return 2;
    }
    if (shot) {
        if (writePpm(argv[2], reference, width, height))
            return 0;
        std::fprintf(stderr, "watch_screen: cannot write %s\n", argv[2]);
        return 2;
    }
    if (std::system(argv[3]) != 0) {
        std::fprintf(stderr, "watch_screen: the command failed: %s\n", argv[3]);
        return 2;
    }

    int captures = 0, left = width, top = height, right = -1, bottom = -1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(argv[2]));
    while (std::chrono::steady_clock::now() < end) {
        const std::vector<std::uint32_t> now = capture(c, window, width, height);
        if (now.empty()) {
            std::fprintf(stderr, "watch_screen: the window went away\n");
            return 2;
        }
        ++captures;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * width + x;
                if (!differs(now[i], reference[i]))
                    continue;
                bool skip = false;
                for (const Rect &r : ignored)
                    skip = skip || r.contains(x, y);
                if (skip)
                    continue;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    }
    std::printf("%d captures\n", captures);
    if (right < 0)
        return 0;
    std::printf("changed %d %d %d %d\n", left, top, right - left + 1, bottom - top + 1);
    return 1;
}
