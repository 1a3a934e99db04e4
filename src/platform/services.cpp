/*
 * Handles audio, ad, notification and gallery requests inside the process: sound, ad and
 * notification requests become records, flags and counters, while the gallery copies image files
 * below a root folder. Ad and permission results don't arrive during the request; they run in a
 * task handed to the `post` function given at construction. Those tasks capture `this`, so the
 * object has to exist until they have run.
 */
#include <algorithm>
#include <system_error>

#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/gallery.h"
#include "platform/log.h"
#include "platform/notifications.h"

namespace catcorp {

// ---------------------------------------------------------------- SilentAudioOutput

void SilentAudioOutput::playMusic(std::string_view track, float /*volume*/) {
    music_ = std::string(track);
    // The -1 fills the channel slot, since music has no effect channel.
    calls_.push_back({"music", music_, -1});
}

void SilentAudioOutput::stopMusic() {
    music_.clear();
    calls_.push_back({"stopMusic", {}, -1});
}

void SilentAudioOutput::playEffect(int channel, std::string_view clip, float /*volume*/) {
    if (!effectsEnabled_)
        return;
    calls_.push_back({"effect", std::string(clip), channel});
}

void SilentAudioOutput::stopEffect(int channel) {
    calls_.push_back({"stopEffect", {}, channel});
}

// ---------------------------------------------------------------- LocalRewardedAds

LocalRewardedAds::LocalRewardedAds(std::function<void(std::function<void()>)> post)
    : post_(std::move(post)) {}

void LocalRewardedAds::load() {
    if (loaded_ || loading_)
        return;
    loading_ = true;
    post_([this] {
        // Flags are settled before the callbacks run, so onFailedToLoad may call load() again and
        // onLoaded may call show() at once.
        loading_ = false;
        if (failLoads_) {
            if (onFailedToLoad)
                onFailedToLoad("no fill");
            return;
        }
        loaded_ = true;
        if (onLoaded)
            onLoaded();
    });
}

bool LocalRewardedAds::show() {
    if (!loaded_)
        return false;
    // One load pays for one show: a second show() returns false until another load has finished.
    loaded_ = false;
    ++shown_;
    // Fixed at the time of the call, unlike failLoads_, which is read when the posted task runs.
    bool reward = !skipReward_;
    post_([this, reward] {
        if (reward && onRewardEarned)
            onRewardEarned();
        if (onClosed)
            onClosed();
    });
    return true;
}

// ---------------------------------------------------------------- RecordedNotifications

void RecordedNotifications::registerChannel(const std::string& id, const std::string& /*name*/,
                                            const std::string& /*description*/) {
    if (std::find(channels_.begin(), channels_.end(), id) == channels_.end()) {
        channels_.push_back(id);
    }
}

void RecordedNotifications::schedule(const LocalNotification& notification) {
    // Scheduling an id again replaces its pending entry and moves it to the end.
    cancel(notification.id);
    pending_.push_back(notification);
}

void RecordedNotifications::cancel(int id) {
    std::erase_if(pending_, [id](const LocalNotification& n) { return n.id == id; });
}

// ---------------------------------------------------------------- FolderGallery

FolderGallery::FolderGallery(std::filesystem::path root,
                             std::function<void(std::function<void()>)> post)
    : root_(std::move(root)), post_(std::move(post)) {}

void FolderGallery::requestStoragePermission(std::function<void(bool)> done) {
    bool grant = grantOnRequest_;
    post_([this, grant, done = std::move(done)] {
        // Once granted, a later refused request doesn't take the permission back.
        granted_ = granted_ || grant;
        if (done)
            done(granted_);
    });
}

// Returns an empty string on success, otherwise the error text. File system errors come back
// through `ec` instead of as exceptions.
std::string FolderGallery::saveImage(const std::filesystem::path& png, const std::string& album) {
    if (!granted_)
        return "no storage permission";
    std::error_code ec;
    std::filesystem::path folder = root_ / album;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return "cannot create " + folder.string() + ": " + ec.message();
    // Just the file name is kept, so a second image of the same name in an album overwrites the
    // first.
    std::filesystem::path target = folder / png.filename();
    std::filesystem::copy_file(png, target, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec)
        return "cannot copy " + png.string() + ": " + ec.message();
    saved_.push_back(target);
    return {};
}

void FolderGallery::share(const std::filesystem::path& png, const std::string& /*text*/) {
    ++shared_;
    logInfo("gallery", "share " + png.string());
}

}  // namespace catcorp
