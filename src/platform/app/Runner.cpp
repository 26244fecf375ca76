#include "platform/app/Runner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <thread>

#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/app/NumberText.h"
#include "platform/app/ReplayPlayer.h"
#include "platform/app/ReplayRecorder.h"
#include "platform/render/Painter.h"

namespace engine::app {

namespace {
constexpr double kTimeSlack = 1e-9;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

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

// Copies every file and folder of `from` into `to` (made if missing), over
// what is there.
bool CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(to, ec);
    if (!ec)
        std::filesystem::copy(
            from, to,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) *error = "cannot copy " + from.string() + " to " + to.string() + ": " + ec.message();
    return !ec;
}

class FrameStatsWriter {
public:
    explicit FrameStatsWriter(std::ostream* out) : out_(out) {
        if (out_) *out_ << "frame clock_s cpu_ms wall_ms\n";
    }
    void Presented(std::uint64_t frame) {
        if (!out_) return;
        double clock = SteadySeconds(), cpu = CpuSeconds();
        char line[128];
        std::snprintf(line, sizeof line, "%llu %.6f %.3f %.3f\n", static_cast<unsigned long long>(frame),
                      clock, (cpu - lastCpu_) * 1e3, frame == 1 ? 0.0 : (clock - lastClock_) * 1e3);
        *out_ << line;
        lastClock_ = clock;
        lastCpu_ = cpu;
    }

private:
    std::ostream* out_;
    double lastClock_ = 0, lastCpu_ = 0;
};
}  // namespace

RunResult RunLoop(Engine& engine, Backend& backend, const RunOptions& o) {
    RunResult r;
    std::vector<ScreenshotRequest> shots = o.screenshots;
    std::stable_sort(shots.begin(), shots.end(), [](const ScreenshotRequest& a, const ScreenshotRequest& b) {
        return a.seconds < b.seconds;
    });
    size_t nextShot = 0;
    std::vector<DataCopyRequest> copies = o.dataCopies;
    std::stable_sort(copies.begin(), copies.end(), [](const DataCopyRequest& a, const DataCopyRequest& b) {
        return a.seconds < b.seconds;
    });
    size_t nextCopy = 0;
    bool replayFailed = false, shotFailed = false;
    bool sceneRequested = !o.sceneAfterFirstFrame.has_value();
    double last = backend.Now();
    double beat = last;  // when the frame now due may start, for clock pacing
    const double minFrameTime = o.minFrameTime ? *o.minFrameTime : backend.FrameInterval();
    FrameStatsWriter stats(o.frameStats);
    UndrawnPainter undrawn(engine);

    while (true) {
        if (o.frames && r.frames >= *o.frames) break;
        if (o.seconds && r.runTime + kTimeSlack >= *o.seconds) break;

        backend.PumpEvents(engine);
        if (o.replay) {
            if (auto err = o.replay->DeliverDue(engine, r.runTime)) {
                Log::Error(*err);
                replayFailed = true;
                break;
            }
        }
        if (o.recorder) o.recorder->BeforeFrame(engine, r.runTime);
        if (engine.quitRequested()) break;

        double dt = o.step;
        if (!o.fixedStep || o.paced) {
            // Frames start on a steady beat of minFrameTime: a sleep that
            // overshoots shortens the next wait instead of slowing the rate.
            // A frame more than a beat late starts the beat again.
            double now = backend.Now();
            beat += minFrameTime;
            if (now < beat) {
                std::this_thread::sleep_for(std::chrono::duration<double>(beat - now));
                now = backend.Now();
            } else if (now - beat > minFrameTime) {
                beat = now;
            }
            if (!o.fixedStep) dt = std::clamp(now - last, 0.0, o.maxFrameTime);
            last = now;
        }

        const auto framesBefore = engine.frameCount();
        engine.Frame(dt);
        const bool ran = engine.frameCount() != framesBefore;
        if (ran && o.recorder) o.recorder->AfterFrame(engine, r.runTime);
        if (ran && !sceneRequested) {
            sceneRequested = true;
            engine.LoadScene(*o.sceneAfterFirstFrame);
        }
        const double endsAt = o.fixedStep ? static_cast<double>(r.frames + 1) * o.step : r.runTime + dt;
        if (!o.drawOnlyShots || (nextShot < shots.size() && shots[nextShot].seconds <= endsAt + kTimeSlack))
            backend.Present(engine);
        else
            DrawOverlayPasses(engine, undrawn);  // lays the interface out as drawing does

        ++r.frames;
        stats.Presented(r.frames);
        r.runTime = endsAt;

        for (; nextShot < shots.size() && shots[nextShot].seconds <= r.runTime + kTimeSlack; ++nextShot) {
            std::string err;
            if (!backend.SaveScreenshot(engine, shots[nextShot].file, &err)) {
                Log::Error("screenshot: " + err);
                shotFailed = true;
            }
        }
        for (; nextCopy < copies.size() && copies[nextCopy].seconds <= r.runTime + kTimeSlack; ++nextCopy) {
            std::string err;
            if (!CopyFolder(engine.dataPath(), copies[nextCopy].folder, &err)) {
                Log::Error("data copy: " + err);
                shotFailed = true;
            }
        }
        if (engine.quitRequested()) break;
    }

    for (; nextShot < shots.size(); ++nextShot)
        Log::Warning("screenshot " + shots[nextShot].file.string() + " at " +
                     FormatNumber(shots[nextShot].seconds, 4) + " s was not taken: the run ended at " +
                     FormatNumber(r.runTime, 4) + " s");
    for (; nextCopy < copies.size(); ++nextCopy)
        Log::Warning("the data folder was not copied to " + copies[nextCopy].folder.string() + " at " +
                     FormatNumber(copies[nextCopy].seconds, 4) + " s: the run ended at " +
                     FormatNumber(r.runTime, 4) + " s");

    if (replayFailed)
        r.exitCode = kExitReplayFailed;
    else if (engine.quitRequested())
        r.exitCode = engine.exitCode();
    if (shotFailed && r.exitCode == kExitOk) r.exitCode = kExitFailure;

    engine.Shutdown();
    return r;
}

}  // namespace engine::app
