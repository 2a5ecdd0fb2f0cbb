#pragma once
#include <optional>
#include <string>
#include <string_view>

// The encoder of save files: AES-256-GCM with a key derived from the save password by
// PBKDF2-HMAC-SHA256. Layout of a sealed file:
//   magic "BSAV" | format version (1 byte) | salt (16) | nonce (12) | ciphertext | tag (16)
// Everything before the ciphertext is authenticated as additional data, so a changed
// version or salt fails like changed content. The nonce is random per seal; the salt is
// random per run (one key derivation per run and password, not per write).
namespace SaveCipher {

inline constexpr std::string_view kMagic = "BSAV";
inline constexpr unsigned char kFormatVersion = 1;
inline constexpr int kKdfIterations = 100000;

enum class Failure { None, Truncated, UnknownVersion, NotAuthentic, CryptoError };

// True when the bytes begin with the magic (they claim to be sealed).
bool IsSealed(std::string_view bytes);

// Nullopt only when the system's crypto library fails (logged).
std::optional<std::string> Seal(std::string_view plain, std::string_view password);

// A wrong password and tampered bytes both read as NotAuthentic.
Failure Open(std::string_view sealed, std::string_view password, std::string& plain);

std::string_view Describe(Failure failure);

}  // namespace SaveCipher
