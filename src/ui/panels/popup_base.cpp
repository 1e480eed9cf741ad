/*
 * Puts a panel's content on a transform of its own, with the background and the caption already in
 * it. Derived popups add their entries first and then call setItemOffset, which places only those
 * present.
 */
#include "ui/panels/popup_base.h"

#include "engine/scene/node.h"
#include "framework/window_mgr.h"
#include "ui/kit/popup_background.h"

namespace tovrick {
namespace {

constexpr double ENTRY_X = 12;
constexpr double ENTRY_STEP = 11;

}  // namespace

PopupBase::PopupBase(Framework& framework, ItemFactory& items, std::string_view heading, V2 size)
    : Panel(framework, items, "popup-base-main", size.x) {
    setTransform(items.createNode());
    getPositionNode()->setParent(transform());
    // Half the height that the popup leaves free goes into its offset, so a popup 10 units taller
    // sits 5 lower.
    getPositionNode()->setLoc(0, PopupBackground::getTileSize() + (WindowMgr::getRefHeight() - size.y) / 2);

    const PopupBackground background(items, size);
    const TextItem caption = items.createPopupHeading(background);
    caption.setString(heading);
    addContent(background);
    addContent(caption);
}

void PopupBase::setItemOffset(V2 itemOffset) const {
    placeMenuItems(itemOffset + V2{ENTRY_X, 0}, ENTRY_STEP);
}

}  // namespace tovrick
