"""Paint on rough rock. It is laid out on the canvas and thrown from the camera, so it follows every crack."""
import numpy as np
from PIL import Image

from kit.core import *
from kit.placement import FRAME
from kit.textures import from_picture

CHALK, OCHRE, BLOOD, SOOT = (250, 238, 214), (244, 184, 84), (140, 36, 22), (34, 22, 24)


def mural(cam, rock, *marks, strength=.85):
    """Each mark is (drawing, canvas x, canvas y, width, colour), and may end with a dict for `turn` and its details."""
    picture = Image.new("RGBA", (FRAME.width * 2, FRAME.height * 2))
    for draw, x, y, width, colour, *more in marks:
        details = dict(*more)
        turn = details.pop("turn", U(-7, 7))
        mark = draw(width * 2, colour, **details).rotate(turn, Image.BICUBIC, expand=True)
        picture.alpha_composite(mark, (round((x - FRAME.left) * 2 - mark.width / 2),
                                       round((y - FRAME.top) * 2 - mark.height / 2)))
    n = Nodes(coat := rock.data.materials[0].copy())
    rock.data.materials[0] = coat
    offset = n.vector("SUBTRACT", n.add("NewGeometry").outputs["Position"], tuple(cam.eye))
    right, up, ahead = (n.add("VectorMath", {0: offset, 1: tuple(axis)}, operation="DOT_PRODUCT").outputs["Value"]
                        for axis in np.array(cam.axes).T * [[1], [1], [-1]])
    u = n.math("MULTIPLY_ADD", n.math("DIVIDE", right, ahead), cam.focal / FRAME.width,
               (cam.centre - FRAME.left) / FRAME.width)
    v = n.math("MULTIPLY_ADD", n.math("DIVIDE", up, ahead), cam.focal / FRAME.height,
               (FRAME.bottom - cam.horizon) / FRAME.height)
    paint = n.image(from_picture(picture), n.add("CombineXYZ", {0: u, 1: v}).outputs[0], extension="CLIP").outputs
    base = n.tree.nodes["Material Output"].inputs[0].links[0].from_node.inputs[0]
    n.tree.links.new(n.mix(n.math("MULTIPLY", paint[1], strength), base.links[0].from_socket, paint[0]), base)
