#include "win32/drawing.h"

#include "win32/dpi.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace win32 {

namespace {

// The source pixel of pixel `at` of `scaled` pixels made from `pixels`:
// the one a quarter pixel into it falls in, as Qt samples an image it
// scales without smoothing, so that both programs show the same blocks;
// they differ by one pixel at most and the larger lie evenly among the
// smaller.
int sourceOf(int at, int scaled, int pixels)
{
    return (4 * at + 1) * pixels / (4 * scaled);
}

// The picture enlarged for `dpi` as a top-down 32-bit bitmap with
// premultiplied alpha: opaque pixels 255, transparent ones 0.
HBITMAP makeBitmap(const design::Image &image, UINT dpi)
{
    const int width = pictureSize(image.width, dpi);
    const int height = pictureSize(image.height, dpi);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        return nullptr;
    auto *pixels = static_cast<std::uint32_t *>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int sx = sourceOf(x, width, image.width);
            const int sy = sourceOf(y, height, image.height);
            std::uint32_t value = 0;
            if (image.opaqueAt(sx, sy)) {
                const design::Rgb c = image.colourAt(sx, sy);
                value = 0xFF000000u | (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | c.blue;
            }
            pixels[y * width + x] = value;
        }
    }
    return bitmap;
}

HBITMAP storedBitmap(design::Picture picture, UINT dpi)
{
    static std::map<std::pair<design::Picture, int>, HBITMAP> store;
    const int size = pictureSize(design::image(picture).width, dpi);
    HBITMAP &bitmap = store[{picture, size}];
    if (!bitmap)
        bitmap = makeBitmap(design::image(picture), dpi);
    return bitmap;
}

// The AND mask of an icon: 1 where the picture is transparent. Rows of a
// monochrome bitmap are padded to 16 bits.
HBITMAP makeMask(const design::Image &image, UINT dpi)
{
    const int width = pictureSize(image.width, dpi);
    const int height = pictureSize(image.height, dpi);
    const int stride = (width + 15) / 16 * 2;
    std::vector<BYTE> bits(static_cast<std::size_t>(stride * height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (!image.opaqueAt(sourceOf(x, width, image.width), sourceOf(y, height, image.height)))
                bits[static_cast<std::size_t>(y * stride + x / 8)] |= static_cast<BYTE>(0x80 >> (x % 8));
    return CreateBitmap(width, height, 1, 1, bits.data());
}

HICON makeIconOrCursor(design::Picture picture, UINT dpi, bool icon, int hotX, int hotY)
{
    const design::Image &image = design::image(picture);
    ICONINFO info{};
    info.fIcon = icon;
    info.xHotspot = static_cast<DWORD>(hotX * pictureSize(image.width, dpi) / image.width);
    info.yHotspot = static_cast<DWORD>(hotY * pictureSize(image.height, dpi) / image.height);
    info.hbmMask = makeMask(image, dpi);
    info.hbmColor = makeBitmap(image, dpi);
    HICON made = CreateIconIndirect(&info);
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    return made;
}

}  // namespace

COLORREF colourOf(const design::Colour &colour, int toolkit)
{
    switch (colour.source) {
    case design::Colour::Source::Fixed:
        return colorref(colour.rgb);
    case design::Colour::Source::WindowText:
        return GetSysColor(COLOR_WINDOWTEXT);
    case design::Colour::Source::Toolkit:
        break;
    }
    return GetSysColor(toolkit);
}

HFONT makeFont(const design::Font &font, UINT dpi)
{
    // Points to pixels at the window's dpi, to the nearest pixel.
    const int hundredths = static_cast<int>(std::lround(font.points * 100));
    LOGFONTW log{};
    log.lfHeight = -MulDiv(hundredths, static_cast<int>(dpi), 7200);
    log.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    log.lfItalic = font.italic ? TRUE : FALSE;
    log.lfCharSet = DEFAULT_CHARSET;
    log.lfQuality = DEFAULT_QUALITY;
    log.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    MultiByteToWideChar(CP_UTF8, 0, font.face, -1, log.lfFaceName, LF_FACESIZE);
    return CreateFontIndirectW(&log);
}

void drawPicture(HDC dc, int x, int y, design::Picture picture, UINT dpi)
{
    HBITMAP bitmap = storedBitmap(picture, dpi);
    if (!bitmap)
        return;
    const design::Image &image = design::image(picture);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    const int width = pictureSize(image.width, dpi);
    const int height = pictureSize(image.height, dpi);
    GdiAlphaBlend(dc, x, y, width, height, memory, 0, 0, width, height, blend);
    SelectObject(memory, old);
    DeleteDC(memory);
}

HICON makeIcon(design::Picture picture, UINT dpi)
{
    return makeIconOrCursor(picture, dpi, true, 0, 0);
}

HCURSOR makeCursor(design::Picture picture, UINT dpi, int hotX, int hotY)
{
    return static_cast<HCURSOR>(makeIconOrCursor(picture, dpi, false, hotX, hotY));
}

HBRUSH brushOf(COLORREF colour)
{
    static std::map<COLORREF, HBRUSH> brushes;
    HBRUSH &brush = brushes[colour];
    if (!brush)
        brush = CreateSolidBrush(colour);
    return brush;
}

void drawOutline(HDC dc, const RECT &rect, COLORREF colour)
{
    HBRUSH brush = brushOf(colour);
    FrameRect(dc, &rect, brush);
}

}  // namespace win32
