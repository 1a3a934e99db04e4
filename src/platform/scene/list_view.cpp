#include "platform/scene/list_view.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/scene/node.h"

namespace catcorp {

namespace {
// Rows kept bound beyond each edge of the view, so a row coming in is ready before it shows.
constexpr std::size_t kMarginRows = 1;
// A binder that changes the list (refresh, a new count) asks for another pass; a binder that
// does so every time would never settle.
constexpr int kMaxLayoutPasses = 4;
constexpr const char* kSpareRowName = "SpareRow";
}  // namespace

std::string ListView::rowName(std::size_t index) {
    return "Row" + std::to_string(index + 1);
}

void ListView::setRowBuilder(RowBuilder build) {
    build_ = std::move(build);
    dropRows();
    layoutRows(true);
}

void ListView::setRowBinder(RowBinder bind) {
    bind_ = std::move(bind);
    layoutRows(true);
}

void ListView::setRowHeight(float height, float spacing) {
    if (!(height > 0.0f) || !(spacing >= 0.0f) || !std::isfinite(height + spacing)) {
        logError("scene", "list " + node().path() + ": row height " + std::to_string(height) +
                              " and spacing " + std::to_string(spacing) +
                              " ignored (the height must be above 0, the spacing not negative)");
        return;
    }
    rowHeight_ = height;
    spacing_ = spacing;
    for (PooledRow& row : rows_) {
        if (!row.life.expired()) {
            Vec2 size = row.node->layout().sizeDelta;
            row.node->setSize({size.x, height});
        }
    }
    layoutRows(false);
}

void ListView::setCount(std::size_t count) {
    count_ = count;
    layoutRows(true);
}

void ListView::refresh() {
    layoutRows(true);
}

void ListView::scrollToIndex(std::size_t index) {
    ensureContent();
    std::size_t last = count_ == 0 ? 0 : count_ - 1;
    scrollTo(static_cast<float>(std::min(index, last)) * rowPitch());
}

Node* ListView::rowNode(std::size_t index) const {
    for (const PooledRow& row : rows_) {
        if (row.bound && row.index == index && !row.life.expired())
            return row.node;
    }
    return nullptr;
}

void ListView::update(double dt) {
    ScrollView::update(dt);
    // A resized view (a new window size, a panel opening) may show more or fewer rows.
    if (node().localRect().h != laidOutViewport_)
        layoutRows(false);
}

void ListView::scrolled(float) {
    layoutRows(false);
}

Node& ListView::ensureContent() {
    if (Node* c = content())
        return *c;
    Node& c = node().createChild("Content");
    setContent(&c);
    return c;
}

void ListView::layoutRows(bool rebindAll) {
    if (layingOut_) {
        // Asked from a binder or from the offset moving during this layout: one more pass.
        relayout_ = true;
        rebindPending_ = rebindPending_ || rebindAll;
        return;
    }
    layingOut_ = true;
    int passes = 0;
    do {
        relayout_ = false;
        placeRows(rebindAll);
        rebindAll = rebindPending_;
        rebindPending_ = false;
    } while (relayout_ && ++passes < kMaxLayoutPasses);
    if (relayout_) {
        logError("scene",
                 "list " + node().path() +
                     ": its rows' binder keeps changing the list; rows may show stale data");
        relayout_ = false;
    }
    layingOut_ = false;
}

void ListView::placeRows(bool rebindAll) {
    Node& content = ensureContent();
    std::erase_if(rows_, [](const PooledRow& row) { return row.life.expired(); });

    const float pitch = rowPitch();
    RectLayout layout = content.layout();
    layout.sizeDelta.y = static_cast<float>(count_) * pitch;
    content.setLayout(layout);
    // A shorter list may end above the current offset.
    setScrollOffset(scrollOffset());
    relayout_ = false;

    const float view = node().localRect().h;
    laidOutViewport_ = view;
    const float offset = scrollOffset();
    std::size_t first = 0;
    std::size_t end = 0;
    if (count_ > 0 && view > 0.0f) {
        first = static_cast<std::size_t>(std::floor(offset / pitch));
        end = static_cast<std::size_t>(std::ceil((offset + view) / pitch));
        first = first > kMarginRows ? first - kMarginRows : 0;
        end = std::min(count_, end + kMarginRows);
    }

    for (PooledRow& row : rows_) {
        if (row.bound && (row.index < first || row.index >= end)) {
            row.bound = false;
            row.node->setName(kSpareRowName);
            row.node->setActive(false);
        }
    }
    for (std::size_t index = first; index < end; ++index) {
        auto shown = std::find_if(rows_.begin(), rows_.end(), [&](const PooledRow& row) {
            return row.bound && row.index == index;
        });
        if (shown == rows_.end()) {
            bindRow(spareRow(content), index);
        } else {
            shown->node->setPosition(Vec2{0.0f, -pitch * static_cast<float>(index)});
            if (rebindAll)
                bindRow(*shown, index);
        }
    }

    // Rows in list order among the content's children: the tab order, the draw order and the
    // first text of the list (what a check on the list reads) follow the data.
    std::stable_sort(rows_.begin(), rows_.end(), [](const PooledRow& a, const PooledRow& b) {
        if (a.bound != b.bound)
            return a.bound;
        return a.bound && a.index < b.index;
    });
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i].node->setSiblingIndex(static_cast<int>(i));
}

void ListView::bindRow(PooledRow& row, std::size_t index) {
    row.bound = true;
    row.index = index;
    row.node->setName(rowName(index));
    row.node->setPosition(Vec2{0.0f, -rowPitch() * static_cast<float>(index)});
    row.node->setActive(true);
    if (bind_)
        bind_(*row.node, index);
}

ListView::PooledRow& ListView::spareRow(Node& content) {
    for (PooledRow& row : rows_) {
        if (!row.bound)
            return row;
    }
    Node& node = content.createChild(kSpareRowName);
    RectLayout layout;
    layout.anchorMin = {0.0f, 1.0f};
    layout.anchorMax = {1.0f, 1.0f};
    layout.pivot = {0.5f, 1.0f};
    layout.sizeDelta = {0.0f, rowHeight_};
    node.setLayout(layout);
    if (build_)
        build_(node);
    rows_.push_back(PooledRow{&node, node.lifeToken(), false, 0});
    return rows_.back();
}

void ListView::dropRows() {
    for (PooledRow& row : rows_) {
        if (row.life.expired())
            continue;
        // Gone from paths at once, freed at the end of the frame (a row's own button may be
        // the one that changed the list).
        row.node->setName(kSpareRowName);
        row.node->setActive(false);
        row.node->destroy();
    }
    rows_.clear();
}

}  // namespace catcorp
