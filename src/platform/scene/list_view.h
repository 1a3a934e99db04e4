#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/scroll_view.h"

namespace catcorp {

// A scroll list of many equal rows (the staff roster, the shop, the mail box) that keeps only
// the rows on view, plus one either side, as nodes: when a row scrolls out, its node is moved
// to the row coming in and bound to that row's data. It is a ScrollView, so dragging, inertia,
// the wheel, clipping and hit tests work as for any scroll list.
//
//     auto& list = listNode.add<ListView>();
//     list.setRowBuilder([](Node& row) { row.createChild("Label").add<Text>(""); });
//     list.setRowBinder([&](Node& row, std::size_t i) { ...show cats[i] in row... });
//     list.setRowHeight(96, 4);
//     list.setCount(cats.size());
//
// The builder runs once for each pooled row node (it makes the row's children, buttons and
// looks); the binder runs whenever a row node shows a (new) index. A bound row is named after
// its number as a player counts it, Row1 for index 0, so that `Canvas/List/Content/Row5` finds
// the fifth row while it is on view. Rows hang from the top of the content, which the list makes
// ("Content") when none was set; its height is count x (row height + spacing).
class ListView : public ScrollView {
  public:
    using RowBuilder = std::function<void(Node& row)>;
    using RowBinder = std::function<void(Node& row, std::size_t index)>;

    ListView() = default;

    // A new builder drops the rows built so far: every row then comes from this one.
    void setRowBuilder(RowBuilder build);
    // A new binder binds the rows on view again.
    void setRowBinder(RowBinder bind);

    // Row height and the gap below each row, canvas units. The height must be above 0 and the
    // spacing not negative; other values are logged and ignored.
    void setRowHeight(float height, float spacing = 0.0f);
    float rowHeight() const { return rowHeight_; }
    float spacing() const { return spacing_; }
    float rowPitch() const { return rowHeight_ + spacing_; }

    // The data has a new length: the scroll range follows (the offset stays where it was, within
    // the new range) and every row on view is bound again.
    void setCount(std::size_t count);
    std::size_t count() const { return count_; }
    // The data of the rows changed, not their number: the rows on view are bound again.
    void refresh();
    // Jumps (with no remaining motion) so that the row is at the top of the view, or as near as
    // the end of the list allows.
    void scrollToIndex(std::size_t index);

    // The node showing a row, or null when that row is not on view.
    Node* rowNode(std::size_t index) const;
    // "Row1" for index 0.
    static std::string rowName(std::size_t index);

    void update(double dt) override;

  protected:
    void scrolled(float offset) override;

  private:
    struct PooledRow {
        Node* node = nullptr;
        std::weak_ptr<const int> life;
        bool bound = false;
        std::size_t index = 0;
    };

    Node& ensureContent();
    // Runs placeRows until no binder asks for more.
    void layoutRows(bool rebindAll);
    void placeRows(bool rebindAll);
    void bindRow(PooledRow& row, std::size_t index);
    PooledRow& spareRow(Node& content);
    void dropRows();

    RowBuilder build_;
    RowBinder bind_;
    float rowHeight_ = 100.0f;
    float spacing_ = 0.0f;
    std::size_t count_ = 0;
    std::vector<PooledRow> rows_;  // in content order: bound rows by index, then the spares
    float laidOutViewport_ = -1.0f;
    bool layingOut_ = false;
    bool relayout_ = false;       // asked for during a layout
    bool rebindPending_ = false;  // ... and with every row bound again
};

}  // namespace catcorp
