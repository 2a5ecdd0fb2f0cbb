/*
 * Seals text into a byte string that carries its own salt and nonce, and opens it again with
 * OpenSSL. Both directions get their key from DeriveKey, which remembers recent results, and feed
 * the header and then the record name to the cipher ahead of the content; a different order on one
 * side would make the tag mismatch. Seal uses the one salt of this run, while Open takes the salt
 * from the file, so files of earlier runs open too. The key cache and the run's salt are shared by
 * the whole process.
 */
#include "engine/storage/SaveCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstring>
#include <deque>
#include <memory>

#include "engine/log/Debug.h"

namespace {

constexpr size_t kSaltSize = 16;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
constexpr size_t kKeySize = 32;
// 4 + 1 + 16 + 12 = 33 bytes, so a sealed file with empty content has 33 + 16 = 49.
constexpr size_t kHeaderSize = SaveCipher::kMagic.size() + 1 + kSaltSize + kNonceSize;

using Salt = std::array<unsigned char, kSaltSize>;
using Key = std::array<unsigned char, kKeySize>;

// One derivation result. Password and key are wiped when the entry goes; OPENSSL_cleanse is used
// because a compiler may drop a plain memset on memory that is about to die.
struct CachedKey {
    std::string password;
    Salt salt;
    Key key;
    ~CachedKey() {
        OPENSSL_cleanse(key.data(), key.size());
        OPENSSL_cleanse(password.data(), password.size());
    }
};

// Derivation is deliberately slow; a run meets only a few (password, salt) pairs: its own
// write salt and the salts of files written by earlier runs.
std::deque<CachedKey>& KeyCache() {
    static std::deque<CachedKey> cache;
    return cache;
}

// Looks for the pair in the cache before running PBKDF2. When derivation fails nothing is cached,
// so the next call tries again.
std::optional<Key> DeriveKey(std::string_view password, const Salt& salt) {
    auto& cache = KeyCache();
    for (const CachedKey& c : cache) {
        if (c.salt == salt && c.password == password) return c.key;
    }
    Key key{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), salt.size(),
                          SaveCipher::kKdfIterations, EVP_sha256(), key.size(), key.data()) != 1) {
        return std::nullopt;
    }
    // The oldest entry leaves first, and a lookup does not renew its place: a ninth pair pushes
    // out the first of eight. A pair pushed out is simply derived again.
    if (cache.size() >= 8) cache.pop_front();
    cache.push_back({std::string(password), salt, key});
    return key;
}

// The first call draws the salt and its outcome is kept, so after a failed draw each later Seal of
// the run fails too.
const Salt* RunSalt() {
    static Salt salt{};
    static const bool ok = RAND_bytes(salt.data(), salt.size()) == 1;
    return ok ? &salt : nullptr;
}

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

}  // namespace

// substr stops at the end of the input, so bytes shorter than the magic compare unequal instead of
// throwing.
bool SaveCipher::IsSealed(std::string_view bytes) { return bytes.substr(0, kMagic.size()) == kMagic; }

std::optional<std::string> SaveCipher::Seal(std::string_view plain, std::string_view password,
                                            std::string_view record) {
    const Salt* salt = RunSalt();
    // Must be new for each seal: the key stays the same for the whole run, and GCM loses its
    // protection when a nonce repeats under one key.
    std::array<unsigned char, kNonceSize> nonce{};
    if (!salt || RAND_bytes(nonce.data(), nonce.size()) != 1) {
        Debug::LogError("Save encoder: no random bytes");
        return std::nullopt;
    }
    const std::optional<Key> key = DeriveKey(password, *salt);
    if (!key) {
        Debug::LogError("Save encoder: key derivation failed");
        return std::nullopt;
    }

    std::string out;
    out.reserve(kHeaderSize + plain.size() + kTagSize);
    // The header has to be complete before encryption, which reads it back from `out` as
    // additional data.
    out += kMagic;
    out += static_cast<char>(kFormatVersion);
    out.append(reinterpret_cast<const char*>(salt->data()), salt->size());
    out.append(reinterpret_cast<const char*>(nonce.data()), nonce.size());
    // GCM ciphertext is as long as its plaintext, so the final size is known: 100 bytes of content
    // give 33 + 100 + 16 = 149. The cipher writes straight into this buffer.
    out.resize(kHeaderSize + plain.size() + kTagSize);

    Ctx ctx(EVP_CIPHER_CTX_new());
    int len = 0, tail = 0;
    // The order is fixed: cipher, nonce length, key and nonce, additional data, content, final
    // step, tag. A null output pointer marks input as additional data. Header and record name
    // follow each other without a separator, which stays unambiguous because the header's length
    // is fixed. The tag exists only after the final step.
    const bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
                    EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key->data(), nonce.data()) == 1 &&
                    EVP_EncryptUpdate(ctx.get(), nullptr, &len, Bytes(out), kHeaderSize) == 1 &&
                    EVP_EncryptUpdate(ctx.get(), nullptr, &len, Bytes(record), static_cast<int>(record.size())) == 1 &&
                    EVP_EncryptUpdate(ctx.get(), Bytes(out) + kHeaderSize, &len, Bytes(plain),
                                      static_cast<int>(plain.size())) == 1 &&
                    EVP_EncryptFinal_ex(ctx.get(), Bytes(out) + kHeaderSize + len, &tail) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize,
                                        Bytes(out) + kHeaderSize + plain.size()) == 1;
    if (!ok) {
        Debug::LogError("Save encoder: encryption failed");
        return std::nullopt;
    }
    return out;
}

SaveCipher::Failure SaveCipher::Open(std::string_view sealed, std::string_view password, std::string_view record,
                                     std::string& plain, bool* legacy) {
    // Comes first because the slices below rely on it; short input is Truncated even when it lacks
    // the magic.
    if (sealed.size() < kHeaderSize + kTagSize) return Failure::Truncated;
    if (!IsSealed(sealed)) return Failure::NotAuthentic;
    const unsigned char version = static_cast<unsigned char>(sealed[kMagic.size()]);
    if (version != kFormatVersion && version != kUnboundFormatVersion) return Failure::UnknownVersion;
    const std::string_view boundName = version == kFormatVersion ? record : std::string_view();

    Salt salt;
    std::memcpy(salt.data(), sealed.data() + kMagic.size() + 1, salt.size());
    const unsigned char* nonce = Bytes(sealed) + kMagic.size() + 1 + kSaltSize;
    // Of 149 bytes, 149 - 33 - 16 = 100 are ciphertext; the length check above keeps this from
    // going below zero.
    const std::string_view body = sealed.substr(kHeaderSize, sealed.size() - kHeaderSize - kTagSize);
    std::array<unsigned char, kTagSize> tag;
    std::memcpy(tag.data(), sealed.data() + sealed.size() - kTagSize, kTagSize);

    const std::optional<Key> key = DeriveKey(password, salt);
    if (!key) return Failure::CryptoError;

    std::string out(body.size(), '\0');
    Ctx ctx(EVP_CIPHER_CTX_new());
    int len = 0, tail = 0;
    // Mirrors the sequence in Seal. The expected tag is handed over before the final step, which
    // does the comparing, so a failure up to here is reported as CryptoError and not blamed on the
    // file.
    const bool setUp = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                       EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
                       EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key->data(), nonce) == 1 &&
                       EVP_DecryptUpdate(ctx.get(), nullptr, &len, Bytes(sealed), kHeaderSize) == 1 &&
                       EVP_DecryptUpdate(ctx.get(), nullptr, &len, Bytes(boundName),
                                         static_cast<int>(boundName.size())) == 1 &&
                       EVP_DecryptUpdate(ctx.get(), Bytes(out), &len, Bytes(body), static_cast<int>(body.size())) == 1 &&
                       EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1;
    if (!setUp) return Failure::CryptoError;
    if (EVP_DecryptFinal_ex(ctx.get(), Bytes(out) + len, &tail) != 1) {
        // The decrypted bytes are already in `out` when the tag is checked, so rejected text is
        // wiped and never reaches `plain`.
        OPENSSL_cleanse(out.data(), out.size());
        return Failure::NotAuthentic;
    }
    plain = std::move(out);
    // Like `plain`, set only on success; on a failure the caller's value stays as it was.
    if (legacy) *legacy = version == kUnboundFormatVersion;
    return Failure::None;
}

std::string_view SaveCipher::Describe(Failure failure) {
    switch (failure) {
        case Failure::None: return "ok";
        case Failure::Truncated: return "truncated";
        case Failure::UnknownVersion: return "unknown format version";
        case Failure::NotAuthentic: return "failed authentication (tampered or wrong password)";
        case Failure::CryptoError: return "crypto library error";
    }
    // Reached only by a value outside the enum.
    return "unknown";
}
