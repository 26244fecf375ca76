// The save files' cipher: AES-128-CBC with PKCS#7 padding, key and IV both
// the key text's UTF-8 bytes cut or zero-filled to 16, stored as Base64.
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>

#include "base/GameFramework.h"
#include "platform/Log.h"

namespace {

using Block = std::array<unsigned char, 16>;

// The block starts zeroed, so a short key keeps zeros at its end: "abc" gives three bytes and
// thirteen zeros. A 20-byte key is cut to its first 16, so keys that differ only after that give
// the same block.
Block KeyBytes(const std::string& key) {
    Block b{};
    std::memcpy(b.data(), key.data(), std::min(key.size(), b.size()));
    return b;
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

struct EncodeFree {
    void operator()(EVP_ENCODE_CTX* c) const { EVP_ENCODE_CTX_free(c); }
};

// One pass of the cipher in either direction; nothing on failure.
std::optional<std::string> RunCipher(const std::string& in, const std::string& key, bool encrypt) {
    // The owner frees the context on every return below, the early ones included.
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    Block k = KeyBytes(key);
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, k.data(), k.data(), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Enciphering adds 1 to 16 bytes of padding, and an update may write up to one block more than
    // it was given, so 32 spare bytes cover both directions.
    std::string out(in.size() + 32, '\0');
    int written = 0, tail = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), dst, &written, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1)
        return std::nullopt;
    // The last block comes out only here, right after the bytes already written. When deciphering,
    // this call also checks the padding, which is where a wrong key or a damaged text normally
    // shows up.
    if (EVP_CipherFinal_ex(ctx.get(), dst + written, &tail) != 1) return std::nullopt;
    // Cuts the spare room off: enciphering 20 bytes starts with 52, writes 16 in the update and 16
    // here, and leaves 32.
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

std::string ToBase64(const std::string& bytes) {
    // Four characters for every three bytes begun, plus one for the NUL that EVP_EncodeBlock
    // appends: 32 bytes need 44 + 1. The resize below drops the NUL again.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Strict standard Base64: whole quads, "=" only as the last one or two characters.
std::optional<std::string> FromBase64(const std::string& text, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (text.empty()) return fail("empty file");
    if (text.size() % 4 != 0) return fail("not Base64 (length is not a multiple of 4)");
    size_t pad = 0;
    // The two checks above leave at least four characters, so the second to last exists.
    if (text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
    // The decoder itself skips blanks and line breaks, so this loop is what makes the reading
    // strict. An "=" before the final padding is refused too, as IsBase64Char does not accept it.
    for (size_t i = 0; i < text.size() - pad; ++i)
        if (!IsBase64Char(text[i])) return fail("not Base64 (unexpected character)");
    std::unique_ptr<EVP_ENCODE_CTX, EncodeFree> ctx(EVP_ENCODE_CTX_new());
    if (!ctx) return fail("out of memory");
    EVP_DecodeInit(ctx.get());
    std::string out(text.size() / 4 * 3 + 3, '\0');
    int n = 0, tail = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_DecodeUpdate(ctx.get(), dst, &n, reinterpret_cast<const unsigned char*>(text.data()),
                         static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(ctx.get(), dst + n, &tail) < 0)
        return fail("not Base64");
    out.resize(static_cast<size_t>(n + tail));
    return out;
}

}  // namespace

std::string GameFramework::Encrypt(const std::string& textToEncrypt, const std::string& key) {
    auto sealed = RunCipher(textToEncrypt, key, true);
    // An empty result can only mean failure: even an empty text enciphers to one padding block, 24
    // characters in Base64.
    if (!sealed) {
        engine::Log::Error("the save cipher failed to encipher a text");
        return {};
    }
    return ToBase64(*sealed);
}

std::optional<std::string> GameFramework::Decrypt(const std::string& textToDecrypt, const std::string& key,
                                                  std::string* error) {
    auto sealed = FromBase64(textToDecrypt, error);
    if (!sealed) return std::nullopt;
    // Padding is added even to a text of whole blocks, so a sealed text has at least 16 bytes and
    // always a multiple of 16.
    if (sealed->empty() || sealed->size() % 16 != 0) {
        if (error) *error = "truncated (not whole cipher blocks)";
        return std::nullopt;
    }
    // An empty plain text comes back as a present, empty string, which callers can tell from the
    // missing value of a failure.
    auto plain = RunCipher(*sealed, key, false);
    if (!plain && error) *error = "does not decipher (another key, or damaged)";
    return plain;
}
