"""Makes the inventory pictures: all of them, or those named on the command line."""

import sys

from kit import blender

if __name__ == "__main__":
    sys.exit(not blender.run(f"import kit.items.icons; kit.items.icons.make({sys.argv[1:]!r})"))
