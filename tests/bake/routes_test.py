"""The level language, and that the shipped level files are what their sources say."""

import json
import unittest
from pathlib import Path

from bake import levels
from bake.routes import LevelError, source, turtle

HEADER = "name: Trial\nidea: A trial.\ngrain: 8\n"


def lay_out(route):
    return turtle.lay_out(source.parse(HEADER + route, Path("101.level")))


class Routes(unittest.TestCase):
    def test_a_branch_aims_at_a_later_mark_and_joins_from_the_side(self):
        layout = lay_out("run 2; shortcut { left; run @top @top; right; run @top; join top }\n"
                         "run 4; left; climb 3 1; mark top; finish 5")
        document = layout.document()
        corners = {(entry["left"], entry["right"], entry["z"]) for entry in document["intersections"]}
        self.assertEqual(corners, {(4, 0, 0), (12, 0, 0), (4, 6, 1), (12, 6, 1)})
        self.assertEqual(list(document["finish"][0]), ["intersectionId"])
        self.assertEqual({way.leg for way in layout.without_shortcuts().ways}, {"right#0", "left#12"})

    def test_a_junction_cuts_the_way_that_it_lies_on(self):
        leg = lay_out("branch { gap 3; cross 2 }; run 6; finish").document()["legs"]["right#0"]
        (middle,) = [node["id"] for node in leg["nodes"] if "intersection" in node]
        self.assertEqual(sum(middle in (way["n1"], way["n2"]) for way in leg["ways"]), 2)

    def test_a_mistake_is_told_with_its_line(self):
        cases = {
            "run 2.2\nleft; finish": r"level:5: left: .*grid.*\+0.2 off in x",
            "run 3; bar 2\nfinish": r"level:4: .*no intersection",
            "branch {\nrun 2; join end }\nrun 5 1; mark end; finish": r"level:5: join: .*3 ahead, 0 to the left and 1 up",
            "run 2; left\nrun 0 1; finish": r"level:5: the piece beside the intersection",
            "repeat 2 {\nrun far }": r"^101.level:5: run: 'far' is not a number",
            "repeat 2 {\nrun 1": r"level:4: this block is never closed",
            "run 1 2 3": r"level:4: run: it takes",
            "run 5": r"no finish",
        }
        for route, message in cases.items():
            with self.subTest(route), self.assertRaisesRegex(LevelError, message):
                lay_out(route)

    def test_the_shipped_levels_are_baked_from_their_sources(self):
        for entry in json.loads((levels.LEVELS / "index.json").read_text()):
            level = source.read(entry["id"])
            with self.subTest(level.id):
                baked = json.loads(levels.level_path(level).read_text())
                self.assertTrue(baked == turtle.lay_out(level).document(), "run scripts/bake levels")


if __name__ == "__main__":
    unittest.main()
