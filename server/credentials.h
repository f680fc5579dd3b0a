#pragma once
// Players' names and secret tokens. The service keeps only a token's SHA-256, so a copy of the
// database signs nobody in.

#include <string>

namespace leaderboard {

// Why a chosen name is refused; empty when it will do. A name is 3 to 16 printable ASCII
// characters that neither begin nor end with a space.
std::string nameProblem(const std::string& name);

// 32 bytes from the system's secure random source, as 64 hex digits.
std::string newToken();
// SHA-256 of the token, as 64 hex digits.
std::string tokenHash(const std::string& token);
// Compares in time that does not depend on where they differ.
bool sameHash(const std::string& a, const std::string& b);

}  // namespace leaderboard
