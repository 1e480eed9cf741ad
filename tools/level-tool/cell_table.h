#pragma once

#include <cstdint>
#include <vector>

namespace tovrick::tool {

/// Names a cell of some grid by a hash of its whole-number coordinates.
class CellKey {
public:
    [[nodiscard]] constexpr CellKey with(std::int64_t coordinate) const {
        CellKey key;
        key._hash = (_hash + std::uint64_t(coordinate)) * 0x9E3779B97F4A7C15;
        key._hash ^= key._hash >> 29;
        return key;
    }
    /// Never zero.
    [[nodiscard]] constexpr std::uint64_t bits() const { return _hash | std::uint64_t{1} << 63; }

private:
    std::uint64_t _hash = 0x2545F4914F6CDD1D;
};

/// A value for every cell that has been asked for, in one flat block: the solver asks millions of times.
template <class Value>
class CellTable {
public:
    /// A new cell holds `Value{}`. The reference lasts until the next call.
    Value& operator[](CellKey key) {
        if (_count * 2 >= _slots.size()) _grow();
        Slot& slot = _slotFor(key.bits());
        if (slot.key == 0) {
            slot.key = key.bits();
            ++_count;
        }
        return slot.value;
    }

    void clear() {
        _slots.assign(_slots.size(), Slot{});
        _count = 0;
    }

private:
    struct Slot {
        std::uint64_t key = 0;
        Value value{};
    };

    Slot& _slotFor(std::uint64_t key) {
        const std::size_t mask = _slots.size() - 1;
        std::size_t i = key & mask;
        while (_slots[i].key != 0 && _slots[i].key != key) i = (i + 1) & mask;
        return _slots[i];
    }

    void _grow() {
        std::vector<Slot> old(_slots.size() * 2);
        old.swap(_slots);
        for (const Slot& slot : old) {
            if (slot.key != 0) _slotFor(slot.key) = slot;
        }
    }

    std::vector<Slot> _slots = std::vector<Slot>(1024);  ///< Always a power of two.
    std::size_t _count = 0;
};

}  // namespace tovrick::tool
