// Builds a WAV from a sound recipe: tool_synth <recipe.txt> <out.wav> [--stats]
#include <cstdio>
#include <string>

#include "platform/Files.h"
#include "platform/audio/Synth.h"
#include "platform/audio/Wav.h"

// Runs the steps in order, each feeding the next: read the recipe, parse it, render samples, write
// the WAV, then measure if asked. A bad command line returns 2, and a failure to read, parse,
// render or write returns 1.
int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || (argc == 4 && std::string(argv[3]) != "--stats")) {
        std::fprintf(stderr, "usage: tool_synth <recipe.txt> <out.wav> [--stats]\n");
        return 2;
    }
    const std::string recipeFile = argv[1], outFile = argv[2];
    std::string error;
    auto text = engine::Files::ReadAllText(recipeFile, &error);
    if (!text) {
        std::fprintf(stderr, "tool_synth: %s\n", error.c_str());
        return 1;
    }
    try {
        // The recipe's file name goes along with its text to the parser.
        engine::SynthRecipe recipe = engine::ParseSynthRecipe(*text, recipeFile);
        auto samples = engine::RenderSynthRecipe(recipe);
        if (!engine::WriteWavFile(outFile, samples, recipe.rate, &error)) {
            std::fprintf(stderr, "tool_synth: %s\n", error.c_str());
            return 1;
        }
        // The check at the top already proved that a fourth argument is --stats, so the count is
        // enough.
        if (argc == 4) {
            auto s = engine::MeasureSound(samples, recipe.rate);
            std::printf("%s: %.3f s, peak %.3f, rms %.3f\n", outFile.c_str(), s.seconds, s.peak, s.rms);
        }
    } catch (const engine::SynthError& e) {
        std::fprintf(stderr, "tool_synth: %s\n", e.what());
        return 1;
    }
    return 0;
}
