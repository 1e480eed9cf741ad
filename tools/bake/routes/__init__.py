"""The level language of docs/levels.md: `source` reads it, `turtle` walks it, `layout` holds the result."""


class LevelError(Exception):
    """A fault that the level's author can mend. Its text says where and what."""
