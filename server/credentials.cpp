/*
 * Judges names, and makes, hashes and compares tokens, which travel as lowercase hex text.
 */
#include "credentials.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace leaderboard {
namespace {

constexpr std::size_t kMinName = 3, kMaxName = 16;

std::string hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        // High half first, so the byte 0xaf becomes "af".
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 15];
    }
    return out;
}

}  // namespace

std::string nameProblem(const std::string& name) {
    for (const char c : name) {
        // char may be signed; without the cast a byte above 0x7f would count as below 0x20 and get
        // the wrong message.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return "the name has a control character";
        if (u > 0x7e) return "the name has a character other than printable ASCII";
    }
    // After the loop each byte is one ASCII character, so size() counts characters.
    if (name.size() < kMinName || name.size() > kMaxName) return "the name is not 3 to 16 characters long";
    if (name.front() == ' ' || name.back() == ' ') return "the name begins or ends with a space";
    return {};
}

std::string newToken() {
    std::array<unsigned char, 32> bytes{};
    // Without this test a failed call would turn the zeroed array into a token.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) throw std::runtime_error("no random bytes");
    return hex(bytes.data(), bytes.size());
}

std::string tokenHash(const std::string& token) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest.data());
    return hex(digest.data(), digest.size());
}

bool sameHash(const std::string& a, const std::string& b) {
    // CRYPTO_memcmp takes one length for both, so the sizes must match first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace leaderboard
