"""The colours of each level's earth, dark to light. A mood chooses which is in use."""
from dataclasses import dataclass


@dataclass(frozen=True)
class Palette:
    soil: str
    rock: str
    grass: str
    scrub: str


TOWN = Palette("7e5234 b07e4e d2a468 ecca92", "4e2a22 8a4630 b86c42 d89c64 ecc898", "6a5a2c b09a4c e8d28a",
               "58643e 94a06c d0d0a0")
CAMP = Palette("38343a 625858 887664 b09c70", "2c3038 525a66 807470 ac7850 c8ac6c", "443a24 7c6c3a b4a060",
               "302c24 5c563c 8c865c")
SANDS = Palette("8a5640 bc8658 deac74 f4d29a", "42242c 7a3e36 ac6244 d09060 e8bc8c", "6a5430 a88c4c e0c484",
                "343c34 647054 a0a880")
GROTTO = Palette("3c3448 605468 847484 a89490", "342c4c 5c5078 887498 ac94a4 d0b8ac", "27402e 4a7040 8aa85a",
                 "1f3c34 3a6a4c 78a468")
STABLE = Palette("6e5a3c a08a5c c4ae7c e4d4a4", "4a3c38 84645a b08c70 d0b48c e8d8b4", "54683a 98a45c e0d894",
                 "566c50 94ac88 d0d8b8")

now = TOWN
