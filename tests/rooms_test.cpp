/*
 * Drives single rooms through a simulated player, mostly from tables whose rows name a room, the
 * progress it starts from, a tap and what should follow. Most tests enter through arrive, tap, and
 * compare the banner, the sounds, the items and the saved record. Time is simulated and moves on
 * when a test waits, so limits can be checked to the millisecond. Reading the sounds also clears
 * them, which is why tests call heard() and drop the result before the action they care about. The
 * later tests follow longer visits: leaving in the middle of a step, coming back, and effects that
 * should or should not outlive the room.
 */
#include <gmock/gmock.h>

#include "support/solutions.h"

namespace malasuerte {
namespace {

using namespace ::testing;
using enum Scene;
using enum Flag;

// The walkthrough takes every step the right way, and waits for each to end. These are the wrong ways, the impatient
// ones, and what a room does between and after its steps.

constexpr Item none = Item::vacio;
constexpr Point bottle{220, 143}, crucible{305, 172}, planks{310, 222}, column{218, 195}, deskKey{243, 68};
constexpr Point buoy{240, 285}, recordPlayer{230, 70}, snake{418, 195}, pumpLever{280, 70};

/// Enters a room holding one item, or none, and has it selected.
void arrive(Player& player, Scene room, const std::vector<Flag>& flags, Item item = none) {
    // With no item the list has to be empty, since a list holding none would count as carrying
    // something.
    player.continueIn(room, {flags, item == none ? std::vector<Item>{} : std::vector{item}});
    if (item != none) player.hand().select(item);
    // Sounds made on entering are dropped here, so the next call to heard() reports only what the
    // test itself sets off.
    player.heard();
}

/// The banner's text, once it has faded in.
std::optional<Text> message(const Player& player) {
    // Asking for the message moves the clock on by 200 ms, which matters to callers that time
    // something.
    player.wait(200ms);
    // The search follows the order of the enum and returns the first text on screen. A key outside
    // the range from util to t413c is reported as no message at all.
    for (Text key = Text::util; key <= Text::t413c; key = shifted(key, 1)) {
        if (player.reads(key)) return key;
    }
    return std::nullopt;
}

TEST(Rooms, EachTargetHasItsOwnRefusal) {
    constexpr Item wrong = Item::llavec;
    const struct {
        Scene room;
        Point at;
        std::optional<Text> message;
        std::vector<std::string> sounds;
        std::vector<Flag> flags;
        // A row that leaves its item out holds the wrong key, one that ends in none comes
        // empty-handed, and one that names an item tries that one. Sounds and flags left out mean
        // silence and a fresh start.
        Item item = wrong;
    } refusals[] = {
        {E102TREN, {190, 170}, Text::t101a, {"MetalCerrado.wav"}},
        {E104ESTACION, {175, 220}, Text::cerrada, {"PuertaMetalCerrada.wav"}},
        {E108BEBEDERO, {240, 160}, Text::t108a},
        {E110BANCO, {285, 172}, Text::t110a, {"ColocarMetal.wav"}},
        {E115PHOTEL, {272, 142}, Text::t115a, {"ColocarMetal.wav"}},
        {E116PAPELES, {240, 150}, Text::t116b},
        {E116HABITACION, recordPlayer, Text::t116a},
        {E119IBARBERIA, {176, 100}, Text::cerrada, {"CajaCerrada.wav"}},
        {E121DERECHA, {160, 86}, Text::t121a, {"GirarValvula.wav"}},
        {E121DERECHA, {355, 112}, Text::t121a, {"GirarValvula.wav"}},
        {E125HERRERO, {120, 141}, Text::t125a, {"ArmarioCerrado.wav"}},
        {E125HERRERO, {252, 190}, Text::cerrada, {"CajaCerrada.wav"}},
        {E128BODEGA, {319, 220}, Text::cerrada, {"AbrirCloset.wav"}},
        {E131SALIDA, snake, Text::t131a, {"cascabel.wav"}},
        {E133CARCEL, {268, 164}, Text::t133a, {"MetalCerrado.wav"}},
        {E202CHATARRA, {130, 119}, Text::t101a, {"MetalCerrado.wav"}},
        {E204HUB, {400, 220}, Text::t204a, {"sSalpicar.wav"}},
        {E205PORTONES, {256, 151}, Text::t205a, {"Cadenas.wav"}},
        {E209COMPUERTA, {200, 130}, Text::t209a, {"ArmarioCerrado.wav"}},
        {E210CABANA, {298, 180}, Text::t210a, {"MoverMadera.wav"}},
        {E210CABANA, {298, 180}, Text::t210b, {"MoverMadera.wav"}, {}, Item::barra},
        {E212HUBC, {240, 210}, Text::t212b},
        {E212HUBC, {80, 80}, std::nullopt},
        {E213CASAA, {285, 55}, Text::t213a, {"ArmarioCerrado.wav"}},
        {E214ICASAA, {236, 198}, Text::t214a, {}, {}, Item::soga},
        {E214ICASAA, {236, 198}, Text::t214e, {}, {}, Item::hacha},
        {E214ICASAA, {110, 150}, Text::t214b},
        {E214ICASAA, {236, 198}, Text::t214c, {}, {agujeroa}, Item::soga},
        {E214ICASAA, {236, 198}, Text::t214d, {}, {agujeroa}},
        {E214ICASAA, {236, 198}, Text::t214d, {}, {agujeroa, poleac}},
        {E215BAUL, {285, 225}, Text::t215a, {"ArmarioCerrado.wav"}},
        {E219CASAC, {334, 180}, Text::cerrada, {"CajaCerrada.wav"}},
        {E221ESCRITORIO, deskKey, Text::t221a, {"ArmarioCerrado.wav"}},
        {E221ESCRITORIO, deskKey, std::nullopt, {"AbrirMecanismo.wav"}, {llaveec}},
        {E302EGRUTA, {210, 100}, Text::t302a},
        {E302EGRUTA, {300, 130}, Text::t302b},
        {E302EGRUTA, {300, 130}, Text::t302c, {}, {polvorac}},
        {E302EGRUTA, {267, 160}, Text::t302d, {"sfosforo.wav"}, {polvorac, mechac}, Item::fosforos},
        {E302EGRUTA, {267, 160}, std::nullopt, {}, {polvorac, mechac, mecham}},
        {E303GRUTA, {378, 105}, Text::t303a},
        {E306ARENAS, {230, 170}, Text::t306a},
        {E307CAMARA, column, Text::t307a, {}, {}, Item::lingote},
        {E307CAMARA, column, Text::t307a, {}, {estrellac}, Item::emblema},
        {E308DERECHA, {263, 193}, Text::cerrada, {"PuertaMetalCerrada.wav"}},
        {E311PIEDRA, {312, 60}, Text::t311a},
        {E312HUBARENA, {355, 150}, Text::t302a},
        {E313BODEGA, {243, 170}, Text::t313a},
        {E314TECHO, {206, 73}, Text::t314a},
        {E315IBODEGA, bottle, Text::t315a},
        {E315IBODEGA, bottle, Text::t315b, {}, {botellonc}, Item::bverde},
        {E315IBODEGA, bottle, Text::t315c, {}, {botellonc, azulv}, Item::bamarillo},
        {E315IBODEGA, bottle, Text::t315e, {}, {botellonc, azulv, verdev}},
        {E316CASCADA, {220, 220}, Text::t316a},
        {E318SUBIDA, {215, 139}, Text::t318a},
        {E404IESTABLO, {242, 190}, std::nullopt},
        {E404IESTABLO, {242, 190}, Text::t404b, {}, {}, Item::botellon},
        {E404IESTABLO, pumpLever, Text::t404a, {"GirarValvula.wav", "GirarValvula.wav"}, {baldec}},
        {E405CARRETA, {168, 119}, Text::t405a, {"ArmarioCerrado.wav"}},
        {E406TANQUE, {342, 235}, Text::t406a, {"ColocarMetal.wav"}},
        {E406TANQUE, {334, 171}, Text::t406a, {"ColocarMetal.wav"}},
        {E411CASALATON, {208, 220}, Text::cerrada, {"CajaCerrada.wav"}},
        {E412ICASA, {258, 212}, Text::t412a},
        {E412ICASA, {258, 212}, Text::t412b, {}, {orovm}},
        {E413RUINAS, planks, std::nullopt},
        {E413RUINAS, planks, Text::t413a, {"AbrirHorno.wav"}, {}, none},
        {E413RUINAS, {310, 195}, std::nullopt, {}, {}, Item::maderac},
        {E413RUINAS, crucible, Text::t413b, {}, {crisolc, oroc}, Item::guantes},
        {E413RUINAS, crucible, Text::t413c, {}, {crisolc, oroc, fsoplado}},
    };
    for (const auto& each : refusals) {
        SCOPED_TRACE(nameOf(each.room) + ", row " + std::to_string(&each - refusals));
        Player player;
        arrive(player, each.room, each.flags, each.item);
        const std::string before = player.game().estado.record();
        player.tap(each.at);
        EXPECT_EQ(message(player), each.message);
        // The sounds are read only after three seconds, so one that comes late is counted as well.
        // The pump lever, for example, has to sound twice.
        player.wait(3s);
        EXPECT_EQ(player.heard(), each.sounds);
        EXPECT_EQ(player.selected(), each.item);
        // A refusal must leave no trace in the saved progress, whatever it says or plays.
        EXPECT_EQ(player.game().estado.record(), before);
    }
}

TEST(Rooms, SomeStepsKeepTheirItemAndSomeOfThoseKeepItSelected) {
    const struct {
        Scene room;
        Item item;
        Point at;
        Flag step;
        // Tells whether the item is still in hand after the step. The player keeps the item in
        // every row, but the same bar stays selected at E102TREN and is put away at E202CHATARRA.
        bool selected;
        std::vector<Flag> flags;
    } uses[] = {
        {E102TREN, Item::barra, {190, 170}, ptrenc, true},
        {E405CARRETA, Item::barra, {168, 119}, carretaa, true},
        {E303GRUTA, Item::soplador, {378, 105}, codigor, true},
        {E413RUINAS, Item::soplador, crucible, fsoplado, true, {crisolc, oroc}},
        {E202CHATARRA, Item::barra, {130, 119}, pia, false},
        {E205PORTONES, Item::cizalla, {256, 151}, portonca, false},
        {E302EGRUTA, Item::fosforos, {267, 205}, piedraex, false, {polvorac, mechac, mecham}},
        {E318SUBIDA, Item::bverde, {215, 139}, escaleral, false},
        {E413RUINAS, Item::fosforos, planks, fuegoe, false, {Flag::maderac}},
    };
    for (const auto& each : uses) {
        SCOPED_TRACE(each.step);
        Player player;
        arrive(player, each.room, each.flags, each.item);
        player.tap(each.at);
        // No time passes after the tap, so the step must be recorded at once and not when its
        // animation ends.
        EXPECT_TRUE(player.has(each.step));
        EXPECT_EQ(player.scene(), each.room);
        EXPECT_THAT(player.items(), ElementsAre(each.item));
        EXPECT_EQ(player.selected(), each.selected ? each.item : none);
        // The item bar goes with the selection: it stays open while the item is still in hand and
        // closes when it is put away.
        EXPECT_EQ(player.game().hud.barOpen(), each.selected);
    }
}

TEST(Rooms, ADoorTakesATapToOpenAndAnotherToEnterOnEveryVisit) {
    // Even the quickest door needs a moment between the taps. A second tap at the same instant as
    // the first must not enter, and one a millisecond later must.
    constexpr Ms atOnce = 1ms;
    const struct {
        Scene room;
        Point at;
        Scene inside;
        Ms admitsAfter;
        std::vector<Flag> flags;
    } doors[] = {
        {E106COMISARIA, {290, 150}, E109ICOMISARIA, atOnce},
        {E110BANCO, {280, 160}, E111IBANCO, 600ms, {pbancoa}},
        {E112HUBHOTEL, {105, 207}, E113BODEGA, atOnce, {portonbc}},
        {E115HOTEL, {415, 177}, E116IHOTEL, atOnce, {photela}},
        {E118BARBERIA, {238, 180}, E119IBARBERIA, atOnce},
        {E121DERECHA, {355, 112}, E401ESTABLO, atOnce, {mactivada}},
        {E125HERRERO, {252, 190}, E126IHERRERO, 800ms, {phabierta}},
        {E205PORTONES, {300, 160}, E206IPORTON, atOnce, {portonca}},
        {E216CASAB, {254, 185}, E217ICASAB, atOnce},
        {E219CASAC, {334, 180}, E220ICASAC, 800ms, {ptallera}},
        {E403ENTRADA, {236, 200}, E404IESTABLO, atOnce},
        {E408CABANA, {214, 176}, E409ICABANA, 800ms},
        {E411CASALATON, {208, 220}, E412ICASA, 800ms, {platona}},
    };
    for (const auto& door : doors) {
        Player player;
        arrive(player, door.room, door.flags);
        // The second visit shows that the door has shut again behind the player and needs both
        // taps once more.
        for (int visit = 0; visit < 2; ++visit) {
            player.heard();
            player.tap(door.at);
            // This stops one millisecond short of the limit. The bank's door admits after 600 ms,
            // so the tap at 599 ms must neither enter nor play a second sound, and the one at 600
            // ms must enter.
            player.wait(door.admitsAfter - 1ms);
            player.tap(door.at);
            EXPECT_EQ(player.scene(), door.room);
            EXPECT_THAT(player.heard(), ElementsAre("AbrirPuerta.wav")) << door.room;
            player.wait(1ms);
            player.tap(door.at);
            EXPECT_EQ(player.scene(), door.inside);
            player.tap(Player::backArrow);
        }
    }
}

// The banner after a step is the one its new state calls for, not the one from before. Pouring
// Item::bazul with only botellonc set gives t315c, the same text the refusals expect once
// botellonc and azulv are both set.
TEST(Rooms, OneTapFinishesAStepAndSaysWhatIsWantedNext) {
    const struct {
        Scene room;
        Item item;
        Point at;
        std::optional<Text> message;
        std::vector<Flag> flags;
    } steps[] = {
        {E315IBODEGA, Item::botellon, bottle, std::nullopt},
        {E315IBODEGA, Item::bazul, bottle, Text::t315c, {botellonc}},
        {E315IBODEGA, Item::bverde, bottle, Text::t315e, {botellonc, azulv}},
        {E315IBODEGA, Item::bamarillo, bottle, Text::t315d, {botellonc, azulv, verdev}},
        {E413RUINAS, Item::oro, crucible, Text::t413b, {crisolc}},
        {E413RUINAS, Item::fosforos, planks, Text::t413b, {Flag::maderac, crisolc, oroc}},
        {E413RUINAS, Item::soplador, crucible, Text::t413c, {crisolc, oroc}},
        {E413RUINAS, Item::soplador, planks, std::nullopt, {Flag::maderac, crisolc, oroc}},
        {E413RUINAS, Item::guantes, crucible, std::nullopt, {crisolc, oroc, fsoplado}},
        {E212HUBC, Item::botas, {240, 210}, Text::t212a},
        {E302EGRUTA, Item::ron, {267, 205}, Text::t302e, {polvorac, mechac}},
        {E412ICASA, Item::baldel, {258, 212}, Text::util, {orovm}},
    };
    for (const auto& step : steps) {
        Player player;
        arrive(player, step.room, step.flags, step.item);
        const std::string before = player.game().estado.record();
        player.tap(step.at);
        // The record must differ, so a tap that merely shows the right text does not pass as a
        // finished step.
        EXPECT_NE(player.game().estado.record(), before) << step.item;
        EXPECT_EQ(message(player), step.message) << step.item;
    }
}

TEST(Rooms, ASuccessClearsTheRefusalThatStillShows) {
    for (const auto& [item, at] : {std::pair{Item::fosforos, planks}, {Item::guantes, crucible}}) {
        Player player;
        // This does not go through arrive because the item has to be carried but not yet selected.
        // The bare tap on the crucible can then raise a refusal before the item is used.
        player.continueIn(E413RUINAS, {{Flag::maderac, crisolc, oroc, fsoplado}, {item}});
        player.tap(crucible);
        player.use(item, at);
        EXPECT_EQ(message(player), std::nullopt) << item;
    }
}

TEST(Rooms, SomeStepsWaitForTheAnimationBeforeThem) {
    struct Tap {
        Point at;
        Item with = none;
    };
    const struct {
        Scene room;
        std::vector<Flag> flags;
        Tap first;
        Ms animation;
        Tap second;
    } waits[] = {
        {E307CAMARA, {}, {column, Item::estrella}, 2500ms, {column, Item::lingote}},
        {E307CAMARA, {estrellac}, {column, Item::lingote}, 2500ms, {column, Item::emblema}},
        {E120ISALON,
         {bverdesr, bamarillasr, bnaranjasr},
         {{400, 220}},
         2200ms - SceneManager::changeTime,
         {{238, 147}}},
        {E404IESTABLO, {baldec, tuberiac}, {pumpLever}, 2500ms, {{242, 215}}},
        {E412ICASA, {}, {{258, 212}, Item::fundido}, 2000ms, {{258, 212}, Item::baldel}},
        {E315IBODEGA, {botellonc, azulv, verdev}, {bottle, Item::bamarillo}, 500ms, {bottle}},
        {E308DERECHA, {}, {{263, 193}, Item::acido}, 4000ms, {{263, 193}}},
        {E219CASAC, {}, {{334, 180}, Item::llaveo}, 800ms, {{334, 180}}},
        {E121DERECHA, {}, {{355, 112}, Item::banda}, 5000ms, {{355, 112}}},
        {E205PORTONES, {}, {{300, 160}, Item::cizalla}, 500ms, {{300, 160}}},
    };
    for (const auto& [room, flags, first, animation, second] : waits) {
        SCOPED_TRACE(room);
        Player player;
        std::vector holding{first.with, second.with};
        // The empty item stands for a tap with a bare hand, so it must not end up in the list of
        // things carried.
        std::erase(holding, none);
        player.continueIn(room, {flags, holding});
        if (first.with != none) player.hand().select(first.with);
        player.tap(first.at);
        const Timeline& clock = player.game().stage.timeline;
        // The end is fixed right after the first tap. If selecting the second item takes time, the
        // wait below shrinks by as much, and the check still falls one millisecond before the end.
        const Ms end = clock.now() + animation;
        if (second.with != none) player.hand().select(second.with);
        player.wait(end - clock.now() - 1ms);

        const auto answered = [&, at = second.at] {
            const std::string before = player.game().estado.record();
            // Earlier sounds are cleared first, so an answer means that this very tap played
            // something or changed the record.
            player.heard();
            player.tap(at);
            return !player.heard().empty() || player.game().estado.record() != before;
        };
        // The tap that comes too early must also leave the animation alone, since the same tap has
        // to work one millisecond later.
        EXPECT_FALSE(answered());
        player.wait(1ms);
        EXPECT_TRUE(answered());
    }
}

TEST(Rooms, WhatIsTakenWhileItFadesInStaysGone) {
    Player player;
    arrive(player, E119IBARBERIA, {}, Item::llavep);
    player.tap({176, 100});
    // The scissors are taken only 50 ms after the box opens, while they are still fading in. The
    // fade goes on after that and must not bring their picture back, and the extra tap must not
    // hand them over twice.
    player.wait(50ms);
    player.tap({176, 100});
    player.tap({176, 100});
    player.wait(1s);
    EXPECT_THAT(player.items(), ElementsAre(Item::tijeras));
    EXPECT_FALSE(player.sees("e119tijeras.png"));

    player.continueIn(E214ICASAA, {{poleac}, {Item::martillo, Item::soga}});
    player.use(Item::martillo, {236, 198});
    player.wait(200ms);
    // The rope is used 200 ms after the hammer, before the picture from that first step has
    // settled. Four seconds later only the final picture may be left.
    player.use(Item::soga, {236, 198});
    player.wait(4s);
    EXPECT_TRUE(player.sees("e124baulf.png"));
    EXPECT_FALSE(player.sees("e214bauld.png"));
}

TEST(Rooms, FarViewsFollowWhatWasDoneElsewhere) {
    const struct {
        Scene room;
        const char* picture;
        Flag step;
        bool showsAfter;
        std::vector<Flag> earlier;
    } views[] = {
        {E101ENTRADA, "e101abierto.jpg", pverdea, true},
        {E103HUB, "e103abierto.jpg", pverdea, true},
        {E104ESTACION, "e104ma.jpg", maletada, true, {pverdea, maletaia}},
        {E105HUBD, "e105barras.png", pbancoa, false},
        {E111IBANCO, "e111nresuelto.jpg", cfabierta, true},
        {E111IBANCO, "e111nresuelto.jpg", ororesuelto, false, {cfabierta}},
        {E116OFICINA, "e116aresuelto.jpg", abacor, true},
        {E201ENTRADA, "e201carrito.jpg", carritov, false},
        {E204HUB, "e204cadena.png", portonca, false},
        {E204HUB, "e204maderos.png", maderosa, false},
        {E207MINAS, "e207compuerta.png", compuertaa, true},
        {E207MINAS, "e207oro.png", compuertaa, true},
        {E207MINAS, "e207oro.png", orot, false, {compuertaa}},
        {E207MINAS, "e207abierto.png", palancasr, true},
        {E214ICASAA, "e214candado.png", candadoba, false, {agujeroa, poleac, baulf}},
        {E218ANEXO, "e218abierto.jpg", escritorioa, true},
        {E301ENTRADA, "e301polvora.png", polvorac, true},
        {E301ENTRADA, "e301mecha.png", mechac, true, {polvorac}},
        {E301ENTRADA, "e301mecha.png", piedraex, false, {polvorac, mechac}},
        {E301ENTRADA, "e301rocap.png", piedraex, false},
        {E311PIEDRA, "e312escalera.png", escalerac, true},
        {E312HUBARENA, "e312escalera.png", escalerac, true},
        {E312HUBARENA, "e312rocab.png", armad, false},
        {E410HUBCASAS, "e410abierto.png", caballosr, true},
    };
    // Each view is a copy, so adding the step to its earlier flags leaves the table as it was.
    for (auto view : views) {
        Player player;
        arrive(player, view.room, view.earlier);
        // The picture must be in the opposite state before the step, or the check after it would
        // prove nothing. The bars of e105barras.png, for instance, have to be there first and be
        // gone once pbancoa is set.
        EXPECT_NE(player.sees(view.picture), view.showsAfter) << view.picture;
        view.earlier.push_back(view.step);
        arrive(player, view.room, view.earlier);
        EXPECT_EQ(player.sees(view.picture), view.showsAfter) << view.picture;
    }
}

/// Looks into the notebook and closes it, which builds the room anew.
void comeBack(Player& player) {
    player.openNotebook();
    player.tap({439, 59});
    player.heard();
}

TEST(Rooms, APriedPanelStaysOpenForThatVisitAndSwingsByHandOnLaterOnes) {
    constexpr Point panel{130, 119};
    Player player;
    // The three flags given leave only pia to set, and the first pry is expected to bring the clue
    // pista03 as well.
    arrive(player, E202CHATARRA, {pib, pda, pdb}, Item::barra);
    // The two taps are 250 ms apart, so the second lands while the panel may still be swinging. On
    // a later visit the pair has to count as one swing: the first call opens the panel and the
    // next one shuts it. If both taps counted, the piece would be hidden again after the first
    // call.
    const auto tapShowsPiece = [&] {
        player.tap(panel);
        player.wait(250ms);
        player.tap(panel);
        player.wait(1s);
        return player.sees("clavea.png");
    };
    EXPECT_TRUE(tapShowsPiece());
    EXPECT_TRUE(player.has(pista03));
    // During the visit in which it was pried, more taps must not shut the panel.
    EXPECT_TRUE(tapShowsPiece());
    player.wait(1s);
    comeBack(player);
    EXPECT_FALSE(player.sees("clavea.png"));
    EXPECT_TRUE(tapShowsPiece());
    EXPECT_FALSE(tapShowsPiece());
}

TEST(Rooms, TheMachinesDoorShutsAgainButItsHatchStaysOpen) {
    constexpr Point rope{316, 174};
    Player player;
    player.continueIn(E203MAQUINA, {.holding = {Item::tijeras}});
    player.use(Item::tijeras, rope);
    EXPECT_FALSE(player.has(ccortada)) << "the first tap only opens the door";
    player.wait(500ms);
    // After this tap the rope gives its refusal instead of being cut, although the scissors are
    // still carried.
    player.tap(Hand::bag);
    player.heard();
    player.tap(rope);
    EXPECT_EQ(message(player), Text::t203a);
    EXPECT_THAT(player.heard(), ElementsAre("SonidoCuerda.wav"));

    player.use(Item::tijeras, rope);
    comeBack(player);
    EXPECT_FALSE(player.sees("e203abierto.png"));
    // The cut rope has freed the hatch for good, so the key can be taken after coming back,
    // without a second cut, and the door shows open again.
    player.tap({306, 240});
    player.wait(500ms);
    EXPECT_THAT(player.items(), ElementsAre(Item::llavemetal));
    EXPECT_TRUE(player.sees("e203abierto.png"));
    EXPECT_FALSE(player.sees("e203cuerda.png"));
}

TEST(Rooms, TheMailboxesForgetAHalfTryAndFallSilentOnceSolved) {
    Player player;
    arrive(player, E402BUZONES, {});
    // The answer is vbgr. Its halves are entered on either side of a look into the notebook, which
    // has to wipe the first half, so the second alone opens nothing.
    work::mailboxes(player, "vb");
    comeBack(player);
    EXPECT_FALSE(player.sees("e402verde.png"));
    work::mailboxes(player, "gr");
    EXPECT_FALSE(player.has(buzonesa));

    arrive(player, E402BUZONES, {buzonesa});
    work::mailboxes(player, "bgr");
    EXPECT_THAT(player.heard(), IsEmpty());
    // On a solved lock the boxes no longer react, but the pipe can still be taken. The opened box
    // is seen until the room is built anew.
    player.tap({317, 197});
    EXPECT_THAT(player.items(), ElementsAre(Item::tuberia));
    EXPECT_TRUE(player.sees("e402verde.png"));
    comeBack(player);
    EXPECT_FALSE(player.sees("e402verde.png"));
}

TEST(Rooms, AnOpenDrawerCoversTheOneBelowAndTheTopOneHoldsTheKey) {
    constexpr Point top{286, 81}, below{286, 106};
    Player player;
    arrive(player, E116IHOTEL, {});
    player.tap(top);
    EXPECT_TRUE(player.sees("e116llave.png"));
    // The open top drawer reaches down over this point, so the tap shuts it and does not open the
    // one below. The key goes out of sight with it.
    player.tap(below);
    EXPECT_FALSE(player.sees("e116gaveta.png"));
    EXPECT_FALSE(player.sees("e116llave.png"));

    player.tap(top);
    // The first tap opens the drawer again and the second takes the key, which leaves the drawer
    // open.
    player.tap(top);
    EXPECT_THAT(player.items(), ElementsAre(Item::llaveo));
    EXPECT_TRUE(player.sees("e116gaveta.png"));
    comeBack(player);
    EXPECT_FALSE(player.sees("e116gaveta.png"));
    player.tap(top);
    EXPECT_FALSE(player.sees("e116llave.png"));
}

bool playing(const Player& player, const std::string& sound) {
    // This looks at what is sounding now on any channel. The list from heard() cannot tell that,
    // as it also names sounds that have already ended.
    return std::ranges::any_of(player.device.channels, [&](const auto& channel) { return channel.second == sound; });
}

TEST(Rooms, TheRecordPlaysOnOverTheMenuAndStopsAtTheBackArrow) {
    Player player;
    arrive(player, E116HABITACION, {}, Item::disco);
    player.tap(recordPlayer);
    // Leaving this early must call off the tune that is still to begin, so nothing may be playing
    // a second later.
    player.wait(499ms);
    player.tap(Player::backArrow);
    player.wait(1s);
    EXPECT_FALSE(playing(player, "tonada.wav")) << "left before the tune began";

    // The disc was used up in the first visit and is not needed again for the tune to play on the
    // next one.
    player.tap({415, 130});
    player.tap(Player::menuButton);
    EXPECT_TRUE(playing(player, "tonada.wav"));
    player.wait(1s);
    player.tap(Player::firstMenuRow);
    player.tap(Player::backArrow);
    EXPECT_FALSE(playing(player, "tonada.wav"));
}

TEST(Rooms, TheWaterfallFallsSilentHoweverItIsLeftAndTheRideEndsWithIt) {
    for (const auto& [at, next] :
         {std::pair{buoy, E317GUARIDA}, {Player::backArrow, E312HUBARENA}, {Player::menuButton, E000MENU}}) {
        Player player;
        arrive(player, E316CASCADA, {salvac});
        // The first tap sets off the ride, and the tap in the loop then interrupts it after 100
        // ms. In the first row that is the buoy once more, so it is tapped twice.
        player.tap(buoy);
        player.wait(100ms);
        EXPECT_TRUE(playing(player, "cascada.wav"));
        player.tap(at);
        player.wait(1250ms);
        EXPECT_EQ(player.scene(), next);
        EXPECT_FALSE(playing(player, "cascada.wav"));
        // A change of scene that the ride had still planned would show up here, 1600 ms after it
        // began.
        player.wait(250ms);
        EXPECT_FALSE(player.game().changingScene());
    }
}

TEST(Rooms, EachLayerOfTheSandsDimsAndBrightensAgainWithinItsBounds) {
    const struct {
        std::string file;
        double dimmest;
        double x;
        double jitter;
    } layers[] = {
        {"e306a1.png", 0.75, 240, 0.5},
        {"e306a2.png", 0.8, 216, 0},
        {"e306a3.png", 0.8, 308, 0.5},
        {"e306a4.png", 0.8, 204, 0},
    };
    Player player;
    arrive(player, E306ARENAS, {});
    player.wait(1s);
    // Holds the lowest and highest alpha seen for each picture. An entry starts at 1 and 0, the
    // wrong way round, so that the first sample replaces both, and try_emplace leaves an entry
    // that exists as it is.
    std::map<std::string, std::pair<double, double>> seen;
    for (Ms waited = 0ms; waited < 4s; waited += 10ms) {
        for (const auto& layer : layers) {
            const Shape shape = player.pictures(layer.file).at(0);
            // The lower limit is that of the dimmest layer and serves for all four. Each layer's
            // own limit is checked after the loop.
            ASSERT_GE(shape.alpha, 0.75 - 1e-9) << layer.file;
            ASSERT_LE(shape.alpha, 0.9 + 1e-9) << layer.file;
            ASSERT_NEAR(shape.transform.origin.x, layer.x, layer.jitter + 1e-9) << layer.file;
            auto& [dimmest, brightest] = seen.try_emplace(layer.file, 1, 0).first->second;
            dimmest = std::min(dimmest, shape.alpha);
            brightest = std::max(brightest, shape.alpha);
        }
        player.wait(10ms);
    }
    for (const auto& layer : layers) {
        // Samples are 10 ms apart and can miss the exact turning point, so a hundredth either way
        // is accepted.
        EXPECT_NEAR(seen[layer.file].first, layer.dimmest, 0.01) << layer.file;
        EXPECT_NEAR(seen[layer.file].second, 0.9, 0.01) << layer.file;
    }
}

TEST(Rooms, TheDeskKeyTurnsOnceAndLeavingCallsOffItsReturn) {
    Player player;
    const auto turnKey = [&] {
        arrive(player, E221ESCRITORIO, {llaveec});
        work::deskDials(player, {3, 2, 1, 3});
        player.heard();
        player.tap(deskKey);
        player.wait(500ms);
    };
    turnKey();
    // The key has already been turned and the return to E218ANEXO is pending. A second tap must
    // not turn it again, so each of the two sounds is heard once.
    player.tap(deskKey);
    player.wait(3s);
    EXPECT_THAT(player.heard(), ElementsAre("AbrirCajaMetal.wav", "AbrirPuerta.wav"));
    EXPECT_EQ(player.scene(), E218ANEXO);

    turnKey();
    // Leaving for the menu before the pending return must cancel it, or the player would be pulled
    // out of the menu. The opened desk stays recorded all the same.
    player.tap(Player::menuButton);
    player.wait(3s);
    EXPECT_EQ(player.scene(), E000MENU);
    EXPECT_TRUE(player.has(escritorioa));
}

TEST(Rooms, TheSnakeIsCharmedAtTheTunesEndButLetsTheHunterPassFromItsStart) {
    Player player;
    arrive(player, E131SALIDA, {}, Item::flauta);
    player.tap(snake);
    EXPECT_EQ(message(player), std::nullopt);
    EXPECT_THAT(player.heard(), ElementsAre("completo.wav"));
    // The text about the charmed snake appears only when the tune is over, so it is absent at
    // first and present after this wait.
    player.wait(RecordingPlatform::everySound);
    EXPECT_EQ(message(player), Text::t131b);

    arrive(player, E131SALIDA, {}, Item::flauta);
    player.tap(snake);
    // This tap comes at the very start of the tune and already leads out. The end of the tune
    // still plays SItem.wav in the next room, but its text must not follow there.
    player.tap(snake);
    EXPECT_EQ(player.scene(), E301ENTRADA);
    player.wait(RecordingPlatform::everySound);
    EXPECT_EQ(message(player), std::nullopt);
    EXPECT_THAT(player.heard(), ElementsAre("completo.wav", "SItem.wav"));
}

TEST(Rooms, AStepsSoundsEndWithTheRoomWhileGiftsAndTheTownsReturnsOutliveIt) {
    const struct {
        Scene room;
        Item item;
        Point at;
        // Most rows stay in the menu they left for. The two rows that name a scene have a timed
        // return of their own, which still takes the player there from the menu.
        Scene endsIn = E000MENU;
        std::vector<Item> gifts;
        std::vector<std::string> sounds;
    } steps[] = {
        {E110BANCO, Item::soplete, {285, 172}},
        {E204HUB, Item::taladro, {400, 220}},
        {E215BAUL, Item::cizalla, {285, 225}},
        {E308DERECHA, Item::acido, {263, 193}},
        {E311PIEDRA, Item::revolver, {312, 60}},
        {E406TANQUE, Item::tuberia, {342, 235}},
        {E108BEBEDERO, Item::anzuelo, {240, 160}, E000MENU, {Item::llaveverde}},
        {E133CARCEL, Item::segueta, {268, 164}, E000MENU, {Item::bola}, {"SItem.wav"}},
        {E115PHOTEL, Item::herramienta, {272, 142}, E115HOTEL},
        {E125HERRERO, Item::gata, {120, 141}, E126IHERRERO},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.room);
        Player player;
        arrive(player, step.room, {}, step.item);
        player.tap(step.at);
        player.hand().tap(Player::menuButton);
        // Whatever was played up to now is dropped, so the sounds found after ten seconds are
        // those that outlived the room. Only E133CARCEL may have one.
        player.heard();
        player.wait(10s);
        EXPECT_EQ(player.scene(), step.endsIn);
        // An empty list also shows that the item used was spent.
        EXPECT_EQ(player.items(), step.gifts);
        EXPECT_EQ(player.heard(), step.sounds);
    }
}

TEST(Rooms, TheCartsWaterAndTheStreetsSmokeStayBehind) {
    Player player;
    arrive(player, E204HUB, {botasu}, Item::taladro);
    player.tap({400, 220});
    // The water has to be running before the player leaves, or its silence afterwards would mean
    // nothing. The smoke gets the same two seconds to appear before the menu is opened.
    player.wait(2s);
    EXPECT_TRUE(playing(player, "sagua.wav"));
    player.tap({275, 120});
    EXPECT_FALSE(playing(player, "sagua.wav"));
    player.wait(2s);
    EXPECT_TRUE(player.sees("smoke3.png"));
    player.tap(Player::menuButton);
    EXPECT_FALSE(player.sees("smoke3.png"));
}

TEST(Rooms, TheTreasuresRestartCallsOffANotebookThatIsStillOpening) {
    Player player;
    arrive(player, E309TESORO, {});
    player.tap({240, 240});
    player.hand().openBar();
    player.tap(Player::notebookButton);
    // No time has passed since the notebook button, so its change of scene is still under way when
    // the restart is tapped. The two seconds that follow would let the notebook appear if it had
    // not been called off.
    player.tap({240, 185});
    player.wait(2s);
    EXPECT_EQ(player.scene(), E000MENU);
}

TEST(Rooms, ABackArrowOverAnotherAreaOnlyGoesBack) {
    const struct {
        Scene room;
        // The tap lies where the arrow and another area of the room overlap. Some rows need a flag
        // to put the room in the state where that happens.
        Point at;
        Scene parent;
        std::vector<Flag> flags;
    } arrows[] = {
        {E108BEBEDERO, Player::backArrow, E106COMISARIA},
        {E112HUBHOTEL, Player::backArrow, E105HUBD, {portonbc}},
        {E115ROTULO, Player::backArrow, E116IHOTEL},
        {E116IHOTEL, {75, 215}, E115HOTEL},
        {E116PAPELES, Player::backArrow, E116OFICINA},
        {E116RESUELTO, Player::backArrow, E116OFICINA},
        {E121DERECHA, {84, 205}, E123SALON},
        {E125HERRERO, {59, 205}, E124IZQUIERDA},
        {E124IZQUIERDA, {59, 210}, E103HUB},
        {E127HUBI, {59, 205}, E124IZQUIERDA},
        {E131SALIDA, {86, 215}, E127HUBI, {candadoca}},
        {E202CHATARRA, Player::backArrow, E201ENTRADA},
        {E212HUBC, Player::backArrow, E204HUB},
        {E214ICASAA, {70, 230}, E213CASAA},
        {E217ICASAB, Player::backArrow, E216CASAB},
        {E304HUBGRUTA, Player::backArrow, E303GRUTA},
        {E309TESORO, Player::backArrow, E308DERECHA},
        {E320INTERIORG, {86, 230}, E319ENTRADA},
        {E413MUEBLE, {59, 210}, E412ICASA},
    };
    for (const auto& arrow : arrows) {
        SCOPED_TRACE(arrow.room);
        Player player;
        arrive(player, arrow.room, arrow.flags);
        player.hand().tap(arrow.at);
        EXPECT_EQ(message(player), std::nullopt);
        player.wait(1s);
        EXPECT_EQ(player.scene(), arrow.parent);
        // The arrow's own click must be the only sound, as a second one would mean that the area
        // beneath had reacted too.
        EXPECT_THAT(player.heard(), ElementsAre("SBoton.wav"));
    }
}

TEST(Rooms, ATimedReturnToTheRoomAlreadyShowingDoesNothing) {
    const struct {
        Scene lock;
        std::function<void(const Player&)> solve;
        Point arrow;
        Scene parent;
    } returns[] = {
        {E130PIANO, [](const Player& player) { work::piano(player, "324131422"); }, {249, 279}, E129IGLESIA},
        {E132CANDADO,
         [](const Player& player) {
             work::padlock(player, {3, 1, 2});
         },
         Player::backArrow, E131SALIDA},
    };
    for (const auto& way : returns) {
        SCOPED_TRACE(way.lock);
        Player player;
        arrive(player, way.lock, {});
        way.solve(player);
        // The lock has just been solved and will send the player back by itself after a while.
        // Going back by hand first leaves that return pending while its target is already on
        // screen.
        player.tap(way.arrow);
        ASSERT_EQ(player.scene(), way.parent);
        bool changedAgain = false;
        // Forty steps of 50 ms watch for two seconds. Comparing the scene at the end would not be
        // enough, since a change from the parent to itself ends in the same place.
        for (int step = 0; step < 40; ++step) {
            player.wait(50ms);
            changedAgain = changedAgain || player.game().changingScene();
        }
        EXPECT_FALSE(changedAgain);
        EXPECT_EQ(player.scene(), way.parent);
    }
}

}  // namespace
}  // namespace malasuerte
