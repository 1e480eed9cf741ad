#pragma once

namespace tovrick {

class LevelIndex;

/// Throws for a level whose collision data would exhaust memory. A few lines of a file can ask for
/// that: the physics files a way under every unit square of its bounding box, and keeps a block
/// for every leg that it crosses.
void checkLevelSize(const LevelIndex& index);

}  // namespace tovrick
