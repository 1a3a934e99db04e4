/*
 * Finds or creates the device id and reports the machine's model, system and language. deviceId
 * tries memory, then the file, then the preferences and their backup, and only then makes a new
 * id; the first one that passes isHexId wins. Whichever source supplied it, storeCopies then
 * brings the other places into line. The remaining queries read the system afresh on each call and
 * have fallbacks.
 */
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

// The ids this game makes: 32 hex digits. Anything shorter is an id cut short, not another id.
bool isHexId(const std::string& s) {
    if (s.size() != 32)
        return false;
    for (char c : s) {
        // The cast matters: the character functions are undefined for negative char values, which
        // bytes of a damaged file may produce. Upper-case digits are accepted as well.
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
        // Empty means no language is named, which lets systemLanguage go on to its next variable.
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

// The preferences are held by plain pointer and not owned, so they must outlive this object.
DeviceInfo::DeviceInfo(fs::path dataDir, Preferences* copies,
                       std::function<std::string()> randomHex)
    : dataDir_(std::move(dataDir)), copies_(copies), randomHex_(std::move(randomHex)) {
    if (!randomHex_)
        randomHex_ = &DeviceInfo::randomHexId;
}

std::string DeviceInfo::randomHexId() {
    std::random_device rd;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 4; ++i) {
        // Four 32-bit values of eight digits each make the 32 that isHexId demands. Digits come
        // out lowest first: 0x1234abcd is written as dcba4321.
        std::uint32_t v = rd();
        for (int j = 0; j < 8; ++j) {
            out += kHex[v & 0xF];
            v >>= 4;
        }
    }
    return out;
}

std::string DeviceInfo::copyFromPreferences() const {
    if (copies_ == nullptr) {
        return {};
    }
    std::string copy = trim(copies_->getString(kPreferenceKey));
    if (isHexId(copy)) {
        return copy;
    }
    // The backup is consulted when the current value is absent or malformed, and must pass the
    // same test.
    copy = trim(copies_->backupString(kPreferenceKey).value_or(""));
    return isHexId(copy) ? copy : std::string();
}

void DeviceInfo::storeCopies(bool fileIsGood) {
    // A file just read as good is not rewritten. A failed write is only logged: id_ is already set
    // and serves the rest of the run.
    if (!fileIsGood) {
        std::string err = writeFileAtomically(dataDir_ / "device_id", id_ + "\n");
        if (!err.empty())
            logError("device", "cannot store the device id: " + err);
    }
    // Compared first so that an ordinary start, where the copies agree, does not save the
    // preferences.
    if (copies_ != nullptr && copies_->getString(kPreferenceKey) != id_) {
        copies_->setString(kPreferenceKey, id_);
        copies_->save();
    }
}

const std::string& DeviceInfo::deviceId() {
    // Once set, the id stays the same for the life of the object, and later calls touch no file.
    if (!id_.empty())
        return id_;
    const fs::path file = dataDir_ / "device_id";
    std::error_code ec;
    // Remembered because the file may be renamed below, while the choice of log message at the end
    // still needs to know whether there was one.
    const bool exists = fs::exists(file, ec);
    if (exists) {
        std::ifstream in(file, std::ios::binary);
        std::string stored;
        std::getline(in, stored);
        stored = trim(stored);
        if (isHexId(stored)) {
            id_ = stored;
            storeCopies(true);
            return id_;
        }
        // Kept as it is for whoever looks into it, under a name no earlier damage holds.
        fs::path damaged = file;
        damaged += ".damaged";
        // Tries device_id.damaged, then device_id.damaged.1, .2 and so on until a name is free.
        for (int n = 1; fs::exists(damaged, ec) && n < 1000; ++n) {
            damaged = file;
            damaged += ".damaged." + std::to_string(n);
        }
        // Must come before storeCopies(false), which writes a new file under the original name.
        fs::rename(file, damaged, ec);
        logError("device", "the stored device id is damaged; kept as " + damaged.string());
    }
    id_ = copyFromPreferences();
    if (!id_.empty()) {
        logWarning("device", "device id restored from its copy in the preferences");
        storeCopies(false);
        return id_;
    }
    // A supplied generator must return 32 hex digits: its result is stored unchecked, and the next
    // start would reject anything else as damaged.
    id_ = randomHex_();
    // Either trace means a player existed here before, so the loss is logged as an error and not
    // as a first start.
    if (exists || (copies_ != nullptr && copies_->has(kPreferenceKey))) {
        logError("device", "no readable copy of the device id is left: a new guest player starts");
    } else {
        logInfo("device", "first start on this device: a new device id");
    }
    storeCopies(false);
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
    // The first variable that yields a code wins. With LC_ALL=C and LANG=en_US.UTF-8, the first
    // gives nothing and the result is "en".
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
