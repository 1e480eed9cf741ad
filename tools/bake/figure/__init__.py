"""The stick figure: curves through its key poses, and the rig that turns a pose into bones."""
