#pragma once

namespace tovrick {

/// How good a time is. The classes are ordered, and their values are their numbers.
enum class TimeClass {
    None,    ///< Not finished.
    Class1,  ///< Finished: green.
    Class2,  ///< Fast: yellow.
    Class3,  ///< Fastest: red.
};

}  // namespace tovrick
