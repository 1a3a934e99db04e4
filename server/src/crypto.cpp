/*
 * Wraps libsodium for random tokens, secret digests and password hashes, with binary results
 * turned into lowercase hex.
 */
#include "crypto.h"

#include <sodium.h>

#include <vector>

namespace catcorp::server {

bool cryptoInit() {
    // sodium_init returns 1 when it has already run, so only a negative result is a failure. The
    // static keeps the first outcome for later calls.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

namespace {
std::string toHex(const unsigned char* data, std::size_t size) {
    // sodium_bin2hex also writes a terminating NUL: 32 bytes need 65 characters, and pop_back
    // leaves 64.
    std::string out(size * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), data, size);
    out.pop_back();
    return out;
}
}  // namespace

std::string randomHex(std::size_t bytes) {
    std::vector<unsigned char> buf(bytes);
    randombytes_buf(buf.data(), buf.size());
    return toHex(buf.data(), buf.size());
}

std::string secretDigest(const std::string& secret) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size());
    return toHex(digest, sizeof digest);
}

Result<std::string> hashPassword(const std::string& password, unsigned long long ops,
                                 std::size_t mem) {
    if (ops == 0)
        ops = crypto_pwhash_OPSLIMIT_INTERACTIVE;
    if (mem == 0)
        mem = crypto_pwhash_MEMLIMIT_INTERACTIVE;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), ops, mem) != 0)
        return Error{"internal", "password hashing ran out of memory"};
    return std::string(out);
}

// The salt and cost limits are read from the hash string itself, so older hashes still verify
// after the settings change.
bool verifyPassword(const std::string& hash, const std::string& password) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace catcorp::server
