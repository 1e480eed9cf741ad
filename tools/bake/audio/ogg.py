"""Writes Ogg Vorbis files, and checks what a player will get out of them."""

import io
import subprocess
import wave

import numpy as np

from . import RATE, meter

FULL_SCALE = 32767
MAX_PEAK = -1.0  # dBFS
MAX_OFFSET = -60.0  # dBFS
MAX_LOUDNESS_ERROR = 1.0  # LU
MAX_ONSET = 0.010  # seconds
MAX_LAST_PEAK = -50.0  # dBFS, in an effect's last millisecond
MAX_SEAM = 4.0
GOOD_SEAM = 2.2
SEAM_SHIFTS = range(0, 800, 50)  # frames
MAX_SEAM_STEP = 5.0  # dB


def write(path, samples, *, quality, loudness, loops):
    """Encodes `samples`, prints the decoded file's figures, and stops if one is out of bounds."""
    (_encode_loop if loops else _encode)(path, samples, quality)
    decoded = decode(path)
    measured = meter.loudness(decoded) if loops else meter.burst_loudness(decoded)
    peak, offset = meter.peak(decoded), meter.offset(decoded)
    checks = {
        "length": len(decoded) == len(samples),
        "peak": peak <= MAX_PEAK,
        "DC offset": offset <= MAX_OFFSET,
        "loudness": abs(measured - loudness) <= MAX_LOUDNESS_ERROR,
    }
    if loops:
        seam, step = meter.seam(decoded), meter.seam_step(decoded)
        checks["seam"] = seam <= MAX_SEAM and abs(step) <= MAX_SEAM_STEP
        checks["seam before encoding"] = meter.seam(samples) <= MAX_SEAM
        edges = f"seam {seam:.1f}, {step:+.1f} dB"
    else:
        onset = meter.onset(decoded)
        checks["onset"] = onset <= MAX_ONSET
        checks["ending"] = meter.peak(decoded[-RATE // 1000 :]) <= MAX_LAST_PEAK
        edges = f"onset {1000 * onset:.1f} ms"
    print(
        f"  {path.name:26}{len(decoded) / RATE:6.2f} s  peak {peak:5.1f}  DC {offset:4.0f}"
        f"  {measured:5.1f} LUFS  {edges}",
        flush=True,
    )
    failed = [name for name, passed in checks.items() if not passed]
    if failed:
        raise SystemExit(f"bake: {path.name} is out of bounds: {', '.join(failed)}")


def decode(path):
    command = ["oggdec", "--quiet", "--output", "-", path]
    with wave.open(io.BytesIO(subprocess.check_output(command))) as file:
        samples = np.frombuffer(file.readframes(file.getnframes()), "<i2") / FULL_SCALE
        return samples if file.getnchannels() == 1 else samples.reshape(-1, 2)


def _encode_loop(path, loop, quality):
    """The codec's errors at a file's two ends need not meet, so this seeks a start where they do."""
    for shift in SEAM_SHIFTS:
        _encode(path, np.roll(loop, -shift, axis=0), quality)
        if meter.seam(decode(path)) <= GOOD_SEAM:
            return


def _encode(path, samples, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = np.round(np.clip(samples, -1, 1) * FULL_SCALE).astype("<i2")
    raw = ["--raw", f"--raw-chan={samples.ndim}", f"--raw-rate={RATE}"]
    # The stream's serial number is random unless it is given.
    command = ["oggenc", "--quiet", "--serial=1", f"--quality={quality}", *raw, "-o", path, "-"]
    subprocess.run(command, input=pcm.tobytes(), check=True)
