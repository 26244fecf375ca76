#pragma once
// 16-bit PCM WAV files: the container around the synthesiser's samples, and
// the little the clip loader needs to know about a WAV without decoding it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A RIFF/WAVE byte string holding mono 16-bit PCM samples.
std::string EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate);
// Writes through a temporary file, so a build that is interrupted leaves no half file.
bool WriteWavFile(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate,
                  std::string* error = nullptr);

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::uint32_t dataBytes = 0;
    double seconds = 0;
};
// Reads the "fmt " and "data" chunk headers of a PCM WAV; nullopt with a reason otherwise.
// `fileSize` is the whole file's length when `bytes` holds only its beginning
// (0: `bytes` is the whole file).
std::optional<WavInfo> ReadWavInfo(std::string_view bytes, std::string* error = nullptr,
                                   std::uint64_t fileSize = 0);
// The same of a WAV file, reading its beginning only (a room's music is a
// megabyte or more, its chunk headers a few dozen bytes); the whole file only
// when its headers lie further in.
std::optional<WavInfo> ReadWavFileInfo(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace engine
