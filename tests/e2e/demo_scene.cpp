/*
 * Assembles one screen of nodes under the canvas root and returns pointers to the nodes a test
 * wants to look at. Small helpers make the texts and buttons; the dialog is built last and starts
 * inactive. From then on the screen is driven by callbacks: a tap raises a counter shared with the
 * returned struct, and the open button, close button and back key show or hide the dialog through
 * pop animations. Those callbacks refer to the engine's own nodes and services, so they are valid
 * only while these exist.
 */
#include "demo_scene.h"

#include <functional>
#include <string>

#include "platform/dialog_animation.h"
#include "platform/engine.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/list_view.h"
#include "platform/scene/text.h"

namespace catcorp {
namespace {

Color rgb(const int (&c)[3]) {
    return Color::rgb8(c[0], c[1], c[2]);
}

Node& addText(Node& parent, const std::string& name, const std::string& literal, Vec2 at, Vec2 size,
              float fontSize) {
    Node& node = parent.createChild(name);
    node.setPosition(at);
    node.setSize(size);
    Text& text = node.add<Text>(literal, fontSize);
    text.setColor(rgb(kDemoInk));
    return node;
}

Node& addButton(Node& parent, const std::string& name, const std::string& label, Vec2 at, Vec2 size,
                std::function<void()> onClick) {
    Node& node = parent.createChild(name);
    node.setPosition(at);
    node.setSize(size);
    node.add<Image>("Common/btn-bg01");
    Button& button = node.add<Button>();
    // An empty function leaves the button without a handler, for a caller that sets one later.
    if (onClick) {
        button.onClick(std::move(onClick));
    }
    Node& text = node.createChild("Label");
    text.stretchToParent();
    text.add<Text>(label, 48.0f).setColor(rgb(kDemoInk));
    return node;
}

}  // namespace

EngineDemo buildEngineDemo(Engine& engine) {
    EngineDemo demo;
    // Shared, so the counter lives as long as either the returned struct or the button's callback
    // holds it.
    demo.taps = std::make_shared<int>(0);
    Node& canvas = engine.scene().canvasRoot();

    Node& background = canvas.createChild("Background");
    background.stretchToParent();
    background.add<Image>().setColor(rgb(kDemoBackground));

    // Canvas positions are from the centre, y up; the canvas is 1080 x 1920.
    demo.title = &addText(canvas, "Title", "CatCorp 엔진 데모", {0, 820}, {1000, 120}, 64);
    demo.title->get<Text>()->setBold(true);
    addText(canvas, "Korean", "안녕하세요", {0, 680}, {800, 90}, 56);
    addText(canvas, "Japanese", "こんにちは", {0, 580}, {800, 90}, 56);
    addText(canvas, "Chinese", "你好", {0, 480}, {800, 90}, 56);

    demo.swatch = &canvas.createChild("Swatch");
    demo.swatch->setPosition(Vec2{0, 280});
    demo.swatch->setSize({240, 240});
    demo.swatch->add<Image>("e2e/swatch").setRaycastTarget(false);

    demo.tapCount = &addText(canvas, "TapCount", "탭 0회", {0, -100}, {600, 80}, 44);
    auto taps = demo.taps;
    Text* countText = demo.tapCount->get<Text>();
    // The callback captures a copy of the shared pointer, not the local `demo`, which is gone
    // after the return. The count rises before the text is made, so the first tap shows 1.
    demo.tapButton = &addButton(
        canvas, "TapButton", "탭하기", {0, 40}, {420, 140},
        [taps, countText] { countText->setLiteral("탭 " + std::to_string(++*taps) + "회"); });

    // No handler yet: it needs the dialog and panel, which are created further down.
    Node* openButton =
        &addButton(canvas, "OpenDialog", "대화 상자 열기", {0, -260}, {560, 140}, {});

    // The list: 900 x 520 units at the bottom, rows of 96 units 4 apart.
    Node& list = canvas.createChild("List");
    // With anchor and pivot both at the bottom centre, y = 60 is the gap under the list, which
    // therefore spans 60 to 580 units above the canvas's foot.
    list.setAnchor({0.5f, 0.0f});
    list.setPivot({0.5f, 0.0f});
    list.setPosition(Vec2{0, 60});
    list.setSize({900, 520});
    list.add<Image>().setColor(Color::rgb8(246, 226, 206));
    auto& rows = list.add<ListView>();
    rows.setRowBuilder([](Node& row) {
        row.setSize({-20, row.layout().sizeDelta.y});
        row.add<Image>();
        Node& label = row.createChild("Label");
        label.stretchToParent();
        label.add<Text>("", 40).setColor(rgb(kDemoInk));
    });
    // The builder makes the parts and the binder sets what depends on the index, both colour and
    // text, so a row bound again keeps nothing of its former item. Index 0 shows as number 1.
    rows.setRowBinder([](Node& row, std::size_t index) {
        const std::size_t number = index + 1;
        row.get<Image>()->setColor(number % 2 == 0 ? Color::rgb8(255, 250, 240)
                                                   : Color::rgb8(252, 238, 222));
        row.find("Label")->get<Text>()->setLiteral("항목 " + std::to_string(number));
    });
    rows.setRowHeight(96, 4);
    // Thirty rows at a pitch of 100 units need about 3000, far more than the 520 shown, so there
    // is plenty to scroll.
    rows.setCount(30);
    demo.list = &list;

    // The dialog: a dim layer over everything that swallows taps, and the panel that pops. It
    // comes last among the canvas's children, so it draws over everything else.
    Node& dialog = canvas.createChild("Dialog");
    dialog.stretchToParent();
    dialog.add<Image>().setColor(Color{0, 0, 0, 0.5f});
    Node& panel = dialog.createChild("Panel");
    panel.setSize({860, 600});
    panel.add<Image>().setColor(rgb(kDemoPanel));
    demo.message = &addText(panel, "Message", "고양이 주식회사에 오신 것을 환영합니다", {0, 100},
                            {760, 240}, 48);
    dialog.setActive(false);
    demo.dialog = &dialog;
    demo.panel = &panel;

    Tweener& tweens = engine.tweens();
    auto close = [&tweens, &dialog, &panel] {
        // The back key calls this whether or not the dialog is open; without the check it would
        // start a closing animation on a hidden panel.
        if (dialog.active()) {
            popClose(tweens, panel, [&dialog] { dialog.setActive(false); });
        }
    };
    addButton(panel, "Close", "닫기", {0, -170}, {360, 130}, close);
    openButton->get<Button>()->onClick([&tweens, &dialog, &panel] {
        // Moves the dialog to the end again at each opening, so it also covers siblings added
        // after the demo was built.
        dialog.setAsLastSibling();
        dialog.setActive(true);
        popOpen(tweens, panel);
    });

    // The back key closes the dialog, as on a phone.
    Input& input = engine.input();
    engine.loop().onUpdate([&input, close](double) {
        if (input.backPressedThisFrame()) {
            close();
        }
    });
    return demo;
}

}  // namespace catcorp
