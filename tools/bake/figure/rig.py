"""Turns the controls of one pose into the place of the hips and a direction for every bone.

Vectors are (right, forward, up), angles degrees. assets/animation/README.md describes the controls.
"""

import numpy as np
from scipy.spatial.transform import Rotation

SIDES = {"right": 1, "left": -1}
RIGHT, FORWARD, UP = np.eye(3)

# The height of the point about which a somersault turns.
FLIP_HEIGHT = 0.42
# How far out the knees point, per unit forward.
KNEE_SPLAY = 0.12


def solve(controls, lengths):
    """Returns the hips' place and the bones' unit directions by name."""
    hips = controls["hips"]
    bones = _upper_body(controls)
    for side, sign in SIDES.items():
        names = [f"{side}_{bone}" for bone in ("thigh", "shin", "foot")]
        if f"{side}_foot" in controls:
            leg = _reaching_leg(controls[f"{side}_foot"], sign, hips, [lengths[name] for name in names])
        else:
            leg = _swinging_leg(controls[f"{side}_leg"], sign)
        bones.update(zip(names, leg))

    flip = _rotation(RIGHT, -controls.get("flip", 0))
    middle = UP * FLIP_HEIGHT
    return middle + flip.apply(hips - middle), {name: flip.apply(bone) for name, bone in bones.items()}


def _rotation(axis, degrees):
    return Rotation.from_rotvec(axis * np.radians(degrees))


def _limb(swing, spread, sign):
    """Hanging down, then lifted sideways by `spread` and swung forward by `swing`."""
    return (_rotation(RIGHT, swing) * _rotation(FORWARD, -sign * spread)).apply(-UP)


def _upper_body(controls):
    yaw, roll = controls["turn"]
    turn = _rotation(FORWARD, roll) * _rotation(UP, -yaw)
    pelvis, chest, head = ((turn * _rotation(RIGHT, -lean)).apply(UP) for lean in controls["spine"])
    bones = {"pelvis": pelvis, "chest": chest, "neck": _unit(chest + head), "head": head}
    for side, sign in SIDES.items():
        swing, bend, spread = controls[f"{side}_arm"]
        bones[f"{side}_upper_arm"] = turn.apply(_limb(swing, spread, sign))
        bones[f"{side}_forearm"] = turn.apply(_limb(swing + bend, spread, sign))
    return bones


def _swinging_leg(control, sign):
    swing, bend, spread, point = control
    shin = swing - bend
    return _limb(swing, spread, sign), _limb(shin, spread / 2, sign), _limb(shin + 90 - point, 0, sign)


def _reaching_leg(control, sign, hips, lengths):
    """Two-bone inverse kinematics from the hips to the ankle, with the knee bent forward."""
    out, forward, up, pitch = control
    thigh_length, shin_length, foot_length = lengths
    foot = _limb(90 - pitch, 0, sign)
    reach = np.array([sign * out, forward, up]) - foot * foot_length - hips
    distance = np.linalg.norm(reach)
    if distance > thigh_length + shin_length:
        raise ValueError(f"a foot is {distance - thigh_length - shin_length:.4f} out of reach")

    axis = reach / distance
    knee_way = _unit(np.cross(RIGHT, axis)) + RIGHT * sign * KNEE_SPLAY
    knee_way = _unit(knee_way - axis * (knee_way @ axis))
    along = (thigh_length**2 - shin_length**2 + distance**2) / (2 * distance)
    knee = axis * along + knee_way * np.sqrt(thigh_length**2 - along**2)
    return _unit(knee), _unit(reach - knee), foot


def _unit(vector):
    return vector / np.linalg.norm(vector)
