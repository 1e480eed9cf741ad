"""What the sound and music steps share.

A signal is a float array with full scale at 1: one value per frame for mono, rows of two for stereo.
"""

RATE = 44100
