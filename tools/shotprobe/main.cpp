// Reads a region of a screenshot for the end-to-end scripts:
//   tool_shotprobe FILE X Y W H [#RRGGBB [TOLERANCE]]
// prints "mean R G B" of the region (X, Y from the top-left, in pixels) and,
// with a colour, "match N": how many of its pixels lie within TOLERANCE (per
// channel, default 24) of that colour. Exit code 2 on a bad command line or
// an unreadable picture.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

bool ParseInt(const char* text, int& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 0 || v > 100000) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseColour(const std::string& text, int rgb[3]) {
    if (text.size() != 7 || text[0] != '#') return false;
    for (int i = 0; i < 3; ++i) {
        char* end = nullptr;
        std::string part = text.substr(1 + 2 * static_cast<size_t>(i), 2);
        long v = std::strtol(part.c_str(), &end, 16);
        if (*end != '\0') return false;
        rgb[i] = static_cast<int>(v);
    }
    return true;
}

int Usage() {
    std::fprintf(stderr, "usage: tool_shotprobe FILE X Y W H [#RRGGBB [TOLERANCE]]\n");
    return 2;
}

}  // namespace

int Probe(int argc, char** argv);

int main(int argc, char** argv) {
    int code = Probe(argc, argv);
    IMG_Quit();
    SDL_Quit();
    return code;
}

int Probe(int argc, char** argv) {
    if (argc != 6 && argc != 7 && argc != 8) return Usage();
    int x = 0, y = 0, w = 0, h = 0, tolerance = 24;
    int want[3] = {0, 0, 0};
    if (!ParseInt(argv[2], x) || !ParseInt(argv[3], y) || !ParseInt(argv[4], w) || !ParseInt(argv[5], h) ||
        w == 0 || h == 0)
        return Usage();
    bool matching = argc >= 7;
    if (matching && !ParseColour(argv[6], want)) return Usage();
    if (argc == 8 && !ParseInt(argv[7], tolerance)) return Usage();

    Surface loaded(IMG_Load(argv[1]));
    if (!loaded) {
        std::fprintf(stderr, "tool_shotprobe: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 2;
    }
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        std::fprintf(stderr, "tool_shotprobe: cannot convert %s: %s\n", argv[1], SDL_GetError());
        return 2;
    }
    if (x + w > rgba->w || y + h > rgba->h) {
        std::fprintf(stderr, "tool_shotprobe: region %d,%d %dx%d is outside the %dx%d picture %s\n", x, y, w,
                     h, rgba->w, rgba->h, argv[1]);
        return 2;
    }
    long long sum[3] = {0, 0, 0};
    long long matches = 0;
    for (int row = y; row < y + h; ++row) {
        const auto* line =
            static_cast<const Uint8*>(rgba->pixels) + static_cast<long long>(row) * rgba->pitch;
        for (int col = x; col < x + w; ++col) {
            const Uint8* p = line + 4 * col;
            bool near = true;
            for (int c = 0; c < 3; ++c) {
                sum[c] += p[c];
                if (std::abs(p[c] - want[c]) > tolerance) near = false;
            }
            if (near) ++matches;
        }
    }
    long long n = static_cast<long long>(w) * h;
    std::printf("mean %lld %lld %lld\n", sum[0] / n, sum[1] / n, sum[2] / n);
    if (matching) std::printf("match %lld\n", matches);
    return 0;
}
