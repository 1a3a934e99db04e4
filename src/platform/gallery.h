#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace catcorp {

// The photo gallery, the share sheet and the system pages around them.
class Gallery {
  public:
    virtual ~Gallery() = default;

    virtual bool hasStoragePermission() const = 0;
    // `done(granted)` runs on the main loop.
    virtual void requestStoragePermission(std::function<void(bool granted)> done) = 0;
    // Copies a PNG into the gallery album. Returns an empty string on success, else the reason.
    virtual std::string saveImage(const std::filesystem::path& png, const std::string& album) = 0;
    virtual void share(const std::filesystem::path& png, const std::string& text) = 0;
    virtual void openAppSettings() = 0;
    virtual void openUrl(const std::string& url) = 0;
};

// A gallery that is a folder: <data dir>/Gallery/<album>/<name>.png. Sharing and the system
// pages are recorded (desktop has none to open).
class FolderGallery final : public Gallery {
  public:
    FolderGallery(std::filesystem::path root, std::function<void(std::function<void()>)> post);

    bool hasStoragePermission() const override { return granted_; }
    void requestStoragePermission(std::function<void(bool granted)> done) override;
    std::string saveImage(const std::filesystem::path& png, const std::string& album) override;
    void share(const std::filesystem::path& png, const std::string& text) override;
    void openAppSettings() override { ++settingsOpened_; }
    void openUrl(const std::string& url) override { urls_.push_back(url); }

    void setGrantPermission(bool grant) { grantOnRequest_ = grant; }
    const std::vector<std::filesystem::path>& saved() const { return saved_; }
    const std::vector<std::string>& urlsOpened() const { return urls_; }
    int sharedCount() const { return shared_; }
    int settingsOpened() const { return settingsOpened_; }

  private:
    std::filesystem::path root_;
    std::function<void(std::function<void()>)> post_;
    bool granted_ = false;
    bool grantOnRequest_ = true;
    std::vector<std::filesystem::path> saved_;
    std::vector<std::string> urls_;
    int shared_ = 0;
    int settingsOpened_ = 0;
};

}  // namespace catcorp
