#pragma once
#include <optional>
#include <string>
#include <string_view>

// The encoder of save files: AES-256-GCM with a key derived from the save password by
// PBKDF2-HMAC-SHA256. Layout of a sealed file:
//   magic "BSAV" | format version (1 byte) | salt (16) | nonce (12) | ciphertext | tag (16)
// Everything before the ciphertext is authenticated as additional data, and so is the name of
// the record the file was sealed for: a changed version or salt, or a good file copied over
// another record's, fails like changed content. The nonce is random per seal; the salt is
// random per run (one key derivation per run and password, not per write).
//
// Format 1 did not bind the record name. Such files still open (`legacy` says so) so that the
// save package can rewrite them once in the current format.
namespace SaveCipher {

inline constexpr std::string_view kMagic = "BSAV";
inline constexpr unsigned char kFormatVersion = 2;
inline constexpr unsigned char kUnboundFormatVersion = 1;
inline constexpr int kKdfIterations = 100000;

enum class Failure { None, Truncated, UnknownVersion, NotAuthentic, CryptoError };

// True when the bytes begin with the magic (they claim to be sealed).
bool IsSealed(std::string_view bytes);

// Seals `plain` for the record `record`. Nullopt only when the system's crypto library fails
// (logged).
std::optional<std::string> Seal(std::string_view plain, std::string_view password, std::string_view record);

// A wrong password, tampered bytes and a file sealed for another record all read as
// NotAuthentic. `legacy` (when given) is set for a format-1 file, which names no record.
Failure Open(std::string_view sealed, std::string_view password, std::string_view record, std::string& plain,
             bool* legacy = nullptr);

std::string_view Describe(Failure failure);

}  // namespace SaveCipher
