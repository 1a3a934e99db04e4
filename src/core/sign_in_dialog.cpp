#include "core/sign_in_dialog.h"

#include "core/ui_kit.h"
#include "platform/engine.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/input_field.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"

namespace catcorp {

void SignInDialog::build(Node& parent) {
    Node& box = makeDialog(parent, {900, 1200});
    ui::Label(box, "Title", {0.5f, 0.92f}, {800, 80}, "signin_title", 48).setBold(true);
    ui::Label(box, "Message", {0.5f, 0.82f}, {800, 120}, "signin_message", 32);
    textField(box, "NameField", 0.68f, "signin_name_hint", false);
    textField(box, "PasswordField", 0.56f, "signin_password_hint", true);
    Text& error = ui::Label(box, "Error", {0.5f, 0.45f}, {800, 110}, "", 30, true);
    error.setColor(Color::rgb8(0xC0, 0x39, 0x2B));
    error.setAutoSize(22);  // the longest reasons take three lines in some languages
    // Their presses are AccountSignInDialog's.
    ui::MakeButton(box, "SignInBtn", {0.28f, 0.3f}, {360, 130}, "Common/btn-bg02", "btn_signin",
                   {});
    ui::MakeButton(box, "RegisterBtn", {0.72f, 0.3f}, {360, 130}, "Common/btn-bg04", "btn_register",
                   {});
    ui::MakeButton(box, "CancelBtn", {0.5f, 0.12f}, {360, 130}, "Common/btn-bg01", "btn_cancel",
                   {});
}

InputField& SignInDialog::textField(Node& parent, const char* name, float y, const char* hintKey,
                                    bool password) {
    // A framed white box: the frame is the field's own picture, the inside a fill within it.
    Node& node = ui::Place(parent, name, {0.5f, y}, {760, 110});
    node.add<Image>().setColor(Color::rgb8(0xD9, 0xC3, 0xAE));
    Node& inside = ui::Fill(node, "Inside");
    inside.setSize({-8, -8});
    inside.add<Image>().setColor(Color::rgb8(0xFF, 0xFF, 0xFF));
    InputField& field = node.add<InputField>();
    auto line = [&](const char* lineName, Color color) -> Text& {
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
    field.setTextMeasurer(&ctx_.engine.textMeasurer());
    field.setMaxLength(64);
    field.setPassword(password);
    return field;
}

}  // namespace catcorp
