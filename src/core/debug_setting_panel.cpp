/*
 * Builds the developer dialog and the button that opens it, in developer builds only. The dialog's
 * buttons call the DebugSetting the panel owns, which works on the game and login objects of the
 * context. The callbacks hold the panel's this pointer, so the panel must still exist whenever one
 * of them runs.
 */
#ifdef CATCORP_DEVELOPER
#include "core/debug_setting_panel.h"

#include <functional>
#include <string>

#include "core/ui_kit.h"
#include "platform/scene/button.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"

namespace catcorp {

DebugSettingPanel::DebugSettingPanel(PanelContext& context)
    : Panel(context, kName), debug_(context.gm, context.login) {}

void DebugSettingPanel::build(Node& parent) {
    Node& box = makeDialog(parent, {900, 900});
    ui::Label(box, "Title", {0.5f, 0.9f}, {800, 80}, "DebugSetting", 44, true).setBold(true);
    auto button = [&](const std::string& name, Vec2 at, const std::string& label,
                      std::function<void()> f) {
        Button& b = ui::MakeButton(box, name, at, {360, 120}, "Common/btn-bg01", "", std::move(f));
        Node& l = ui::Fill(b.node(), "Label");
        l.add<Text>(label, 40.0f).setColor(ui::kInk);
    };
    // The buttons form two columns mirrored about 0.5, in rows 0.18 apart; a new one should keep
    // to that grid.
    button("Shift1h", {0.27f, 0.72f}, "1h", [this] { debug_.OneHour(); });
    button("Shift8h", {0.73f, 0.72f}, "8h", [this] { debug_.EightHours(); });
    button("Shift24h", {0.27f, 0.54f}, "24h", [this] { debug_.TwentyFourHours(); });
    button("Complete", {0.73f, 0.54f}, "complete", [this] { debug_.Complete(); });
    button("Reset", {0.27f, 0.36f}, "reset", [this] { debug_.Reset(); });
    // This build has no text entry on the panel: closing applies no fields.
    button("Close", {0.73f, 0.36f}, "close", [this] {
        debug_.Close({});
        ctx_.dialogs.close(kName);
    });
    Button& opener = ui::MakeButton(parent, "DebugOpen", {0.03f, 0.9f}, {90, 90}, "Common/clear",
                                    "", [this] { ctx_.dialogs.show(kName); });
    // Moves the opener to the start of the parent's child list, ahead of the dialog built above.
    opener.node().setSiblingIndex(0);
}

}  // namespace catcorp
#endif
