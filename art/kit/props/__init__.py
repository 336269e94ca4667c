"""The man-made props; README.md is their catalogue."""
from .containers import (barrel, basket, bottle, clay_pot, crate, freight, jar, jug, keg, milk_can, sack, sack_pile,
                         tin_can, trunk, tub)
from .decay import broken_boards, cobweb, crow, hat, torn_cloth
from .furniture import (armchair, bench, chair, coat, coat_rack, cot, counter, desk, dresser, iron_bed, pew,
                        rocking_chair, round_table, stool, table, washstand)
from .household import (broom, curtains, fireplace, mirror, painting, poster, rug, shelves, spittoon, stove, wall_clock,
                        wall_shelf)
from .lamps import candle, candles, chandelier, fire, lantern, oil_lamp, street_lamp, torch, wall_lamp
from .machinery import boiler, chain, corrugated, drum, gauge, gear, pipe_run, rope, valve
from .mining import headframe, mine_portal, ore_cart, ore_heap, pickaxe, pitchfork, rails, sluice, winch
from .remains import bones, carcass, skeleton, skull, steer_skull
from .stable import (anvil, bedroll, campfire, firewood, forge, grindstone, harness, hay_bale, hay_pile, hay_stack,
                     horseshoe, saddle, straw, tent, tool_rack)
from .street import (bell, bunting, fence, grave, hitching_rail, laundry, signpost, telegraph_line, telegraph_pole,
                     trough, water_tower, well, windmill)
from .tabletop import (balance, book_pile, books, cards, carton, cauldron, coffee_pot, coins, inkwell, ledger, mug,
                       pan_rack, papers, place_setting, standing_plate, tumbler)
from .wagons import buckboard, covered_wagon, wagon_wheel, wheelbarrow
