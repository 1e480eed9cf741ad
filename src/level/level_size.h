#pragma once

namespace tovrick {

class LevelIndex;

/// Throws for a level whose collision data would exhaust memory. A few lines of a file can ask for
/// that: a way is filed under every unit of its length, and is a block on every leg that it crosses.
void checkLevelSize(const LevelIndex& index);

}  // namespace tovrick
