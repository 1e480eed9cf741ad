"""That the cloud sheets come out the same on any processor.

numpy chooses the code of some functions by what the processor can do. A small cloud is lit twice,
once with all that this processor offers and once with numpy held to its plainest code, and the
two pictures must agree to the bit.
"""

import os
import subprocess
import sys
import unittest

try:
    from numpy.core._multiarray_umath import __cpu_dispatch__, __cpu_features__
except ImportError:
    sys.exit(77)  # The bake's own packages are not installed, so there is nothing to bake with.

LIGHT_A_CLOUD = """
import hashlib
from bake import clouds, vapour
from bake.sheets import Frame

shape = vapour.Shape(seed=3, base=0.8, wisp=0.4, heaps=[[0.3, 0.62, 0.2], [0.62, 0.5, 0.26]])
print(hashlib.sha256(clouds._photograph(shape, Frame("cloud", 0, 0, 96, 60)).tobytes()).hexdigest())
"""


def light_a_cloud(disabled_features):
    environment = dict(os.environ, NPY_DISABLE_CPU_FEATURES=" ".join(disabled_features))
    command = [sys.executable, "-c", LIGHT_A_CLOUD]
    return subprocess.run(command, env=environment, capture_output=True, text=True, check=True).stdout


class Clouds(unittest.TestCase):
    def test_are_lit_alike_whichever_code_numpy_chooses(self):
        extras = [feature for feature in __cpu_dispatch__ if __cpu_features__.get(feature)]
        if not extras:
            self.skipTest("this processor offers numpy nothing beyond its plainest code")
        self.assertEqual(light_a_cloud([]), light_a_cloud(extras))


if __name__ == "__main__":
    unittest.main()
