"""The music: each score in assets/music/ becomes a seamless stereo loop."""

import shutil

from . import ASSETS, RESOURCES
from .audio import dsp, mixer, ogg, score

HEARD = -25  # LUFS in the game once a piece has fully faded in
MUSIC_VOLUME = 0.45
QUALITY = 4
SOUND_FONT_NOTICE = "/usr/share/doc/musescore-general-soundfont-small/copyright"

# The score, its file, and the factor by which the game scales that file.
PIECES = [
    ("coast", "Coastloop V6.ogg", 0.7),
    ("guru", "Guruloop V1.ogg", 1),
    ("funkstah", "Funkstahloop V7.ogg", 1),
    ("nautilus", "nautilus_V1.ogg", 1),
    ("canyon", "Canyonloop V5.ogg", 1),
    ("credits", "Funkstr_nodrums.ogg", 0.7),
]


def bake_piece(name, file, gain):
    loudness = HEARD - dsp.to_db(MUSIC_VOLUME * gain)
    try:
        loop = mixer.mix(score.load(ASSETS / "music" / f"{name}.score"), loudness)
    except ValueError as error:
        raise SystemExit(f"bake: {name}.score: {error}")
    ogg.write(RESOURCES / "sound" / "music" / file, loop, quality=QUALITY, loudness=loudness, loops=True)


def bake():
    for piece in PIECES:
        bake_piece(*piece)
    notices = RESOURCES / "notices"
    notices.mkdir(exist_ok=True)
    shutil.copyfile(SOUND_FONT_NOTICE, notices / "musescore-general-soundfont.txt")
