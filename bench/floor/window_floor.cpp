// The floor a window frame can cost: no game, no engine, only what every
// frame of a pixel-art window must do. A 320x180 frame that changes every
// frame (a scrolling pattern, as a walk scrolls the room) is scaled up by
// hand into the 1280x720 window surface and the whole surface is sent, at
// 1/60 s by the clock. scripts/window_bench.py runs it beside the game and
// prints the game's cost as a multiple of this one.
//
// Usage: window_floor FRAMES STATS_FILE (the game's --frame-stats format)
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_floor FRAMES STATS_FILE\n");
        return 2;
    }
    const int frames = std::atoi(argv[1]);
    std::FILE* stats = std::fopen(argv[2], "w");
    // The window's own pixels, as the game's software window uses them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (frames <= 0 || !stats || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_Surface* out = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!out || out->format->BytesPerPixel != 4) return 1;
    constexpr int kW = 320, kH = 180, scale = 4;  // the window is 1280x720
    if (out->w < kW * scale || out->h < kH * scale) return 1;
    std::vector<std::uint32_t> world(kW * kH);
    std::fprintf(stats, "frame clock_s cpu_ms wall_ms\n");
    using Clock = std::chrono::steady_clock;
    auto beat = Clock::now();
    double lastClock = 0, lastCpu = 0;
    for (int f = 1; f <= frames; ++f) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                world[y * kW + x] =
                    0xFF000000u | static_cast<std::uint32_t>(((x + f) / 8 + y / 8) % 2 ? 0x604030 : 0x302018);
        for (int y = 0; y < kH * scale; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(out->pixels) + y * out->pitch);
            const std::uint32_t* in = &world[(y / scale) * kW];
            for (int x = 0; x < kW * scale; ++x) row[x] = in[x / scale];
        }
        SDL_UpdateWindowSurface(window);
        beat += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(beat);
        double clock = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
        double cpu = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
        std::fprintf(stats, "%d %.6f %.3f %.3f\n", f, clock, (cpu - lastCpu) * 1e3,
                     f == 1 ? 0.0 : (clock - lastClock) * 1e3);
        lastClock = clock;
        lastCpu = cpu;
    }
    std::fclose(stats);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
