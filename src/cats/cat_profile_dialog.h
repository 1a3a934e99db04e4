#pragma once

// The cat profile: the cat's face, name, level and pay (now and at the next level), its level
// gauge against the level's condition, and the level-up button with its price (or its grey
// twin while the gauge is short). Opened by CatProfileOpen (cats/cat_level.h).

#include "cats/cat_level.h"
#include "shell/panel.h"

namespace catcorp {

class Image;
class Text;
class Node;

class CatProfileDialog final : public Panel {
  public:
    static constexpr std::string_view kName = kCatProfile;
    explicit CatProfileDialog(PanelContext& context) : Panel(context, kName) {}

    void build(Node& parent) override;
    // The cat on show (ClickCatNo), as the roster holds it now.
    void refresh() override;
    // The level-up dialog over it closes first; otherwise the profile.
    bool back() override;

    void Close();

  private:
    Image* face_ = nullptr;
    Image* badge_ = nullptr;
    Text* name_ = nullptr;
    Text* level_ = nullptr;
    Text* payNow_ = nullptr;
    Text* payNext_ = nullptr;
    Image* gaugeFill_ = nullptr;
    Text* gaugeText_ = nullptr;
    Node* readyMark_ = nullptr;
    Node* levelUpBtn_ = nullptr;
    Node* levelUpBtnDeactive_ = nullptr;
    Text* price_ = nullptr;
    Text* priceDeactive_ = nullptr;
    Node* notReady_ = nullptr;
};

// The level-up dialog: the cat's face, and the level it reached.
class CatLevelUpDialog final : public Panel {
  public:
    static constexpr std::string_view kName = kCatLevelUpModal;
    explicit CatLevelUpDialog(PanelContext& context) : Panel(context, kName) {}

    void build(Node& parent) override;
    void refresh() override;

  private:
    Image* face_ = nullptr;
    Text* message_ = nullptr;
};

}  // namespace catcorp
