#pragma once

#include <string>

#include "catcorp/server/result.h"

namespace catcorp::server {

// Starts libsodium once; false when the library cannot initialise.
bool cryptoInit();

// `bytes` random bytes from the system's CSPRNG, as lowercase hex.
std::string randomHex(std::size_t bytes);

// Hex SHA-256 of a secret (tickets, auth codes). Only this digest is stored, so a copy of the
// database does not let anyone act as a player.
std::string secretDigest(const std::string& secret);

// Argon2id password hash in libsodium's self-describing string form. ops/mem 0 = libsodium's
// interactive defaults.
Result<std::string> hashPassword(const std::string& password, unsigned long long ops,
                                 std::size_t mem);
bool verifyPassword(const std::string& hash, const std::string& password);

}  // namespace catcorp::server
