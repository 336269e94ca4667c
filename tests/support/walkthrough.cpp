/*
 * Holds the whole solution of the game as a list of steps, each a room and an act to do there, and
 * plays it. The small builders make the steps, and those for taking and reading throw when the
 * game did not respond as expected, so a broken walk stops where it went wrong. beginStory() must
 * come first, then perform() for each step in order, because later steps use up what earlier ones
 * gathered. recordsAlongWalkthrough() does just that and keeps the saved state found at each step.
 */
#include "support/walkthrough.h"

#include "support/solutions.h"
#include "support/ways.h"

namespace malasuerte {
namespace {

using enum Scene;
using enum Item;

// The act is empty because perform() still goes to the room and waits there, which is all such a
// step needs.
Step look(Scene room) {
    return {room, [](const Player&) {}};
}

Step tap(Scene room, Point at) {
    return {room, [=](const Player& player) { player.tap(at); }};
}

/// Makes the taps in turn; the last of them must put the item in the bag.
Step take(Scene room, Item item, const std::vector<Point>& taps) {
    return {room, [=](const Player& player) {
                for (const Point at : taps) player.tap(at);
                // The item must be the last in the bag, so one that was already held further down
                // does not pass for a new one. The check for an empty bag comes first, as back()
                // needs an element.
                if (player.items().empty() || player.items().back() != item)
                    throw std::logic_error("Did not get " + nameOf(item));
            }};
}

Step take(Scene room, Item item, double x, double y) {
    return take(room, item, {{x, y}});
}

Step use(Scene room, Item item, Point at) {
    // The item and the place are also stored in the step itself, where a caller can read them
    // without running the act. Steps made by the other builders leave these two at their defaults.
    return {room, [=](const Player& player) { player.use(item, at); }, item, at};
}

Step read(Scene room, Scene letter, Point at) {
    return {room, [=](const Player& player) {
                player.tap(at);
                // Checked before closing, because the letter shown is the only proof that the tap
                // hit. Closing it lets the next step start from the room again.
                if (player.game().letter() != letter) throw std::logic_error(nameOf(letter) + " did not open");
                player.tap(Player::closeLetter);
            }};
}

// Answer is deduced from the lock's signature alone, since decay_t blocks deduction from the later
// arguments. That is what lets {3, 4, 6, 8} turn into a vector and "iddid" into a string_view.
// Decay also drops references, so the step keeps its own copy of a vector or string; a string_view
// is only a view, and its text must outlive the step, as a literal does. Default arguments are
// lost through the pointer, so work::tiles has to be given its 12.
template <typename... Answer>
Step solve(Scene room, void (*lock)(const Player&, Answer...), std::decay_t<Answer>... answer) {
    return {room, [=](const Player& player) { lock(player, answer...); }};
}

}  // namespace

// Built on the first call and shared afterwards, so the reference stays valid. The order matters:
// llavem, for example, is taken in E113ICAJA before it is used in E128BODEGA. A step that is moved
// or added must find its items already in the bag.
const std::vector<Step>& walkthrough() {
    static const std::vector<Step> steps{
        // The gate, the bank and the hotel.
        look(E104ROTULO),
        solve(E112PORTON, work::bolts, "iddid"),
        take(E113ICAJA, llavem, 362, 200),
        take(E113ICAJA, taladro, 212, 182),
        use(E128BODEGA, llavem, {319, 220}),
        take(E128BODEGA, soplete, 329, 258),
        use(E110BANCO, soplete, {285, 172}),
        take(E111IBANCO, herramienta, 119, 262),
        use(E115PHOTEL, herramienta, {272, 142}),
        take(E116IHOTEL, llaveo, {{286, 81}, {287, 85}}),
        tap(E116IHOTEL, {290, 30}),
        look(E115ROTULO),
        solve(E116ABACO, work::abacus, {2, 4, 1, 3, 1, 2}),
        look(E116RESUELTO),
        take(E116HABITACION, barra, 152, 236),

        // The safe and the sheriff's desk.
        use(E102TREN, barra, {190, 170}),
        take(E102TREN, carbon, 190, 170),
        use(E116PAPELES, carbon, {240, 150}),
        solve(E111CAJAF, work::safeDial, {3, 4, 6, 8}),
        solve(E111ORO, work::goldBars, work::goldBarSolution),
        take(E111IBANCO, lingote, 318, 258),
        read(E106COMISARIA, POP02, {210, 115}),
        look(E107ROTULO),
        solve(E109MAQUINA, work::typewriter, "quiver"),
        take(E109ICOMISARIA, revolver, 223, 196),
        take(E109ICOMISARIA, estrella, 282, 199),

        // The mining camp.
        use(E202CHATARRA, barra, {130, 119}),
        use(E202CHATARRA, barra, {350, 124}),
        use(E202CHATARRA, barra, {150, 227}),
        use(E202CHATARRA, barra, {355, 228}),
        use(E204HUB, taladro, {400, 220}),
        take(E207MINAS, gancho, 232, 200),
        solve(E208CARROS, work::levers, "bdca"),
        take(E208CARROS, botas, 240, 165),
        use(E212HUBC, botas, {240, 210}),
        use(E213CASAA, gancho, {285, 55}),
        take(E214ICASAA, escalera, 369, 148),
        take(E217CUADRO, llavep, 288, 242),
        use(E219CASAC, llaveo, {334, 180}),
        take(E220ICASAC, disco, 168, 251),
        tap(E220ICASAC, {120, 75}),

        // The barber's, the church and the jail.
        use(E116HABITACION, disco, {230, 70}),
        use(E119IBARBERIA, llavep, {198, 132}),
        take(E119IBARBERIA, tijeras, 176, 100),
        solve(E130PIANO, work::piano, "324131422"),
        solve(E132CANDADO, work::padlock, {3, 1, 2}),
        read(E133CARCEL, POP03, {133, 240}),

        // The snake and the belt.
        {E203MAQUINA,
         [](const Player& player) {
             // Both touches make one step, so the long waits of perform() fall before and after
             // the pair and not between them. The plain tap has to stay ahead of the scissors.
             player.tap({350, 195});
             player.use(tijeras, {316, 174});
         }},
        take(E203MAQUINA, llavemetal, 306, 258),
        use(E221ESCRITORIO, llavemetal, {243, 68}),
        {E221ESCRITORIO,
         [](const Player& player) {
             // The counts follow the order of the dials in work::deskDials: 3 taps at {163, 52}, 2
             // at {319, 54}, 1 at {163, 186} and 3 at {309, 186}. The tap after them lands where
             // the key was used in the step before.
             work::deskDials(player, {3, 2, 1, 3});
             player.tap({243, 68});
         }},
        take(E221IESCRITORIO, soga, 300, 150),
        take(E221IESCRITORIO, flauta, 150, 110),
        use(E131SALIDA, flauta, {418, 195}),
        take(E311PIEDRA, hacha, 400, 216),
        use(E311PIEDRA, revolver, {312, 60}),
        use(E313BODEGA, escalera, {243, 170}),
        take(E314TECHO, banda, 406, 64),

        // The saloon and the stable yard.
        take(E120ISALON, fosforos, 239, 243),
        read(E120ISALON, POP01, {210, 220}),
        solve(E120BVERDESO, work::shelf, "e120v", {2, 5, 1, 6, 4, 3}),
        solve(E120BVERDES, work::shelf, "e120b", {5, 3, 6, 2, 4, 1}),
        solve(E120BNARANJAS, work::shelf, "e120n", {4, 1, 6, 3, 2, 5}),
        take(E120ISALON, ron, 238, 147),
        read(E121DERECHA, POP09, {190, 240}),
        use(E121DERECHA, banda, {160, 86}),
        use(E405CARRETA, barra, {168, 119}),
        take(E405CARRETA, mecha, 178, 143),
        take(E407VAGON, cizalla, 320, 196),
        read(E407VAGON, POP04, {130, 220}),
        solve(E413PUZZLE, work::tiles, 12),
        take(E414CARRETA, soplador, 216, 147),

        // The trunk in the wall.
        use(E205PORTONES, cizalla, {256, 151}),
        take(E206IPORTON, aceite, 361, 115),
        take(E206IPORTON, martillo, 227, 233),
        use(E209COMPUERTA, aceite, {200, 130}),
        take(E209COMPUERTA, oro, 188, 177),
        use(E210CABANA, hacha, {298, 180}),
        take(E211ICABANA, maderac, 222, 117),
        take(E211ICABANA, polea, 319, 43),
        use(E214ICASAA, martillo, {236, 192}),
        use(E214ICASAA, polea, {110, 150}),
        use(E214ICASAA, soga, {236, 198}),
        use(E215BAUL, cizalla, {285, 225}),
        take(E215IBAUL, gata, 290, 172),
        take(E215IBAUL, anzuelo, 173, 222),

        // The suitcases and the ball.
        use(E108BEBEDERO, anzuelo, {240, 160}),
        use(E104ESTACION, llaveverde, {228, 152}),
        solve(E104MI, work::suitcase, {4, 1, 7}),
        solve(E104MD, work::suitcase, {8, 5, 2}),
        take(E104MALETA, bamarillo, 184, 116),
        take(E104MALETA, ganzua, 160, 240),
        take(E104MALETA, salvavidas, 349, 166),
        use(E125HERRERO, gata, {120, 141}),
        take(E126IHERRERO, segueta, 246, 290),
        use(E133CARCEL, segueta, {268, 164}),

        // The blast.
        use(E314TECHO, bola, {206, 73}),
        take(E315IBODEGA, polvora, 378, 169),
        read(E315IBODEGA, POP08, {295, 235}),
        use(E302EGRUTA, polvora, {330, 141}),
        use(E302EGRUTA, mecha, {330, 135}),
        use(E302EGRUTA, ron, {267, 205}),
        use(E302EGRUTA, fosforos, {267, 205}),
        use(E303GRUTA, soplador, {378, 105}),
        tap(E304HUBGRUTA, {240, 180}),
        read(E304HUBGRUTA, POP10, {200, 295}),
        take(E305IZQUIERDA, balde, 153, 100),

        // Water, and the brass house.
        solve(E402BUZONES, work::mailboxes, "vbgr"),
        take(E402BUZONES, tuberia, 317, 197),
        take(E406TANQUE, botellon, 95, 165),
        use(E406TANQUE, tuberia, {342, 235}),
        use(E404IESTABLO, balde, {242, 210}),
        tap(E404IESTABLO, {280, 70}),
        take(E404IESTABLO, baldel, 242, 215),
        take(E409ICABANA, crisol, 356, 268),
        use(E411CASALATON, ganzua, {208, 220}),
        take(E412ICASA, bverde, 399, 127),
        take(E413MUEBLE, sombrilla, 120, 160),
        read(E413MUEBLE, POP06, {290, 95}),

        // Behind the waterfall.
        use(E316CASCADA, salvavidas, {220, 220}),
        use(E318SUBIDA, bverde, {215, 139}),
        take(E320INTERIORG, guantes, 246, 299),
        read(E320INTERIORG, POP07, {120, 235}),

        // The emblem.
        use(E413RUINAS, maderac, {310, 222}),
        use(E413RUINAS, fosforos, {310, 222}),
        use(E413RUINAS, crisol, {305, 172}),
        use(E413RUINAS, oro, {305, 172}),
        use(E413RUINAS, soplador, {305, 172}),
        use(E413RUINAS, guantes, {305, 172}),
        use(E412ICASA, fundido, {258, 212}),
        use(E412ICASA, baldel, {258, 212}),

        // The column and the treasure.
        use(E307CAMARA, estrella, {218, 195}),
        use(E307CAMARA, lingote, {218, 195}),
        use(E307CAMARA, emblema, {218, 195}),
        take(E307CAMARA, bazul, 218, 189),
        use(E315IBODEGA, botellon, {220, 143}),
        use(E315IBODEGA, bazul, {220, 143}),
        use(E315IBODEGA, bverde, {220, 143}),
        use(E315IBODEGA, bamarillo, {220, 143}),
        take(E315IBODEGA, acido, 220, 143),
        use(E308DERECHA, acido, {263, 193}),
        look(E309TESORO),
    };
    return steps;
}

// Goes from the title through the menu to the start of play, tapping past four texts with half a
// second after each. It needs a Player whose folder holds no earlier game, as a fresh one does.
void beginStory(Player& player) {
    player.resume();
    for (int text = 0; text < 4; ++text) {
        player.tap({100, 260});
        player.wait(500ms);
    }
}

void perform(const Player& player, const Step& step) {
    goTo(player, step.room);
    // Time for what begins on entering the room to pass before the act touches it.
    player.wait(3s);
    step.act(player);
    // The wait also finishes the saves, so the file on disk is up to date once this returns.
    player.wait(8s);
    // The bag is touched only while the bar is open, so a step that ended with it shut gets no
    // extra tap.
    if (player.game().hud.barOpen()) player.tap(Hand::bag);
}

// Plays the whole game once, on the first call, and returns the same list from then on. Entry i is
// the state just before step i acts, so there is one entry more than there are steps. If a step
// throws, nothing is kept and the next call plays again from the start.
const std::vector<std::string>& recordsAlongWalkthrough() {
    static const std::vector<std::string> records = [] {
        Player player;
        beginStory(player);
        std::vector<std::string> saved;
        for (const Step& step : walkthrough()) {
            // The walk comes before the record, so that the saved state is already in the room of
            // its step.
            goTo(player, step.room);
            saved.push_back(player.game().estado.record());
            perform(player, step);
        }
        // The extra entry: the state after the last step, with the story done.
        saved.push_back(player.game().estado.record());
        return saved;
    }();
    return records;
}

}  // namespace malasuerte
