"""The level designer's workbench, behind scripts/level: pictures of levels, and the runs that prove them."""
