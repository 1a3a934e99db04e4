#pragma once

// The finish-now dialog of a construction site: the time left, the diamonds that finish it now,
// the confirm that pays, and the close.

#include "economy/company_level_dialogs.h"
#include "shell/panel.h"

namespace catcorp {

class Construction;
class Text;

class ImmediateDialog final : public Panel {
  public:
    static constexpr std::string_view kName = kImmediateModal;
    explicit ImmediateDialog(PanelContext& context) : Panel(context, kName) {}

    void build(Node& parent) override;
    // The time left and the price of finishing now, from the seconds left this moment.
    void refresh() override;

    // The confirm: the dialog closes at once, so a second tap cannot pay again, then the
    // construction is paid for and finished.
    void ConfirmBtnClick();
    void CloseImmediateModal();

  private:
    Construction* construction() const;

    Text* left_ = nullptr;
    Text* body_ = nullptr;
    Text* price_ = nullptr;
};

}  // namespace catcorp
