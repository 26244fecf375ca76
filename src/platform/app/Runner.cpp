#include "platform/app/Runner.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <thread>
#include <type_traits>

#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/app/NumberText.h"
#include "platform/app/ReplayPlayer.h"
#include "platform/app/ReplayRecorder.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"

namespace engine::app {

namespace {
// Absorbs rounding when run times are compared: a frame that ends a hair under the requested
// second still counts as having reached it, instead of costing one more frame.
constexpr double kTimeSlack = 1e-9;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

// Drawing the interface also lays it out, which moves its objects (and the
// colliders on them) where the next frame's physics finds them; a frame that
// is not drawn still runs the passes, into this.
class UndrawnPainter final : public Painter {
public:
    explicit UndrawnPainter(const Engine& engine) : engine_(engine) {}
    Vector2 OutputSize() const override {
        return {static_cast<float>(engine_.display().screenWidth()),
                static_cast<float>(engine_.display().screenHeight())};
    }
    void FillRect(Rect, Color) override {}
    void DrawSprite(const Sprite&, Rect, Color, bool, bool) override {}
    void DrawText(std::string_view, Rect, const TextStyle&) override {}
    Vector2 MeasureText(std::string_view, const TextStyle&, float) override { return {}; }
    void SetClip(std::optional<Rect>) override {}

private:
    const Engine& engine_;
};

namespace {
// Copies every file and folder of `from` into `to` (made if missing), over
// what is there.
bool CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(to, ec);
    // Skipped when the folder could not be made, so that ec still holds that first error for the
    // message. A copy that fails midway leaves what it had already written.
    if (!ec)
        std::filesystem::copy(
            from, to,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) *error = "cannot copy " + from.string() + " to " + to.string() + ": " + ec.message();
    return !ec;
}

}  // namespace

class FrameStatsWriter {
public:
    explicit FrameStatsWriter(std::ostream* out) : out_(out) {
        if (out_) *out_ << "frame clock_s cpu_ms wall_ms\n";
    }
    void Presented(std::uint64_t frame) {
        if (!out_) return;
        double clock = SteadySeconds(), cpu = CpuSeconds();
        // As printf's "%llu %.6f %.3f %.3f" writes it, at a fraction of its
        // cost: the line is written every frame of a run that is being timed.
        char line[128];
        char* at = line;
        char* const end = line + sizeof line;
        auto put = [&](auto value, int decimals) {
            std::to_chars_result r{};
            if constexpr (std::is_floating_point_v<decltype(value)>)
                r = std::to_chars(at, end - 1, value, std::chars_format::fixed, decimals);
            else
                r = std::to_chars(at, end - 1, value);
            at = r.ptr;
            *at++ = ' ';
        };
        put(static_cast<unsigned long long>(frame), 0);
        put(clock, 6);
        put((cpu - lastCpu_) * 1e3, 3);
        put(frame == 1 ? 0.0 : (clock - lastClock_) * 1e3, 3);
        at[-1] = '\n';
        out_->write(line, at - line);
        lastClock_ = clock;
        lastCpu_ = cpu;
    }

private:
    std::ostream* out_;
    double lastClock_ = 0, lastCpu_ = 0;
};

FrameLoop::FrameLoop(Engine& engine, Backend& backend, const RunOptions& options)
    : engine_(engine),
      backend_(backend),
      o_(options),
      shots_(options.screenshots),
      copies_(options.dataCopies),
      sceneRequested_(!options.sceneAfterFirstFrame.has_value()),
      last_(backend.Now()),
      beat_(last_),
      minFrameTime_(options.minFrameTime ? *options.minFrameTime : backend.FrameInterval()),
      stats_(std::make_unique<FrameStatsWriter>(options.frameStats)),
      undrawn_(std::make_unique<UndrawnPainter>(engine)) {
    std::stable_sort(
        shots_.begin(), shots_.end(),
        [](const ScreenshotRequest& a, const ScreenshotRequest& b) { return a.seconds < b.seconds; });
    std::stable_sort(copies_.begin(), copies_.end(), [](const DataCopyRequest& a, const DataCopyRequest& b) {
        return a.seconds < b.seconds;
    });
}

FrameLoop::~FrameLoop() = default;

bool FrameLoop::Turn(bool draw) {
    if (over_) return false;
    const RunOptions& o = o_;
    RunResult& r = r_;
    if ((o.frames && r.frames >= *o.frames) || (o.seconds && r.runTime + kTimeSlack >= *o.seconds))
        return End();

    backend_.PumpEvents(engine_);
    if (o.replay) {
        if (auto err = o.replay->DeliverDue(engine_, r.runTime)) {
            Log::Error(*err);
            replayFailed_ = true;
            return End();
        }
    }
    if (o.recorder) o.recorder->BeforeFrame(engine_, r.runTime);
    if (engine_.quitRequested()) return End();

    double dt = o.step;
    if (!o.fixedStep || o.paced) {
        // Frames start on a steady beat of minFrameTime: a sleep that
        // overshoots shortens the next wait instead of slowing the rate.
        // A frame more than a beat late starts the beat again.
        double now = backend_.Now();
        beat_ += minFrameTime_;
        if (now < beat_) {
            std::this_thread::sleep_for(std::chrono::duration<double>(beat_ - now));
            now = backend_.Now();
        } else if (now - beat_ > minFrameTime_) {
            beat_ = now;
        }
        if (!o.fixedStep) dt = std::clamp(now - last_, 0.0, o.maxFrameTime);
        last_ = now;
    }

    const auto framesBefore = engine_.frameCount();
    engine_.Frame(dt);
    const bool ran = engine_.frameCount() != framesBefore;
    if (ran && o.recorder) o.recorder->AfterFrame(engine_, r.runTime);
    if (ran && !sceneRequested_) {
        sceneRequested_ = true;
        engine_.LoadScene(*o.sceneAfterFirstFrame);
    }
    const double endsAt = o.fixedStep ? static_cast<double>(r.frames + 1) * o.step : r.runTime + dt;
    const bool shotDue = nextShot_ < shots_.size() && shots_[nextShot_].seconds <= endsAt + kTimeSlack;
    // Movers stand where they are drawn while the frame is drawn and its pictures taken.
    auto drawnPlaces = std::make_unique<Engine::DrawnPlaces>(engine_);
    if (ran && o.trace) TraceDrawn(*o.trace, o.traceObject, r.frames);
    if ((draw && !o.drawOnlyShots) || shotDue)
        backend_.Present(engine_);
    else
        DrawOverlayPasses(engine_, *undrawn_);  // lays the interface out as drawing does

    ++r.frames;
    stats_->Presented(r.frames);
    r.runTime = endsAt;

    for (; nextShot_ < shots_.size() && shots_[nextShot_].seconds <= r.runTime + kTimeSlack; ++nextShot_) {
        std::string err;
        if (!backend_.SaveScreenshot(engine_, shots_[nextShot_].file, &err)) {
            Log::Error("screenshot: " + err);
            shotFailed_ = true;
        }
    }
    drawnPlaces.reset();
    for (; nextCopy_ < copies_.size() && copies_[nextCopy_].seconds <= r.runTime + kTimeSlack; ++nextCopy_) {
        std::string err;
        if (!CopyFolder(engine_.dataPath(), copies_[nextCopy_].folder, &err)) {
            Log::Error("data copy: " + err);
            shotFailed_ = true;
        }
    }
    if (engine_.quitRequested()) return End();
    return true;
}

// "FRAME X Y": the screen point (pixels from the bottom left, as touches
// are) where the object is drawn; "FRAME -" while there is none of that name
// or no camera draws the world.
void FrameLoop::TraceDrawn(std::ostream& out, const std::string& name, std::uint64_t frame) const {
    out << frame;
    const GameObject* obj = engine_.Find(name);
    const Camera* cam = Camera::Rendering();
    if (obj && cam) {
        const Vector3 at = cam->WorldToScreenPoint(obj->transform.position());
        out << ' ' << FormatNumber(at.x, 2) << ' ' << FormatNumber(at.y, 2);
    } else {
        out << " -";
    }
    out << '\n';
}

bool FrameLoop::End() {
    over_ = true;
    return false;
}

RunResult FrameLoop::Finish() {
    over_ = true;
    RunResult& r = r_;
    for (; nextShot_ < shots_.size(); ++nextShot_)
        Log::Warning("screenshot " + shots_[nextShot_].file.string() + " at " +
                     FormatNumber(shots_[nextShot_].seconds, 4) + " s was not taken: the run ended at " +
                     FormatNumber(r.runTime, 4) + " s");
    for (; nextCopy_ < copies_.size(); ++nextCopy_)
        Log::Warning("the data folder was not copied to " + copies_[nextCopy_].folder.string() + " at " +
                     FormatNumber(copies_[nextCopy_].seconds, 4) + " s: the run ended at " +
                     FormatNumber(r.runTime, 4) + " s");

    if (replayFailed_)
        r.exitCode = kExitReplayFailed;
    else if (engine_.quitRequested())
        r.exitCode = engine_.exitCode();
    if (shotFailed_ && r.exitCode == kExitOk) r.exitCode = kExitFailure;

    engine_.Shutdown();
    return r;
}

RunResult RunLoop(Engine& engine, Backend& backend, const RunOptions& options) {
    FrameLoop loop(engine, backend, options);
    while (loop.Turn()) {
    }
    return loop.Finish();
}

}  // namespace engine::app
