/*
 * Builds a mono 16-bit WAV byte string from samples, and reads the format and length of a PCM WAV
 * from its chunk headers. Encoding puts a fixed 44-byte header before the samples, and
 * WriteWavFile hands the result to Files. ReadWavInfo walks the chunks until it reaches "data";
 * ReadWavFileInfo gives it the first 64 KiB of a larger file, then the whole file if that was not
 * enough.
 */
#include "platform/audio/Wav.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/Files.h"

namespace engine {

namespace {
void PutU32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
}
std::uint32_t GetU32(std::string_view s, size_t at) {
    std::uint32_t v = 0;
    // Runs from the highest byte down, as WAV numbers are little-endian: 44 AC 00 00 gives 0xAC44,
    // or 44100. Without the unsigned cast a byte of 0x80 or more could sign-extend and set all the
    // bits above it.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<size_t>(i)]);
    return v;
}
std::uint16_t GetU16(std::string_view s, size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) |
                                      (static_cast<unsigned char>(s[at + 1]) << 8));
}
}  // namespace

std::string EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string s;
    s.reserve(44 + dataBytes);
    s += "RIFF";
    // The RIFF size leaves out its own 8 bytes of tag and length: 3 samples make 6 data bytes, a
    // size of 42 and a string of 50 bytes.
    PutU32(s, 36 + dataBytes);
    s += "WAVE";
    s += "fmt ";
    PutU32(s, 16);
    PutU16(s, 1);  // PCM
    PutU16(s, 1);  // mono
    PutU32(s, static_cast<std::uint32_t>(sampleRate));
    PutU32(s, static_cast<std::uint32_t>(sampleRate) * 2);  // bytes per second
    PutU16(s, 2);                                           // bytes per frame
    PutU16(s, 16);
    s += "data";
    PutU32(s, dataBytes);
    for (std::int16_t v : samples) PutU16(s, static_cast<std::uint16_t>(v));
    return s;
}

bool WriteWavFile(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate,
                  std::string* error) {
    return Files::WriteAllText(file, EncodeWav(samples, sampleRate), error);
}

std::optional<WavInfo> ReadWavInfo(std::string_view b, std::string* error, std::uint64_t fileSize) {
    const std::uint64_t length = std::max<std::uint64_t>(b.size(), fileSize);
    auto fail = [&](const std::string& why) -> std::optional<WavInfo> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
        return fail("not a RIFF/WAVE file");
    WavInfo info;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        std::uint32_t size = GetU32(b, at + 4);
        size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > b.size()) return fail("the \"fmt \" chunk is cut short");
            if (GetU16(b, body) != 1) return fail("not PCM samples");
            info.channels = GetU16(b, body + 2);
            info.sampleRate = static_cast<int>(GetU32(b, body + 4));
            info.bitsPerSample = GetU16(b, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return fail("the \"data\" chunk comes before \"fmt \"");
            // Also keeps the divisions below from dividing by zero.
            if (info.channels <= 0 || info.sampleRate <= 0 || info.bitsPerSample <= 0 ||
                info.bitsPerSample % 8)
                return fail("the sample format is not usable");
            // Measured against the whole file, as b may hold only its beginning.
            if (body + size > length) return fail("the \"data\" chunk is cut short");
            info.dataBytes = size;
            const double frameBytes = info.channels * (info.bitsPerSample / 8.0);
            // 88200 bytes of mono 16-bit sound at 44100 Hz: 88200 / 2 / 44100 = 1 second.
            info.seconds = size / frameBytes / info.sampleRate;
            return info;
        }
        // After a chunk of 5 bytes the next header is 6 bytes past body. A chunk that runs past
        // the end of b ends the loop.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return fail("no \"data\" chunk");
}

std::optional<WavInfo> ReadWavFileInfo(const std::filesystem::path& file, std::string* error) {
    constexpr std::uint64_t kHead = 64 * 1024;
    std::error_code ec;
    const std::uint64_t size = std::filesystem::file_size(file, ec);
    if (ec || size <= kHead) {
        auto bytes = Files::ReadAllText(file, error);
        if (!bytes) return std::nullopt;
        return ReadWavInfo(*bytes, error);
    }
    std::ifstream in(file, std::ios::binary);
    std::string head(kHead, '\0');
    if (!in.read(head.data(), static_cast<std::streamsize>(head.size()))) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    // The reason is dropped here, because a header beyond the first 64 KiB looks like a missing
    // chunk; the whole file then decides.
    if (auto info = ReadWavInfo(head, nullptr, size)) return info;
    auto bytes = Files::ReadAllText(file, error);
    if (!bytes) return std::nullopt;
    return ReadWavInfo(*bytes, error);
}

}  // namespace engine
