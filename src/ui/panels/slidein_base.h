#pragma once

#include "engine/action/task.h"
#include "ui/panels/panel.h"

namespace tovrick {

/// A panel of the screen's height that slides in from its right edge. Its content is placed from the
/// middle of its top edge.
class SlideinBase : public Panel {
public:
    /// Both are false, with nothing done, when the Director refuses.
    bool slideIn(double seconds, vulo::Ease ease = vulo::Ease::Smooth);
    bool slideOut(double seconds, vulo::Ease ease = vulo::Ease::Smooth);

    /// A press to the left of the panel closes it, if it was given a way to close.
    void handleTouchOrMouseLeft(InputEvent& event) override;

protected:
    enum class Place { Out, In };

    SlideinBase(Framework& framework, ItemFactory& items, double width);

    void setHeading(std::string_view text) const { _heading.setString(text); }
    /// Centres the entries in equal slots from `upper` down, to `lower` at most.
    void layoutMenuItems(double upper, double lower) const;
    /// Moves whatever comes and goes with the panel.
    virtual void seekPlace(Place place, double seconds, vulo::Ease ease);

private:
    vulo::Task _slide(Place place, double seconds, vulo::Ease ease);

    TextItem _heading;
};

}  // namespace tovrick
