// Frame CPU times while a dialog pops open (scale 0 -> 1.1 in 0.3 s -> 1.0 in 0.4 s, 42 frames at
// 60 a second) over the benchmark screen, at 720x1280 in the software renderer: the first
// opening (nothing of the dialog made yet) and a later one, with pictures made at once (as in
// headless runs) and in the background (as in the window).
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_scene.h"
#include "platform/engine.h"
#include "platform/scene/image.h"
#include "platform/scene/text.h"
#include "platform/sdl/sdl_display.h"

namespace {

using namespace catcorp;

// CPU time of this thread, milliseconds (the machine may be busy with other work).
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

Node& buildDialog(Engine& engine) {
    Node& dialog = engine.scene().canvasRoot().createChild("Dialog");
    dialog.setSize({920, 1100});
    dialog.add<Image>("Common/dialog");
    Node& title = dialog.createChild("Title");
    title.setAnchor({0.5f, 0.9f});
    title.setSize({720, 150});
    title.add<Image>("Common/dialog-title");
    Text& t = title.add<Text>("약관 동의", 60.0f);
    t.setBold(true);
    Node& body = dialog.createChild("Body");
    body.setAnchor({0.5f, 0.55f});
    body.setSize({800, 400});
    body.add<Text>(
        "캣코프를 시작하기 전에 아래 약관을 읽고 동의해 주세요. 고양이 직원들이 기다리고 있어요.",
        40.0f);
    for (int i = 0; i < 2; ++i) {
        Node& b = dialog.createChild("Button" + std::to_string(i));
        b.setAnchor({i == 0 ? 0.27f : 0.73f, 0.12f});
        b.setSize({400, 140});
        b.add<Image>(i == 0 ? "Common/btn-bg01" : "Common/btn-bg02");
        Node& label = b.createChild("Label");
        label.stretchToParent();
        label.add<Text>(i == 0 ? "확인" : "취소", 44.0f).setBold(true);
    }
    return dialog;
}

float popScale(int frame) {
    const float t = static_cast<float>(frame) / 60.0f;
    if (t < 0.3f) {
        return 1.1f * t / 0.3f;
    }
    return t < 0.7f ? 1.1f - 0.1f * (t - 0.3f) / 0.4f : 1.0f;
}

struct Times {
    double mean = 0, worst = 0;
};

Times pop(Engine& engine, sdl::SdlDisplay& display, Node& dialog) {
    std::vector<double> ms;
    for (int f = 0; f <= 42; ++f) {
        dialog.setScale(std::max(0.001f, popScale(f)));
        const double t0 = cpuMs();
        display.scene().sprites().collect();
        engine.frame(1.0 / 60.0);
        ms.push_back(cpuMs() - t0);
    }
    Times t;
    for (double m : ms) {
        t.mean += m / static_cast<double>(ms.size());
        t.worst = std::max(t.worst, m);
    }
    return t;
}

void run(bool background) {
    EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "catcorp-pop-bench";
    config.clock = std::make_unique<ManualClock>();
    config.language = Language::Korean;
    Engine engine(std::move(config));
    std::string error;
    auto display = sdl::SdlDisplay::create({true, 720, 1280, "bench"}, engine.assetPaths(), error);
    if (!display) {
        std::fprintf(stderr, "no display: %s\n", error.c_str());
        std::exit(1);
    }
    display->scene().sprites().setBackgroundRasterising(background);
    engine.attachDisplay(display.get());
    bench::buildBenchScene(engine);
    engine.frame(1.0 / 60.0);
    Node& dialog = buildDialog(engine);
    const Times first = pop(engine, *display, dialog);
    for (int i = 0; i < 5; ++i) {  // let background work land and settle
        engine.requestRedraw();
        engine.frame(1.0 / 60.0);
    }
    const Times later = pop(engine, *display, dialog);
    std::printf(
        "%-28s first opening: mean %5.1f ms, worst %5.1f ms; later: mean %5.1f ms, worst %5.1f "
        "ms\n",
        background ? "pictures made in background" : "pictures made at once", first.mean,
        first.worst, later.mean, later.worst);
    engine.attachDisplay(nullptr);
}

}  // namespace

int main() {
    run(false);
    run(true);
    return 0;
}
