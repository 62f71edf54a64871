"""One world for the story's pictures: how tall everything is, and how far away each page shows it.

Every person, animal and object has a height in the story's world (centimetres;
for a creature seen side on, the height of its drawn figure). Every page has
planes: a ground line (design units, y up) and a distance from the reader, the
page's main plane at distance 1 (nearer ones less, further ones more). A figure standing on a plane is drawn
`height x scale` design units high, where the scale is the page's own
(design units per centimetre at distance 1) divided by the plane's distance.
So children stay smaller than adults on every page, a beetle stays a beetle,
and one page's figures agree with each other.

A page's pictures keep the boxes the page lays them out in, and a limb the page
turns keeps its joint where the page turns it; where such a joint sits higher
than the ground, the figure stands on something there (a step, a bench, a boulder).
"""
from dataclasses import dataclass

HEIGHTS = {
    # people
    "Paruk": 172, "wife": 162, "Samosir": 132, "village child": 118,
    # animals
    "elephant": 290, "goat": 78, "otter": 34, "beetle": 7, "caterpillar": 4, "bird": 14, "hen": 46,
    "monkey": 52, "snail": 5, "frog": 9, "cow": 140, "calf": 95, "wolf": 74, "fly": 2, "duck": 48, "flying bird": 16,
    "fish": 30, "eel": 18,
    # things
    "pot": 44, "durian": 30, "vessel": 40, "vase": 34, "tiffin": 34, "apple": 9, "bone": 10,
    "rice bowl": 12, "rice parcel": 20, "hut": 300, "banana tree": 330, "sunflower": 120, "hibiscus": 30, "torch": 150,
    "bonsai": 80, "rock": 40, "swing": 200,
}


@dataclass(frozen=True)
class Plane:
    ground: float       # y of the ground line figures on this plane stand on
    distance: float     # from the reader; the page's nearest plane is at 1


@dataclass(frozen=True)
class PageDepth:
    scale: float        # design units per centimetre at distance 1
    planes: dict


DEPTH = {
    1: PageDepth(2.37, {"bank": Plane(276, 1), "tree": Plane(276, 1.25), "meadow": Plane(130, 0.5),
                        "far bank": Plane(332, 7.6)}),
    2: PageDepth(1.8, {"bank": Plane(128, 1), "far bank": Plane(386, 3.2), "river": Plane(300, 2.2),
                       "sky": Plane(0, 0.45)}),
    3: PageDepth(2.35, {"floor": Plane(170, 1), "step": Plane(268, 1.08), "shelf": Plane(368, 1.12)}),
    4: PageDepth(1.46, {"meadow": Plane(70, 1), "near": Plane(71, 0.79)}),
    5: PageDepth(1.506, {"yard": Plane(114, 1), "near": Plane(112, 0.38)}),
    6: PageDepth(2.7, {"field": Plane(230, 1), "near": Plane(122, 0.85), "far": Plane(356, 1.35)}),
    7: PageDepth(2.62, {"field": Plane(100, 1), "back": Plane(46, 2.5), "sky": Plane(0, 0.55),
                        "far": Plane(140, 6.2)}),
    8: PageDepth(2.2, {"yard": Plane(114, 1), "buzzing": Plane(140, 0.25)}),
    9: PageDepth(1.0, {"hill": Plane(382, 1.7)}),
}


def scale(page, plane):
    """Design units per centimetre on `plane` of `page`."""
    d = DEPTH[page]
    return d.scale / d.planes[plane].distance


def tall(page, plane, who):
    """How many design units high `who` is drawn on `plane` of `page`."""
    return HEIGHTS[who] * scale(page, plane)


def ground(page, plane):
    return DEPTH[page].planes[plane].ground


# Standing figures drawn to the world's scale, as the tests measure them: (page, the prefix
# (or prefixes) of the sprites that make up the figure there, who, plane).
FIGURES = [
    (1, "PongPongan", "caterpillar", "meadow"),
    (1, "Gajah", "elephant", "far bank"),
    (2, "ParukBadan", "Paruk", "bank"),
    (2, "Kumbang", "beetle", "sky"),
    (2, "Kambing", "goat", "far bank"),
    (3, "CewekIkan", "wife", "step"),
    (3, "Vas", "vase", "shelf"),
    (4, ("ParukBadan",), "Paruk", "meadow"),
    (4, ("IbuBadan",), "wife", "meadow"),
    (4, ("AnakMewekBadan",), "village child", "near"),
    (5, ("IbuBadan", "IbuBahu"), "wife", "yard"),
    (5, ("SamosirBadan", "SamosirKaki"), "Samosir", "yard"),
    (5, "Ayam", "hen", "yard"),
    (5, "Siput", "snail", "near"),
    (6, "Kodok", "frog", "near"),
    (6, ("ItikBadan", "ItikKepala"), "duck", "far"),
    (7, "ParukBadan", "Paruk", "field"),
    (7, "Sapi", "calf", "back"),
    (7, "Rantang", "tiffin", "field"),
    (7, "Gubug", "hut", "far"),
    (8, "IbuSamosirBadan", "wife", "yard"),
]


# Where each character is on each page, for the cast sheet's scale row: (who, page, plane,
# the prefix of the figure's sprites, or None where the figure is part of the scenery).
PLACES = [
    ("Paruk", 1, "bank", ("ParukBadan", "ParukBahu", "ParukLengan")), ("Paruk", 2, "bank", ("ParukBadan",)),
    ("Paruk", 3, "floor", ("ParukBadan", "ParukPaha", "ParukKaki")), ("Paruk", 4, "meadow", ("Paruk",)),
    ("Paruk", 7, "field", ("Paruk",)),
    ("wife", 3, "step", ("CewekIkan",)), ("wife", 4, "meadow", ("Ibu",)), ("wife", 5, "yard", ("Ibu",)),
    ("wife", 8, "yard", ("IbuSamosirBadan",)),
    ("Samosir", 4, "meadow", ("Samosir",)), ("Samosir", 5, "yard", ("Samosir",)), ("Samosir", 6, "field", ("Samosir",)),
    ("Samosir", 7, "field", ("Samosir",)), ("Samosir", 9, "hill", None),
    ("village child", 4, "near", ("AnakMewek",)),
]
