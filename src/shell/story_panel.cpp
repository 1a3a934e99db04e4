#include "shell/story_panel.h"

#include "core/ui_kit.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"

namespace catcorp {

void StoryPanel::build(Node& parent) {
    Node& panel = makeLayer(parent);
    ui::Picture(panel, "Common/panel").setOpaque(true);
    ui::PinToMiddle(ui::Label(panel, "Text", {0.5f, 0.6f}, {880, 600}, "story_opening", 44).node(),
                    {0.5f, 0.6f});
    Button& next = ui::MakeButton(panel, "NextBtn", {0.5f, 0.2f}, {400, 140}, "Common/btn-bg02",
                                  "btn_next", [this] { ctx_.dialogs.close(kName); });
    ui::PinToSafeArea(next.node(), {0.5f, 0.2f});
}

}  // namespace catcorp
