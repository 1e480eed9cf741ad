/*
 * Keeps a sliding window of values and averages it on request. Before the window is full, the mean
 * covers just the values added so far.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace tovrick {

/// The mean of the latest few values.
class Mean {
public:
    // One more than the window, since add appends before it drops the oldest; the list then need
    // not grow.
    explicit Mean(std::size_t size) : _size(size) { _values.reserve(size + 1); }

    void add(double value) {
        _values.push_back(value);
        if (_values.size() > _size) _values.erase(_values.begin());
    }

    [[nodiscard]] std::optional<double> getMean() const {
        if (_values.empty()) return std::nullopt;
        double mean = 0;
        for (const double value : _values) mean += value / double(_values.size());
        return mean;
    }

private:
    std::size_t _size;
    std::vector<double> _values;  ///< Oldest first.
};

}  // namespace tovrick
