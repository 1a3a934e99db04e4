"""Regenerates every hand-designed sprite: python3 assets/sprites/_make"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cards  # noqa: E402
import goods  # noqa: E402
import ui  # noqa: E402
import world  # noqa: E402
import svg  # noqa: E402

import extras  # noqa: E402

for module in (ui, world, cards, goods, extras):
    module.make()
extras.make_more()
extras.make_rewards()
extras.make_panels()
try:
    import interior  # noqa: E402
    interior.make()
except ImportError:
    pass
print(f"{len(svg.written())} sprites written")
