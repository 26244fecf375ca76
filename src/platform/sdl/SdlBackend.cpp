#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/FrameHash.h"
#include "platform/render/OverlayList.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/WorldRenderer.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/RendererPick.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/Upscale.h"

namespace {
// A PNG whose closing write fails (a full disk) is a failed screenshot too:
// the file is closed here, where the result can be seen.
bool SavePng(SDL_Surface* surface, const std::filesystem::path& file, std::string* why) {
    SDL_RWops* out = SDL_RWFromFile(file.string().c_str(), "wb");
    if (!out) {
        *why = SDL_GetError();
        return false;
    }
    // The 0 leaves the stream open, so that the close below is ours to check.
    bool ok = IMG_SavePNG_RW(surface, out, 0) == 0;
    if (!ok) *why = IMG_GetError();
    // The close runs even after a failed encode, and the encoder's message is kept because it came
    // first.
    if (SDL_RWclose(out) != 0 && ok) {
        ok = false;
        *why = SDL_GetError();
    }
    return ok;
}
}  // namespace

namespace engine {

namespace {

// Init and Shutdown use the same mask, which keeps SDL's count for each subsystem balanced.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

class SdlBackend final : public Backend {
public:
    ~SdlBackend() override { Shutdown(); }

    bool Init(Engine& engine, const BackendOptions& options, std::string* error) override {
        options_ = options;
        engine_ = &engine;
        LinkRenderComponents();
        auto fail = [&](const std::string& what) {
            if (error) *error = what + ": " + SDL_GetError();
            Shutdown();
            return false;
        };
        if (options.headless) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest: pixel art never blurs
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");    // fingers arrive once, as fingers
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_InitSubSystem(kSubsystems) != 0) return fail("cannot start SDL");
        started_ = true;
        // Game controllers in a window; headless runs take their input from replays only.
        if (!options.headless) {
            // The pads are read by PumpEvents itself (below), not by every event poll.
            SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
            if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
                controllers_ = true;
            else
                Log::Warning(std::string("game controllers cannot be used: ") + SDL_GetError());
        }

        if (options.headless) {
            output_ = SDL_CreateRGBSurfaceWithFormat(0, options.windowWidth, options.windowHeight, 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
            if (!output_) return fail("cannot create the offscreen frame");
            renderer_ = SDL_CreateSoftwareRenderer(output_);
            if (!renderer_) return fail("cannot create the software renderer");
        } else {
            Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
            if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
            window_ = SDL_CreateWindow("Dark Rooms", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.windowWidth, options.windowHeight, flags);
            if (!window_) return fail("cannot open the window");
            renderer_ = CreateWindowRenderer(options);
            if (!renderer_) return fail("cannot create a renderer");
        }
        const RenderSettings& settings = RenderSettingsFor(engine.assetsPath());
        world_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   settings.referenceWidth, settings.referenceHeight);
        if (!world_) return fail("cannot create the world target");
        SDL_SetTextureScaleMode(world_, SDL_ScaleModeNearest);
        // Opaque: the software renderer then scales it with a plain stretch, not a blend.
        SDL_SetTextureBlendMode(world_, SDL_BLENDMODE_NONE);
        reference_ = {static_cast<float>(settings.referenceWidth),
                      static_cast<float>(settings.referenceHeight)};
        targetArea_ = {0, 0, settings.referenceWidth, settings.referenceHeight, 1};
        worldPixels_.resize(static_cast<size_t>(settings.referenceWidth) *
                            static_cast<size_t>(settings.referenceHeight));

        textures_ = std::make_unique<TextureCache>(renderer_);
        fonts_ = std::make_unique<Fonts>(engine.assetsPath());
        text_ = std::make_unique<TextCache>(renderer_, *fonts_);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        softwareWindow_ = software && window_;
        // A software window sends its pixels and returns: nothing waits for the display there.
        vsync_ = !software && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        if (window_)
            Log::Write(std::string("window: drawn by the ") + info.name + " renderer" +
                       (vsync_ ? ", paced by the display" : ", paced by the clock at 60 frames a second"));
        if (software && !StartWorldFrame(settings)) return fail("cannot create the world frame");
        painter_ = std::make_unique<SdlPainter>(renderer_, *textures_, *text_, software);
        recorder_ = std::make_unique<OverlayRecorder>(*painter_);
        unloadSystem_ = engine.AddSystem(Engine::Phase::UnloadAssets, [this] {
            UnloadUnusedSprites();
            if (textures_) textures_->UnloadUnused();
            if (worldTextures_) worldTextures_->UnloadUnused();
        });
        UpdateArea(engine);
        return true;
    }

    void PumpEvents(Engine& engine) override {
        if (!renderer_) return;
        // An open pad is read every frame; a pad plugged in is looked for
        // twice a second, not at the cost of a device scan every frame.
        if (controllers_ && (input_.controllerCount() > 0 || padScan_++ % 30 == 0))
            SDL_GameControllerUpdate();
        WindowGeometry geometry = Geometry();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (input_.Handle(engine, e, geometry)) {
                case SdlInput::Request::ToggleFullscreen:
                    if (window_) {
                        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                        engine.display().NoteFullscreen(!full);
                    }
                    break;
                case SdlInput::Request::Relayout:
                    UpdateArea(engine);
                    geometry = Geometry();
                    redraw_ = true;
                    break;
                case SdlInput::Request::Redraw:
                    redraw_ = true;
                    break;
                case SdlInput::Request::None:
                    break;
            }
        }
        if (auto want = engine.display().TakeFullscreenRequest(); want && window_) {
            SDL_SetWindowFullscreen(window_, *want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            UpdateArea(engine);
        }
    }

    void Present(Engine& engine) override {
        if (!renderer_) return;
        UpdateArea(engine);
        PrepareFrame(engine);
        if (window_) {
            // A window at rest keeps showing its last frame: what would be drawn
            // is the same, so nothing is drawn or presented (input, the game and
            // sound go on every frame all the same).
            std::uint64_t hash = HashFrame(list_, recorder_->begin(), recorder_->end());
            if (!redraw_ && hash == presentedHash_) {
                ++unchangedFrames_;
                return;
            }
            presentedHash_ = hash;
            ++presentedFrames_;
        }
        const bool straight = DrawPrepared(nullptr);
        redraw_ = false;
        if (!window_) return;
        if (!straight) {
            SDL_RenderPresent(renderer_);
            return;
        }
        // Only the rows that changed go to the display.
        sendRects_.clear();
        for (const RowSpan& r : spans_) sendRects_.push_back({0, r.y, outputW_, r.height});
        if (!sendRects_.empty())
            SDL_UpdateWindowSurfaceRects(window_, sendRects_.data(), static_cast<int>(sendRects_.size()));
    }

    bool SaveScreenshot(Engine& engine, const std::filesystem::path& file, std::string* error) override {
        auto fail = [&](const std::string& what) {
            if (error) *error = "cannot write " + file.string() + ": " + what;
            return false;
        };
        if (!renderer_) return fail("the backend is not running");
        // The offscreen surface still holds the last frame drawn, so it is saved as it is, without
        // drawing again.
        if (output_) {
            if (std::string why; !SavePng(output_, file, &why)) return fail(why);
            return true;
        }
        // A window's back buffer is gone after presenting, so the same frame is
        // drawn again offscreen (drawing changes no game state) and read back.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        SDL_Texture* frame =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!frame) return fail(SDL_GetError());
        // The explicit target makes DrawPrepared render into the texture and leave the window's
        // own surface alone. The lists are prepared afresh, while the hash of the presented frame
        // stays as it was.
        DrawFrame(engine, frame);
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        // Reads from the current render target, so it must run before the target is reset. A
        // surface that could not be created skips the read and counts as a failure.
        bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                               shot->pitch) == 0;
        // Copied at once, because the cleanup calls below may change SDL's error text.
        std::string why = ok ? "" : SDL_GetError();
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_DestroyTexture(frame);
        if (ok && !SavePng(shot, file, &why)) ok = false;
        if (shot) SDL_FreeSurface(shot);
        return ok ? true : fail(why);
    }

    // Seconds per frame: about 15.7 ms with vsync against 16.7 ms without.
    double FrameInterval() const override {
        // A little under the refresh: the display's wait, not the clock, then sets the pace.
        return vsync_ ? 0.94 / 60 : 1.0 / 60;
    }

    double Now() override {
        // Seconds from an arbitrary start, so only differences between two calls mean anything.
        return static_cast<double>(SDL_GetPerformanceCounter()) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }

    void Shutdown() override {
        if (engine_ && unloadSystem_ && Engine::CurrentOrNull() == engine_)
            engine_->RemoveSystem(unloadSystem_);
        unloadSystem_ = 0;
        LogFrameCounts();
        recorder_.reset();
        worldPainter_.reset();
        worldTextures_.reset();
        if (worldRenderer_) SDL_DestroyRenderer(worldRenderer_);
        worldRenderer_ = nullptr;
        if (worldSurface_) SDL_FreeSurface(worldSurface_);
        worldSurface_ = nullptr;
        painter_.reset();
        text_.reset();
        fonts_.reset();
        textures_.reset();
        if (world_) SDL_DestroyTexture(world_);
        world_ = nullptr;
        if (renderer_) SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        if (output_) SDL_FreeSurface(output_);
        output_ = nullptr;
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        input_.CloseControllers();
        if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        controllers_ = false;
        if (started_) SDL_QuitSubSystem(kSubsystems);
        started_ = false;
        engine_ = nullptr;
    }

    // Hides the window without releasing anything. The counts are cleared once logged, so a later
    // Shutdown does not report them twice.
    void BeforeExit() override {
        LogFrameCounts();
        if (window_) {
            SDL_HideWindow(window_);
            SDL_PumpEvents();  // sends the request on its way to the display
        }
    }

private:
    void LogFrameCounts() {
        if (window_ && presentedFrames_ + unchangedFrames_ > 0)
            Log::Write("window: " + std::to_string(presentedFrames_) + " frames presented, " +
                       std::to_string(unchangedFrames_) + " unchanged ones not drawn again");
        presentedFrames_ = unchangedFrames_ = 0;
    }

    // The graphics card where there is one; software straight into the window
    // when asked, when the card's renderer cannot start, or (auto) when the
    // only OpenGL is software.
    SDL_Renderer* CreateWindowRenderer(const BackendOptions& options) {
        bool software = options.renderer == RendererChoice::Software;
        // Only the automatic choice looks for a device; an explicit choice of hardware goes
        // straight to the attempt below.
        if (options.renderer == RendererChoice::Auto && !HasGraphicsDevice()) {
            Log::Write("window: no graphics device; drawing in software");
            software = true;
        }
        SDL_Renderer* r = nullptr;
        if (!software) {
            Uint32 accel = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
            if (options.vsync) accel |= SDL_RENDERER_PRESENTVSYNC;
            // The -1 lets SDL take the first driver that supports the flags.
            r = SDL_CreateRenderer(window_, -1, accel);
            if (!r) {
                Log::Write(std::string("window: no accelerated renderer (") + SDL_GetError() +
                           "); drawing in software");
            } else if (options.renderer == RendererChoice::Auto) {
                std::string gl = OpenGlRendererName(r);
                // Destroying the renderer here frees the window for the software one. An explicit
                // hardware choice never reaches this test and keeps whatever OpenGL it got.
                if (IsSoftwareOpenGl(gl)) {
                    Log::Write("window: OpenGL is software (" + gl + "); drawing in software");
                    SDL_DestroyRenderer(r);
                    r = nullptr;
                }
            }
        }
        if (r) return r;
        // The window's own pixels, not a texture of yet another renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Target textures are requested here as well, because the world is always drawn into one
        // first. A null result is reported by Init.
        return SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }

    // The OpenGL driver's own name for an OpenGL renderer; empty for others.
    static std::string OpenGlRendererName(SDL_Renderer* r) {
        SDL_RendererInfo info{};
        // A prefix test, so that "opengl" and "opengles2" both pass.
        if (SDL_GetRendererInfo(r, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0)
            return {};
        using GetString = const unsigned char* (*)(unsigned);
        // Looked up at run time, so the program needs no link to an OpenGL library of its own.
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        constexpr unsigned kGlRenderer = 0x1F01;
        const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
        // An unknown name becomes empty text, which IsSoftwareOpenGl does not match, so the
        // renderer is kept.
        return name ? reinterpret_cast<const char*>(name) : "";
    }

    // The software frame to scale the world straight into: the headless
    // picture, or a software window's own surface when its pixels are 32-bit
    // with red, green and blue where the world target has them.
    SDL_Surface* DirectOutput() {
        if (output_) return output_;
        if (!softwareWindow_) return nullptr;
        // Fetched again for each frame, because a resize makes the earlier window surface invalid.
        SDL_Surface* s = SDL_GetWindowSurface(window_);
        // The alpha mask is not compared, so a surface without alpha also qualifies. Other
        // layouts, such as 16-bit pixels, return null and take the path through the renderer.
        if (!s || s->format->BytesPerPixel != 4 || s->format->Rmask != 0x00FF0000u ||
            s->format->Gmask != 0x0000FF00u || s->format->Bmask != 0x000000FFu)
            return nullptr;
        return s;
    }

    void UpdateArea(Engine& engine) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        if (w == outputW_ && h == outputH_) return;
        redraw_ = true;
        outputW_ = w;
        outputH_ = h;
        area_ = ComputeGameArea(w, h, static_cast<int>(reference_.x), static_cast<int>(reference_.y));
        engine.display().SetScreenSize(area_.width, area_.height);
    }

    void DrawFrame(Engine& engine, SDL_Texture* target) {
        PrepareFrame(engine);
        DrawPrepared(target);
    }

    // What the frame is made of: the world's draw list and the interface's
    // commands, recorded.
    void PrepareFrame(Engine& engine) {
        BuildWorldDrawList(engine, reference_, list_);
        // The recorder wraps the painter, so the painter is set to the current area before the
        // interface is recorded. Clearing the recorder keeps last frame's commands out of this
        // one.
        painter_->Begin(area_);
        recorder_->Clear();
        DrawOverlayPasses(engine, *recorder_);
    }

    // The software path's world frame: the game's own 320x180 pixels, drawn
    // into by a software renderer of its own, so nothing is read back.
    bool StartWorldFrame(const RenderSettings& settings) {
        worldSurface_ = SDL_CreateRGBSurfaceWithFormatFrom(
            worldPixels_.data(), settings.referenceWidth, settings.referenceHeight, 32,
            settings.referenceWidth * 4, SDL_PIXELFORMAT_ARGB8888);
        if (!worldSurface_) return false;
        worldRenderer_ = SDL_CreateSoftwareRenderer(worldSurface_);
        if (!worldRenderer_) return false;
        worldTextures_ = std::make_unique<TextureCache>(worldRenderer_);
        worldPainter_ = std::make_unique<SdlPainter>(worldRenderer_, *worldTextures_, *text_, true);
        return true;
    }

    // Software output: the world is drawn into the game's own frame, scaled
    // up into the output row by row where it changed, and the interface is
    // drawn over it at output resolution. False when this output cannot be
    // drawn so (the frame then goes through the renderer's world texture).
    bool DrawStraight(SDL_Surface* out) {
        SDL_RenderSetClipRect(worldRenderer_, nullptr);
        DrawWorld(worldRenderer_, list_, *worldTextures_);
        if (options_.interfaceInTarget && ChooseTargetPass(recorder_->begin(), recorder_->end(), area_.scale,
                                                           [this](const OverlayCommand& c) {
                                                               return painter_->TextCover(c.text, c.rect,
                                                                                          c.style);
                                                           }) > 0) {
            worldPainter_->Begin(targetArea_);
            ReplayOverlay(recorder_->begin(), recorder_->end(), true, *worldPainter_);
            SDL_RenderSetClipRect(worldRenderer_, nullptr);
        }
        SDL_RenderFlush(worldRenderer_);

        // The rows the interface draws over after the upscale: they are
        // scaled up again this frame and the next, so no old mark stays.
        for (const OverlayCommand* c = recorder_->begin(); c != recorder_->end(); ++c) {
            if (c->inTarget) continue;
            Rect cover = c->kind == OverlayCommand::Kind::Text
                             ? painter_->TextCover(c->text, c->rect, c->style)
                             : c->rect;
            Rect o = area_.ToOutput(cover);
            if (!std::isfinite(o.y) || !std::isfinite(o.height)) {
                rows_.Cover(0, outputH_);
                continue;
            }
            float top = std::clamp(std::floor(o.y) - 2, -1.f, static_cast<float>(outputH_));
            float bottom = std::clamp(std::ceil(o.y + o.height) + 2, -1.f, static_cast<float>(outputH_));
            rows_.Cover(static_cast<int>(top), static_cast<int>(bottom));
        }
        const bool full = redraw_ || out != shownOn_ || out->w != shownW_ || out->h != shownH_;
        shownOn_ = out;
        shownW_ = out->w;
        shownH_ = out->h;
        if (SDL_MUSTLOCK(out)) SDL_LockSurface(out);
        spans_ =
            rows_.Draw({worldPixels_.data(), static_cast<int>(reference_.x), static_cast<int>(reference_.y),
                        static_cast<int>(reference_.x) * 4},
                       {static_cast<std::uint32_t*>(out->pixels), out->w, out->h, out->pitch}, area_, full);
        if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);

        painter_->Begin(area_);
        ReplayOverlay(recorder_->begin(), recorder_->end(), false, *painter_);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderFlush(renderer_);  // the frame is read straight from its surface
        text_->EndFrame();
        textures_->NextFrame();
        worldTextures_->NextFrame();
        return true;
    }

    // Draws the prepared frame into `target` (nullptr: the output); true
    // when it went the software way, straight into the output's pixels.
    bool DrawPrepared(SDL_Texture* target) {
        SDL_Surface* direct = target ? nullptr : DirectOutput();
        if (direct && worldRenderer_) return DrawStraight(direct);
        SDL_SetRenderTarget(renderer_, world_);
        SDL_RenderSetClipRect(renderer_, nullptr);
        DrawWorld(renderer_, list_, *textures_);

        // What of the interface lies on the target's pixel grid is blended into
        // the world target now, the rest after the upscale.
        if (options_.interfaceInTarget && ChooseTargetPass(recorder_->begin(), recorder_->end(), area_.scale,
                                                           [this](const OverlayCommand& c) {
                                                               return painter_->TextCover(c.text, c.rect,
                                                                                          c.style);
                                                           }) > 0) {
            painter_->Begin(targetArea_);
            ReplayOverlay(recorder_->begin(), recorder_->end(), true, *painter_);
            SDL_RenderSetClipRect(renderer_, nullptr);
        }

        SDL_SetRenderTarget(renderer_, target);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_Rect dst{area_.x, area_.y, area_.width, area_.height};
        SDL_RenderCopy(renderer_, world_, nullptr, &dst);

        painter_->Begin(area_);
        ReplayOverlay(recorder_->begin(), recorder_->end(), false, *painter_);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderFlush(renderer_);  // the software frame is read straight from its surface
        text_->EndFrame();
        textures_->NextFrame();
        return false;
    }

    // Input needs both sizes to turn window units into output pixels: on a display with doubled
    // pixels, a 1280 x 720 window has a 2560 x 1440 output. Without a window the two are equal.
    WindowGeometry Geometry() const {
        WindowGeometry g;
        g.outputSize = {static_cast<float>(outputW_), static_cast<float>(outputH_)};
        g.windowSize = g.outputSize;
        if (window_) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window_, &ww, &wh);
            g.windowSize = {static_cast<float>(ww), static_cast<float>(wh)};
        }
        g.area = area_;
        return g;
    }

    BackendOptions options_;
    Engine* engine_ = nullptr;
    bool started_ = false;
    bool controllers_ = false;  // the game-controller subsystem is running
    unsigned padScan_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Surface* output_ = nullptr;  // headless frame
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* world_ = nullptr;
    bool softwareWindow_ = false;  // a window drawn in software into its own surface
    bool vsync_ = false;
    Vector2 reference_{320, 180};
    int outputW_ = -1, outputH_ = -1;
    GameArea area_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<SdlPainter> painter_;
    std::unique_ptr<OverlayRecorder> recorder_;  // this frame's interface
    GameArea targetArea_;                        // the world target as a game area of its own
    DrawList list_;
    std::vector<std::uint32_t> worldPixels_;  // the world frame of the software path
    SDL_Surface* worldSurface_ = nullptr;     // worldPixels_ as a surface
    SDL_Renderer* worldRenderer_ = nullptr;   // draws into worldSurface_
    std::unique_ptr<TextureCache> worldTextures_;
    std::unique_ptr<SdlPainter> worldPainter_;  // the interface's pieces that go into the world frame
    ChangedRows rows_;
    std::vector<RowSpan> spans_;  // the output rows the last straight frame rewrote
    std::vector<SDL_Rect> sendRects_;
    SDL_Surface* shownOn_ = nullptr;  // the output the world was last scaled into
    int shownW_ = 0, shownH_ = 0;
    // 0 means that no system is registered.
    Engine::SystemId unloadSystem_ = 0;
    SdlInput input_;
    // Starts true, so the first frame is presented even if its hash happens to equal the initial
    // 0.
    bool redraw_ = true;  // the window needs drawing whatever the last frame was
    std::uint64_t presentedHash_ = 0;
    std::uint64_t unchangedFrames_ = 0, presentedFrames_ = 0;
};

}  // namespace

// Starts nothing in SDL yet; that waits for Init.
std::unique_ptr<Backend> CreateSdlBackend() {
    return std::make_unique<SdlBackend>();
}

}  // namespace engine
