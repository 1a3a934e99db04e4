#include "platform/device_info.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>

#include "platform/log.h"
#include "platform/preferences.h"

namespace catcorp {

namespace fs = std::filesystem;

namespace {

bool isHexId(const std::string& s) {
    if (s.size() < 16 || s.size() > 64)
        return false;
    for (char c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

std::string trim(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    return s.substr(i);
}

}  // namespace

std::string languageCodeFromLocale(std::string_view locale) {
    if (locale.size() < 2 || locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.") {
        return {};
    }
    std::string code;
    for (char c : locale.substr(0, 2))
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!std::isalpha(static_cast<unsigned char>(code[0])) ||
        !std::isalpha(static_cast<unsigned char>(code[1]))) {
        return {};
    }
    return code;
}

DeviceInfo::DeviceInfo(fs::path dataDir, std::function<std::string()> randomHex)
    : dataDir_(std::move(dataDir)), randomHex_(std::move(randomHex)) {
    if (!randomHex_)
        randomHex_ = &DeviceInfo::randomHexId;
}

std::string DeviceInfo::randomHexId() {
    std::random_device rd;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 4; ++i) {
        std::uint32_t v = rd();
        for (int j = 0; j < 8; ++j) {
            out += kHex[v & 0xF];
            v >>= 4;
        }
    }
    return out;
}

const std::string& DeviceInfo::deviceId() {
    if (!id_.empty())
        return id_;
    fs::path file = dataDir_ / "device_id";
    {
        std::ifstream in(file);
        std::string stored;
        if (in && std::getline(in, stored)) {
            stored = trim(stored);
            if (isHexId(stored)) {
                id_ = stored;
                return id_;
            }
            logWarning("device", "stored device id is damaged; making a new one");
        }
    }
    id_ = randomHex_();
    std::string err = writeFileAtomically(file, id_ + "\n");
    if (!err.empty())
        logError("device", "cannot store the device id: " + err);
    return id_;
}

std::string DeviceInfo::model() const {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string name;
    if (in && std::getline(in, name)) {
        name = trim(name);
        if (!name.empty())
            return name;
    }
    return "Desktop";
}

std::string DeviceInfo::operatingSystem() const {
    utsname u{};
    if (uname(&u) == 0)
        return std::string(u.sysname) + " " + u.release;
    return "Linux";
}

std::string DeviceInfo::systemLanguage() const {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v)
            continue;
        std::string code = languageCodeFromLocale(v);
        if (!code.empty())
            return code;
    }
    return "ko";
}

std::string DeviceInfo::appVersion() {
    return CATCORP_VERSION;
}

}  // namespace catcorp
