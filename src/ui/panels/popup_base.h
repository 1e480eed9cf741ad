#pragma once

#include "ui/panels/panel.h"

namespace tovrick {

/// A panel in the middle of the screen, with a caption on its top edge. Slides move it as a whole.
class PopupBase : public Panel {
protected:
    PopupBase(Framework& framework, ItemFactory& items, std::string_view heading, V2 size);

    /// Sets the entries that it has by now in a column, moved by `itemOffset`.
    void setItemOffset(V2 itemOffset) const;
};

}  // namespace tovrick
