#pragma once

#include "ui/kit/ui_item.h"

namespace tovrick {

class ItemFactory;

/// A rounded, translucent panel: an inner area with a border of one tile around it. Its origin is the
/// middle of the inner area's top edge.
class PopupBackground : public UiItem {
public:
    enum class Column { Left = -1, Center, Right };
    enum class Row { Down = -2, Middle, Up };

    PopupBackground(ItemFactory& items, V2 size);

    [[nodiscard]] static constexpr double getTileSize() { return 10; }
    [[nodiscard]] double getWidth() const { return _size.x; }
    /// A corner of the inner area, or the middle of it or of one of its edges.
    [[nodiscard]] V2 getLoc(Column column, Row row) const;
    /// Lets through what is above the panel.
    [[nodiscard]] vulo::ScissorRef createCaptionScissorRect(vulo::Engine& engine) const;

private:
    V2 _size;
};

}  // namespace tovrick
