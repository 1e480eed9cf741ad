#pragma once

#include "ui/panels/popup_base.h"

namespace tovrick {

class ProgressMgr;

/// Offers to skip a level, or tells why that cannot be done, and lists the goals that earn skips.
class SkipPopup : public PopupBase {
public:
    struct Callbacks {
        std::function<void()> skip;
        std::function<void()> close;
    };

    SkipPopup(Framework& framework, ItemFactory& items, const ProgressMgr& progress);

    /// Fills it from the progress as it is now.
    void prime(const Callbacks& callbacks);

    void handleBackButtonPressed(InputEvent& event) override;

private:
    struct EarnRow {
        vulo::TextBoxRef text;
        vulo::PropRef checked;
        vulo::PropRef unchecked;
    };

    void _buildEarnWindow();
    void _showEarns() const;

    const ProgressMgr& _progress;
    Stripe _skipsStripe;
    Stripe _infoStripe;
    std::vector<EarnRow> _earnRows;
};

}  // namespace tovrick
