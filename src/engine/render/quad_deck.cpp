/*
 * Maps slot numbers to elements for the header's accessors: slot 1 is element 0, and slot 0 throws
 * like one past the end.
 */
#include "engine/render/quad_deck.h"

#include "core/error.h"

namespace vulo {

QuadDeck::QuadDeck(int slotCount) {
    if (slotCount < 0) throw tovrick::Error("A deck cannot have {} slots", slotCount);
    _quads.resize(std::size_t(slotCount));
}

std::size_t QuadDeck::_index(int slot) const {
    if (slot < 1 || slot > std::ssize(_quads)) {
        throw tovrick::Error("No slot {} in a deck of {}", slot, _quads.size());
    }
    return std::size_t(slot - 1);
}

}  // namespace vulo
