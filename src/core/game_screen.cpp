/*
 * Builds the game's interface as one tree of nodes on the canvas and the company building as
 * another tree in the world, then shows, hides and fills parts of them on request. Build makes
 * everything once and keeps pointers to the nodes that change later, so it has to run before the
 * methods that show or fill them. Button presses go out to ServerLogin and GameManager, which hold
 * the state; this class copies their values into texts and pictures. Quitting and reloading leave
 * through callbacks that the owner sets. Destroy removes both trees again.
 */
#include "core/game_screen.h"

#include <algorithm>

#include "core/debug_setting.h"
#include "core/game_manager.h"
#include "core/server_login.h"
#include "core/ui_kit.h"
#include "platform/engine.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/input_field.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text.h"

namespace catcorp {
namespace {

// Orthographic camera sizes: the smaller the size, the less of the world is in view. Going from
// 11.24 to 3.17 makes the building look about 3.5 times larger.
constexpr float kZoomedOutSize = 11.24f;
constexpr float kZoomedInSize = 3.17f;
// The top bar's numbers stand out from the bar's picture in a thin paper-coloured ring.
constexpr float kTopBarOutline = 3.0f;

// Gives the camera's horizontal position for a place name; the places lie 30 units apart. A name
// that is not listed, the empty one included, gives 0, which is where BuildWorld puts the
// building.
float BuildingOffset(const std::string& where) {
    if (where == "jungle")
        return 29.7f;
    if (where == "sea")
        return 59.7f;
    if (where == "forest")
        return 89.7f;
    if (where == "space")
        return 119.7f;
    return 0.0f;
}

}  // namespace

// Only keeps the references, so the engine and both parent nodes must outlive this object. No node
// exists until Build, which needs the manager and the login to connect the buttons.
GameScreen::GameScreen(Engine& engine, Node& canvas, Node& world)
    : engine_(engine), canvas_(canvas), worldParent_(world) {}

// Defined here, where debug_setting.h is included, so that DebugSetting is a complete type when
// debug_ deletes it. It does not remove the nodes; that takes a call to Destroy.
GameScreen::~GameScreen() = default;

// Removes the canvas tree and the world tree, which have different parents and so must go
// separately. Clearing the two pointers makes a second call do nothing. The pointers to texts,
// pictures and panels inside the trees are not cleared, so the methods that use them must not be
// called afterwards.
void GameScreen::Destroy() {
    if (root_ != nullptr) {
        root_->destroy();
        root_ = nullptr;
    }
    if (world_ != nullptr) {
        world_->destroy();
        world_ = nullptr;
    }
}

// The two pointers are stored first because the parts built below use them, in button handlers or
// directly. Both objects must live as long as the buttons can be pressed.
void GameScreen::Build(GameManager& game, ServerLogin& login) {
    gm_ = &game;
    login_ = &login;
    // The order of the calls below is also the order of the siblings under this root: the loading
    // cover comes after the play screen and settings, and the dialogs after the cover, so that
    // they can appear over it.
    root_ = &ui::Fill(canvas_, "Game");
    BuildWorld();
    BuildPlayScreen();
    BuildSettings();
    BuildLoading();
    BuildDialogs();
#ifdef CATCORP_DEVELOPER
    // Comes last because it dereferences gm_ and login_ at once and adds its nodes to the finished
    // root.
    BuildDebugSetting();
#endif
}

// ---------------------------------------------------------------- world

void GameScreen::BuildWorld() {
    // The building hangs under the world parent, not the canvas, so that the camera's zoom and
    // position act on it while the interface stays put.
    world_ = &worldParent_.createChild("Building");
    Node& map = world_->createChild("Map");
    map.add<Sprite>("World/main/map", Vec2{16.0f, 25.0f});
    exterior_ = &world_->createChild("Exterior");
    exterior_->setPosition(Vec2{-0.1f, -4.55f});
    exterior_->add<Sprite>("World/main/exterior", Vec2{3.6f, 8.2f});
    windows_ = &world_->createChild("Windows");
    floors_ = &world_->createChild("Floors");
    // Each storey has a window (seen from outside) and a floor (seen from inside) at the same
    // spot, so that swapping the groups changes the view in place. The step of 1.11 equals the
    // height of the sprites, so they stack without gaps: the first is at y -7.5, the sixth at -7.5
    // + 5 * 1.11 = -1.95. RefreshTopBar finds the storeys by child index, so nothing else may be
    // added to these two groups ahead of them.
    for (int k = 0; k < 6; ++k) {
        Vec2 at{-0.1f, -7.5f + 1.11f * static_cast<float>(k)};
        Node& window = windows_->createChild("Window" + std::to_string(k + 1));
        window.setPosition(at);
        window.add<Sprite>("World/main/window" + std::to_string(k + 1), Vec2{3.0f, 1.11f});
        Node& floor = floors_->createChild("Floor" + std::to_string(k + 1));
        floor.setPosition(at);
        floor.add<Sprite>("World/main/floor" + std::to_string(k + 1), Vec2{3.0f, 1.11f});
    }
    // The building starts as seen from outside, which is the view that CameraCondition 0 stands
    // for in CameraZoomClick.
    floors_->setActive(false);
    Camera& camera = engine_.camera();
    // The camera belongs to the engine and is not removed with the world tree, so a rebuilt screen
    // has to put back the zoom and position that an earlier one may have changed.
    camera.setOrthographicSize(kZoomedOutSize);
    camera.setPosition(Vec3{0.0f, 0.0f, -10.0f});
}

// Switches between the whole building from outside and a close view of its floors. The current
// view is kept only in gm_->CameraCondition: 0 means zoomed out, and any other value makes the
// next press zoom out.
void GameScreen::CameraZoomClick() {
    float offset = BuildingOffset(gm_->WhereMap);
    Camera& camera = engine_.camera();
    if (gm_->CameraCondition == 0) {
        windows_->setActive(false);
        floors_->setActive(true);
        exterior_->setActive(false);
        // The button's picture changes with the view; btn-screen03 belongs to the zoomed-out state
        // and is also what BuildPlayScreen starts with.
        zoomPicture_->setResource("Common/btn-screen01");
        camera.setOrthographicSize(kZoomedInSize);
        gm_->CameraCondition = 2;
        // Aims low on the building, between the first floor at -7.5 and the second at -6.39. Only
        // x depends on the place.
        camera.setPosition(Vec3{offset, -6.85f, -10.0f});
    } else {
        floors_->setActive(false);
        windows_->setActive(true);
        exterior_->setActive(true);
        zoomPicture_->setResource("Common/btn-screen03");
        camera.setOrthographicSize(kZoomedOutSize);
        gm_->CameraCondition = 0;
        camera.setPosition(Vec3{offset, 0.0f, -10.0f});
    }
}

// ---------------------------------------------------------------- play screen

void GameScreen::BuildPlayScreen() {
    Node& bar = ui::Place(*root_, "TopBar", {0.5f, 0.962f}, {1080, 140});
    ui::Picture(bar, "Common/topbar");
    // Makes an icon with its number and returns the number's text. With the bar 1080 wide, 0.111
    // puts the middle of the text about 120 units right of the icon's middle; being 160 wide, it
    // runs from 40 to 200. The icon ends at 32, and the next one, 0.215 or 232 units on, begins at
    // 200. Changing a width or an anchor means working this out again.
    auto counter = [&](const std::string& name, const std::string& icon, float x) {
        Node& iconNode = ui::Place(bar, name + "Icon", {x, 0.5f}, {64, 64});
        ui::Picture(iconNode, icon);
        // The number starts right beside its own icon and ends before the next one, so it
        // never reads as the next counter's.
        Text& text = ui::Label(bar, name + "Text", {x + 0.111f, 0.5f}, {160, 60}, "", 36, true);
        text.setAlignment(HAlign::Left);
        text.setBold(true);
        text.setAutoSize(24);
        text.setOutline(ui::kPaper, kTopBarOutline);
        return &text;
    };
    coinText_ = counter("Coin", "Common/icon-coin", 0.05f);
    diaText_ = counter("Dia", "Common/icon-dia", 0.265f);
    canText_ = counter("Can", "Common/icon-can", 0.48f);
    levelText_ = &ui::Label(bar, "CompanyLevelText", {0.85f, 0.7f}, {280, 56}, "", 36, true);
    levelText_->setBold(true);
    levelText_->setOutline(ui::kPaper, kTopBarOutline);
    nameText_ = &ui::Label(bar, "CompanyNameText", {0.85f, 0.3f}, {280, 52}, "", 30, true);
    nameText_->setWrap(false);  // one line that shrinks: two would spill out of the bar
    nameText_->setAutoSize(20);
    // The bar alone is enough here: its icons and texts are its children and are hidden along with
    // it.
    playControls_.push_back(&bar);

    // Makes a button of the play screen and adds it to playControls_, so that ShowPlayScreen
    // covers it. A button made directly with ui::MakeButton would stay visible when the others are
    // hidden.
    auto control = [&](const std::string& name, Vec2 anchor, Vec2 size, const std::string& picture,
                       const std::string& label, std::function<void()> onClick) {
        Button& b = ui::MakeButton(*root_, name, anchor, size, picture, label, std::move(onClick));
        // The label may be missing, as the zoom button passes no text, so both the node and its
        // Text are checked.
        Node* labelNode = b.node().findDescendant("Label");
        if (Text* t = labelNode != nullptr ? labelNode->get<Text>() : nullptr) {
            // One line that shrinks to fit: a long word ("Mini-game", "ミニゲーム") must not
            // break in two, and the label keeps clear of the round button's curved sides.
            t->setWrap(false);
            t->setAutoSize(24);
            if (picture == "Common/btn-round01") {
                // The size is relative to the button: -40 leaves 20 units free on each side, so a
                // button 180 wide has a label of 140.
                labelNode->setSize({-40, 0});
            }
        }
        playControls_.push_back(&b.node());
        return &b;
    };
    // The collect, shop and mini-game screens come with their own features; until then their
    // buttons are shown but do nothing.
    control("CollectBtn", {0.5f, 0.075f}, {400, 140}, "Common/btn-bg01", "btn_collect", [] {});
    // Opening the settings also sets isModal, and the panel's close button clears it; the two must
    // stay paired.
    control("MenuBtn", {0.11f, 0.075f}, {180, 140}, "Common/btn-round01", "btn_menu", [this] {
        settingsPanel_->setActive(true);
        gm_->isModal = true;
    });
    control("ShopBtn", {0.89f, 0.075f}, {180, 140}, "Common/btn-round01", "btn_shop", [] {});
    control("MiniGameBtn", {0.11f, 0.165f}, {180, 140}, "Common/btn-round01", "btn_minigame",
            [] {});
    Button* zoom = control("ZoomBtn", {0.89f, 0.165f}, {140, 140}, "Common/btn-screen03", "",
                           [this] { CameraZoomClick(); });
    // Kept so that CameraZoomClick can change the picture.
    zoomPicture_ = zoom->node().get<Image>();
    // Has to follow the last control, since it hides only what is already in playControls_.
    ShowPlayScreen(false);
}

void GameScreen::ShowPlayScreen(bool show) {
    for (Node* node : playControls_) {
        node->setActive(show);
    }
}

// Copies the manager's current values into the bar and the building. Nothing here watches for
// changes, so it must be called again after one. Before Build it returns without doing anything.
void GameScreen::RefreshTopBar() {
    if (gm_ == nullptr || coinText_ == nullptr) {
        return;
    }
    coinText_->setLiteral(gm_->NumberFormat(gm_->CoinAmount));
    diaText_->setLiteral(gm_->NumberFormat(gm_->DiaAmount));
    canText_->setLiteral(gm_->NumberFormat(gm_->CanAmount));
    levelText_->setKey("company_level", {std::to_string(gm_->CompanyLevel)});
    if (gm_->CompanyName.empty()) {
        nameText_->setKey("company_unnamed");
    } else {
        nameText_->setLiteral(gm_->CompanyName);
    }
    // One storey per company level, kept within the six that exist: level 0 still shows one, level
    // 3 shows three, and level 9 shows six.
    int floors = std::clamp(gm_->CompanyLevel, 1, 6);
    for (int k = 0; k < 6; ++k) {
        // Both groups are updated, the hidden one too, so that a later zoom shows the right number
        // of storeys straight away.
        windows_->child(static_cast<std::size_t>(k))->setActive(k < floors);
        floors_->child(static_cast<std::size_t>(k))->setActive(k < floors);
    }
}

// ---------------------------------------------------------------- settings and account link

void GameScreen::BuildSettings() {
    Node& box = ui::Dialog(*root_, "SettingsPanel", {900, 900});
    // ui::Dialog returns the inner box that holds the contents; its parent is the whole panel, and
    // that is what gets switched on and off. The other dialogs below follow the same pattern.
    settingsPanel_ = box.parent();
    ui::Label(box, "Title", {0.5f, 0.88f}, {800, 90}, "settings_title", 48).setBold(true);
    settingsId_ = &ui::Label(box, "IdText", {0.5f, 0.68f}, {800, 80}, "ID : ", 32, true);
    ui::MakeButton(box, "AccountLinkBtn", {0.5f, 0.45f}, {560, 140}, "Common/btn-bg02",
                   "btn_account_link", [this] { login_->GoogleMergeModalShow(); });
    ui::MakeButton(box, "CloseBtn", {0.5f, 0.15f}, {400, 140}, "Common/btn-bg01", "btn_close",
                   [this] {
                       settingsPanel_->setActive(false);
                       gm_->isModal = false;
                   });

    Node& merge = ui::Dialog(*root_, "MergeDialog", {880, 640});
    mergeDialog_ = merge.parent();
    ui::Label(merge, "Message", {0.5f, 0.65f}, {780, 260}, "account_link_message", 36);
    ui::MakeButton(merge, "ConfirmBtn", {0.28f, 0.18f}, {340, 130}, "Common/btn-bg02",
                   "btn_confirm", [this] { login_->GoogleLoginMerge(); });
    ui::MakeButton(merge, "CloseBtn", {0.72f, 0.18f}, {340, 130}, "Common/btn-bg01", "btn_close",
                   [this] { login_->GoogleMergeModalClose(); });
}

// Does nothing before the settings are built. The text replaces the whole line, so the caller
// includes any "ID : " prefix.
void GameScreen::SetSettingsId(const std::string& text) {
    if (settingsId_ != nullptr) {
        settingsId_->setLiteral(text);
    }
}

// The merge dialog takes the place of the settings panel. Hiding it does not bring the settings
// back, and isModal is not touched here.
void GameScreen::ShowMergeDialog(bool show) {
    if (show) {
        settingsPanel_->setActive(false);
    }
    mergeDialog_->setActive(show);
}

// ---------------------------------------------------------------- loading

void GameScreen::BuildLoading() {
    loadingPanel_ = &ui::Fill(*root_, "LoadingPanel");
    ui::Picture(*loadingPanel_, "Common/loading-cover");
    ui::Picture(ui::Place(*loadingPanel_, "Cat", {0.5f, 0.56f}, {420, 420}), "Common/loading-cat");
    Node& gauge = ui::Place(*loadingPanel_, "Gauge", {0.5f, 0.32f}, {720, 52});
    ui::Picture(gauge, "Common/gauge-bg");
    loadingFill_ = &ui::Fill(gauge, "Fill");
    // Starts half full because the boot gauge in GameSceneHost::BootFrame ends at 0.5: the player
    // sees one bar carry on, not a second one starting from nothing.
    ui::Picture(*loadingFill_, "Common/gauge-fill").setFillAmount(0.5f);
    loadingText_ =
        &ui::Label(*loadingPanel_, "LoadingText", {0.5f, 0.27f}, {400, 60}, "50%", 36, true);
    loadingText_->setBold(true);
    loadingVersion_ = &ui::Label(*loadingPanel_, "Version", {0.5f, 0.05f}, {600, 50}, "", 28, true);
}

// Adds the "v" itself, so it takes the bare number: "1.1.3" is shown as "v1.1.3".
void GameScreen::ShowVersion(const std::string& version) {
    loadingVersion_->setLiteral("v" + version);
}

void GameScreen::ShowLoadingPanel(bool show) {
    loadingPanel_->setActive(show);
}

// Takes a percentage from 0 to 100 and turns it into the fill amount, 75 becoming 0.75. The value
// is not clamped, and the text is set as given, so the caller keeps the two in agreement.
void GameScreen::SetLoadingGauge(float percent, const std::string& text) {
    loadingFill_->get<Image>()->setFillAmount(percent / 100.0f);
    loadingText_->setLiteral(text);
}

// ---------------------------------------------------------------- dialogs

InputField& GameScreen::TextField(Node& parent, const std::string& name, float y,
                                  const std::string& hintKey, bool password) {
    // A framed white box: the frame is the field's own picture, the inside a fill within it.
    Node& node = ui::Place(parent, name, {0.5f, y}, {760, 110});
    node.add<Image>().setColor(Color::rgb8(0xD9, 0xC3, 0xAE));
    Node& inside = ui::Fill(node, "Inside");
    // Eight units smaller than the frame in both directions, which leaves a border of 4 on every
    // side.
    inside.setSize({-8, -8});
    inside.add<Image>().setColor(Color::rgb8(0xFF, 0xFF, 0xFF));
    InputField& field = node.add<InputField>();
    // Makes one text line filling the box. The typed text and the hint both come from here, so
    // they share margin, size and alignment, and the hint sits exactly where the typing will
    // appear.
    auto line = [&](const std::string& lineName, Color color) -> Text& {
        Node& n = ui::Fill(node, lineName);
        n.setSize({-48, 0});  // a margin inside the box
        Text& t = n.add<Text>(std::string(), 40.0f);
        t.setAlignment(HAlign::Left);
        t.setWrap(false);
        t.setColor(color);
        return t;
    };
    // The content first: a check of the field reads what was typed, not the hint.
    field.setTextComponent(&line("Text", ui::kInk));
    Text& hint = line("Placeholder", Color::rgb8(0xA8, 0x98, 0x94));
    hint.setKey(hintKey);
    field.setPlaceholder(&hint);
    field.setTextMeasurer(&engine_.textMeasurer());
    // The limit holds for each field made here, the name as well as the password.
    field.setMaxLength(64);
    field.setPassword(password);
    return field;
}

// The message is filled in only when the dialog opens. An empty company name is replaced by the
// localised "unnamed" wording, looked up at that moment because it goes in as a parameter of
// another text.
void GameScreen::ShowAccountChoice(bool show, const std::string& companyName) {
    if (show) {
        accountChoiceText_->setKey(
            "account_choice_message",
            {companyName.empty() ? Localize("company_unnamed") : companyName});
    }
    accountChoiceDialog_->setActive(show);
}

// Asks the owner to rebuild the game with the given player's session taken over. Without a handler
// for that it falls back to a plain reload, and the player id is dropped.
void GameScreen::ReloadSceneSignedIn(const std::string& playerId) {
    if (onReloadSignedIn) {
        onReloadSignedIn(playerId);
    } else {
        ReloadScene();
    }
}

void GameScreen::BuildDialogs() {
    // Terms consent.
    Node& terms = ui::Dialog(*root_, "TermsDialog", {940, 1060});
    termsDialog_ = terms.parent();
    ui::Label(terms, "Title", {0.5f, 0.9f}, {820, 90}, "terms_title", 48).setBold(true);
    ui::Label(terms, "Body", {0.5f, 0.7f}, {820, 280}, "terms_body", 32);
    // Makes a check box with its caption and returns the box's picture. A press does not change
    // the mark here: it goes to the login, and the mark follows when SetTermsMarks is called.
    auto row = [&](const std::string& name, float y, const std::string& key,
                   std::function<void()> onClick) {
        Button& box = ui::MakeButton(terms, name + "Check", {0.13f, y}, {96, 96},
                                     "Common/checkbox-none", "", std::move(onClick));
        // Read from the box onwards, as a check box's caption is.
        ui::Label(terms, name + "Label", {0.57f, y}, {680, 100}, key, 34)
            .setAlignment(HAlign::Left);
        return box.node().get<Image>();
    };
    privacyMark_ = row("Privacy", 0.46f, "terms_privacy", [this] { login_->PrivacyAgree(); });
    termsMark_ = row("Terms", 0.31f, "terms_use", [this] { login_->TermsAgree(); });
    ui::MakeButton(terms, "ConfirmBtn", {0.5f, 0.125f}, {420, 140}, "Common/btn-bg02",
                   "terms_confirm", [this] { login_->TermsModalClose(); });

    // Loading failure: restart or exit.
    Node& failure = ui::Dialog(*root_, "LoadingFailPanel", {880, 640});
    failurePanel_ = failure.parent();
    failureMessage_ =
        &ui::Label(failure, "Message", {0.5f, 0.64f}, {780, 280}, "loading_failed", 36);
    ui::MakeButton(failure, "RestartBtn", {0.28f, 0.17f}, {340, 130}, "Common/btn-bg02",
                   "btn_restart", [this] { login_->RestartBtnClick(); });
    ui::MakeButton(failure, "ExitBtn", {0.72f, 0.17f}, {340, 130}, "Common/btn-bg01", "btn_exit",
                   [this] { login_->ApplicationExit(); });

    // Update and maintenance: the road ends here for this run.
    Node& update = ui::Dialog(*root_, "UpdateDialog", {880, 600});
    updateDialog_ = update.parent();
    ui::Label(update, "Title", {0.5f, 0.85f}, {780, 80}, "update_title", 48).setBold(true);
    updateText_ = &ui::Label(update, "Message", {0.5f, 0.55f}, {780, 220}, "update_message", 36);
    ui::MakeButton(update, "ExitBtn", {0.5f, 0.17f}, {380, 130}, "Common/btn-bg01", "btn_exit",
                   [this] { login_->ApplicationExit(); });

    Node& maintenance = ui::Dialog(*root_, "MaintenanceDialog", {880, 600});
    maintenanceDialog_ = maintenance.parent();
    ui::Label(maintenance, "Title", {0.5f, 0.85f}, {780, 80}, "maintenance_title", 48)
        .setBold(true);
    maintenanceText_ =
        &ui::Label(maintenance, "Message", {0.5f, 0.55f}, {780, 220}, "maintenance_message", 36);
    ui::MakeButton(maintenance, "ExitBtn", {0.5f, 0.17f}, {380, 130}, "Common/btn-bg01", "btn_exit",
                   [this] { login_->ApplicationExit(); });

    // The opening story of a new company.
    storyPanel_ = &ui::Fill(*root_, "StoryPanel");
    ui::Picture(*storyPanel_, "Common/panel");
    ui::Label(*storyPanel_, "Text", {0.5f, 0.6f}, {880, 600}, "story_opening", 44);
    ui::MakeButton(*storyPanel_, "NextBtn", {0.5f, 0.2f}, {400, 140}, "Common/btn-bg02", "btn_next",
                   [this] { storyPanel_->setActive(false); });
    // Hidden as soon as it is built, so that the story appears only through ShowStory.
    storyPanel_->setActive(false);

    // Account sign-in (the stand-in for the platform's sign-in sheet).
    Node& signIn = ui::Dialog(*root_, "SignInDialog", {900, 1200});
    signInDialog_ = signIn.parent();
    ui::Label(signIn, "Title", {0.5f, 0.92f}, {800, 80}, "signin_title", 48).setBold(true);
    ui::Label(signIn, "Message", {0.5f, 0.82f}, {800, 120}, "signin_message", 32);
    TextField(signIn, "NameField", 0.68f, "signin_name_hint", false);
    TextField(signIn, "PasswordField", 0.56f, "signin_password_hint", true);
    Text& signInError = ui::Label(signIn, "Error", {0.5f, 0.45f}, {800, 110}, "", 30, true);
    signInError.setColor(Color::rgb8(0xC0, 0x39, 0x2B));
    signInError.setAutoSize(22);  // the longest reasons take three lines in some languages
    // The three buttons get empty handlers here. GameSceneHost hands the dialog to its
    // AccountSignInDialog after each build, because that object lives on when a run is replaced.
    ui::MakeButton(signIn, "SignInBtn", {0.28f, 0.3f}, {360, 130}, "Common/btn-bg02", "btn_signin",
                   {});
    ui::MakeButton(signIn, "RegisterBtn", {0.72f, 0.3f}, {360, 130}, "Common/btn-bg04",
                   "btn_register", {});
    ui::MakeButton(signIn, "CancelBtn", {0.5f, 0.12f}, {360, 130}, "Common/btn-bg01", "btn_cancel",
                   {});

    // The linked account already holds a company: carry on with it, or replace it.
    Node& choice = ui::Dialog(*root_, "AccountChoiceDialog", {880, 720});
    accountChoiceDialog_ = choice.parent();
    accountChoiceText_ =
        &ui::Label(choice, "Message", {0.5f, 0.68f}, {780, 300}, "account_choice_message", 34);
    ui::MakeButton(choice, "LoadBtn", {0.5f, 0.36f}, {640, 130}, "Common/btn-bg02",
                   "account_choice_load", [this] { login_->MergeLoadAccount(); });
    ui::MakeButton(choice, "OverwriteBtn", {0.5f, 0.14f}, {640, 130}, "Common/btn-bg01",
                   "account_choice_overwrite", [this] { login_->MergeOverwriteAccount(); });

    // Error dialog, above everything.
    Node& error = ui::Dialog(*root_, "ErrorModal", {820, 520});
    // Created after the other dialogs of this method so that it comes later among the siblings and
    // can cover them.
    errorModal_ = error.parent();
    errorText_ = &ui::Label(error, "Message", {0.5f, 0.6f}, {720, 240}, "", 36, true);
    ui::MakeButton(error, "OkBtn", {0.5f, 0.18f}, {380, 130}, "Common/btn-bg02", "btn_ok", [this] {
        errorModal_->setActive(false);
        gm_->isModal = false;
    });
}

void GameScreen::ShowTermsDialog(bool show) {
    termsDialog_->setActive(show);
}

// Sets both marks on each call, so the caller must pass the state of both boxes even when only one
// has changed.
void GameScreen::SetTermsMarks(bool privacy, bool terms) {
    privacyMark_->setResource(privacy ? "Common/checkbox" : "Common/checkbox-none");
    termsMark_->setResource(terms ? "Common/checkbox" : "Common/checkbox-none");
}

// An empty key selects the general "loading_failed" message, which also replaces a more specific
// one left from an earlier failure. When hiding, the text is left alone.
void GameScreen::ShowLoadingFailure(bool show, const std::string& messageKey) {
    if (show) {
        failureMessage_->setKey(messageKey.empty() ? "loading_failed" : messageKey);
    }
    failurePanel_->setActive(show);
}

// The order of the parameters matters to the localised text: the required version first, then the
// installed one. There is no way back from this dialog here; its only button exits.
void GameScreen::ShowUpdateDialog(const std::string& required, const std::string& installed) {
    updateText_->setKey("update_message", {required, installed});
    updateDialog_->setActive(true);
}

// An empty end time selects a separate message that names no end, so the player does not see a
// sentence with a hole in it.
void GameScreen::ShowMaintenanceDialog(const std::string& endText) {
    if (endText.empty()) {
        maintenanceText_->setKey("maintenance_message_open");
    } else {
        maintenanceText_->setKey("maintenance_message", {endText});
    }
    maintenanceDialog_->setActive(true);
}

// The text is shown as it is, not looked up as a key, so the caller passes wording that is already
// localised.
void GameScreen::ShowErrorModal(const std::string& text) {
    errorText_->setLiteral(text);
    errorModal_->setActive(true);
}

void GameScreen::ShowStory() {
    storyPanel_->setActive(true);
}

void GameScreen::LoadTutorial(int /*number*/) {
    // The tutorial screens come with their own feature; the saved step is kept in
    // CurrentTutorialNo until then.
}

// Returns the wording in the language set at this moment; a string obtained here does not change
// when the language does.
std::string GameScreen::Localize(const std::string& key) {
    return engine_.localization().text(key);
}

// A language forced by the host's options wins over the saved choice. Numbers outside 0 to 3 are
// ignored and leave the language as it is, which also keeps the array index below in range.
void GameScreen::ApplyLanguage(int languageNumber) {
    if (languageForced || languageNumber < 0 || languageNumber > 3) {
        return;
    }
    engine_.localization().setLanguage(kAllLanguages[languageNumber]);
}

// Passes the request to the owner, which decides whether the game may end yet. Without a handler
// nothing happens.
void GameScreen::QuitApplication() {
    if (onQuit) {
        onQuit();
    }
}

// Only asks for the rebuild. GameSceneHost carries it out on the next frame, so the button handler
// that led here can finish before its nodes are destroyed.
void GameScreen::ReloadScene() {
    if (onReload) {
        onReload();
    }
}

// ---------------------------------------------------------------- developer panel

#ifdef CATCORP_DEVELOPER
void GameScreen::BuildDebugSetting() {
    debug_ = std::make_unique<DebugSetting>(*gm_, *login_);
    Node& box = ui::Dialog(*root_, "DebugSetting", {900, 900});
    debugPanel_ = box.parent();
    ui::Label(box, "Title", {0.5f, 0.9f}, {800, 80}, "DebugSetting", 44, true).setBold(true);
    // Makes a button with a fixed caption. The label argument of ui::MakeButton is a localisation
    // key, so it is left empty and a plain text is added by hand.
    auto button = [&](const std::string& name, Vec2 at, const std::string& label,
                      std::function<void()> f) {
        Button& b = ui::MakeButton(box, name, at, {360, 120}, "Common/btn-bg01", "", std::move(f));
        Node& l = ui::Fill(b.node(), "Label");
        l.add<Text>(label, 40.0f).setColor(ui::kInk);
    };
    // The handlers below capture this reference, so the object in debug_ must not be replaced or
    // released while the panel's buttons exist.
    DebugSetting& debug = *debug_;
    button("Shift1h", {0.27f, 0.72f}, "1h", [&debug] { debug.OneHour(); });
    button("Shift8h", {0.73f, 0.72f}, "8h", [&debug] { debug.EightHours(); });
    button("Shift24h", {0.27f, 0.54f}, "24h", [&debug] { debug.TwentyFourHours(); });
    button("Complete", {0.73f, 0.54f}, "complete", [&debug] { debug.Complete(); });
    button("Reset", {0.27f, 0.36f}, "reset", [&debug] { debug.Reset(); });
    // This build has no text entry on the panel: closing applies no fields.
    button("Close", {0.73f, 0.36f}, "close", [this] {
        debug_->Close({});
        debugPanel_->setActive(false);
    });
    Button& opener = ui::MakeButton(*root_, "DebugOpen", {0.03f, 0.9f}, {90, 90}, "Common/clear",
                                    "", [this] { debugPanel_->setActive(true); });
    // Moves the opener to the front of the sibling list, behind the rest of the interface, so that
    // it does not lie over a panel or take its presses.
    opener.node().setSiblingIndex(0);
}
#else
// Keeps the method defined in builds without the developer panel, where Build does not call it.
void GameScreen::BuildDebugSetting() {}
#endif

}  // namespace catcorp
