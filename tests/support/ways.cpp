/*
 * Takes a player from whichever room it is in to another by the touches that a person would make.
 * A table holds, for each room but the first, the room before it and the tap that leads on. goTo
 * climbs that table from the goal: if it meets the current room it goes one room further in, and
 * if not it goes one room back, and then it looks again from there. Each move checks where it
 * ended and throws when that is another room.
 */
#include "support/ways.h"

namespace malasuerte {
namespace {

using enum Scene;

/// The rooms form a tree. Each is entered from the room that its back arrow returns to.
struct Way {
    Scene room;
    Scene from;
    // Lies in the room that the way starts from. Two rooms may share a point, such as E111CAJAF
    // and E111ORO at 330, 186: the table does not tell which of them opens, and goIn throws if it
    // is not the one asked for.
    Point tap;
    std::optional<Item> with;
};

// E101ENTRADA is the root and has no entry. Every other chain must end there, or goTo would climb
// in a circle, and a room needs a single entry, since the search stops at the first.
constexpr Way ways[] = {
    // The town.
    {E102TREN, E101ENTRADA, {100, 120}},
    {E103HUB, E101ENTRADA, {350, 100}},
    {E104ESTACION, E103HUB, {240, 120}},
    {E104ROTULO, E104ESTACION, {375, 100}},
    {E104MI, E104ESTACION, {175, 220}},
    {E104MD, E104ESTACION, {275, 220}},
    {E104MALETA, E104ESTACION, {230, 184}},
    {E105HUBD, E103HUB, {390, 130}},
    {E106COMISARIA, E105HUBD, {370, 130}},
    {E107ROTULO, E106COMISARIA, {380, 115}},
    {E108BEBEDERO, E106COMISARIA, {165, 215}},
    {E109ICOMISARIA, E106COMISARIA, {290, 150}},
    {E109MAQUINA, E109ICOMISARIA, {280, 150}},
    {E110BANCO, E105HUBD, {80, 110}},
    {E111IBANCO, E110BANCO, {280, 160}},
    {E111CAJAF, E111IBANCO, {330, 186}},
    {E111ORO, E111IBANCO, {330, 186}},
    {E112HUBHOTEL, E105HUBD, {210, 120}},
    {E112PORTON, E112HUBHOTEL, {105, 207}},
    {E113BODEGA, E112HUBHOTEL, {105, 207}},
    {E113ICAJA, E113BODEGA, {155, 220}},
    {E115HOTEL, E112HUBHOTEL, {310, 170}},
    {E115PHOTEL, E115HOTEL, {415, 177}},
    {E116IHOTEL, E115HOTEL, {415, 177}},
    {E115ROTULO, E116IHOTEL, {370, 230}},
    {E116OFICINA, E116IHOTEL, {110, 140}},
    {E116ABACO, E116OFICINA, {110, 140}},
    {E116RESUELTO, E116OFICINA, {110, 140}},
    {E116PAPELES, E116OFICINA, {230, 175}},
    {E116HABITACION, E116OFICINA, {415, 130}},
    {E117HUBCENTRAL, E112HUBHOTEL, {200, 170}},
    {E118BARBERIA, E117HUBCENTRAL, {60, 130}},
    {E119IBARBERIA, E118BARBERIA, {238, 180}},
    {E122EBAR, E117HUBCENTRAL, {240, 120}},
    {E120ISALON, E122EBAR, {250, 200}},
    {E120BVERDESO, E120ISALON, {140, 140}},
    {E120BVERDES, E120ISALON, {240, 140}},
    {E120BNARANJAS, E120ISALON, {342, 140}},
    {E123SALON, E117HUBCENTRAL, {425, 120}},
    {E121DERECHA, E123SALON, {205, 170}},
    {E124IZQUIERDA, E103HUB, {85, 130}},
    {E125HERRERO, E124IZQUIERDA, {120, 130}},
    {E126IHERRERO, E125HERRERO, {252, 190}},
    {E127HUBI, E124IZQUIERDA, {340, 130}},
    {E128BODEGA, E127HUBI, {220, 130}},
    {E129IGLESIA, E128BODEGA, {160, 160}},
    {E130PIANO, E129IGLESIA, {135, 200}},
    {E131SALIDA, E127HUBI, {70, 130}},
    {E132CANDADO, E131SALIDA, {150, 140}},
    {E133CARCEL, E131SALIDA, {150, 140}},
    // The mining camp.
    {E201ENTRADA, E127HUBI, {390, 160}},
    {E202CHATARRA, E201ENTRADA, {80, 120}},
    {E203MAQUINA, E201ENTRADA, {390, 140}},
    {E204HUB, E201ENTRADA, {233, 120}},
    {E205PORTONES, E204HUB, {100, 110}},
    {E206IPORTON, E205PORTONES, {300, 160}},
    {E207MINAS, E204HUB, {400, 220}},
    {E208CARROS, E207MINAS, {70, 125}},
    {E209COMPUERTA, E207MINAS, {400, 130}},
    {E210CABANA, E204HUB, {412, 120}},
    {E211ICABANA, E210CABANA, {295, 170}},
    {E212HUBC, E204HUB, {275, 120}},
    {E213CASAA, E212HUBC, {80, 80}},
    {E214ICASAA, E213CASAA, {289, 175}},
    {E215BAUL, E214ICASAA, {226, 225}},
    {E215IBAUL, E215BAUL, {250, 150}},
    {E216CASAB, E212HUBC, {226, 80}},
    {E217ICASAB, E216CASAB, {254, 185}},
    {E217CUADRO, E217ICASAB, {395, 90}},
    {E218ANEXO, E217ICASAB, {85, 120}},
    {E221ESCRITORIO, E218ANEXO, {300, 180}},
    {E221IESCRITORIO, E218ANEXO, {300, 180}},
    {E219CASAC, E212HUBC, {376, 80}},
    {E220ICASAC, E219CASAC, {334, 180}},
    // The grotto and the sands.
    {E301ENTRADA, E131SALIDA, {400, 150}},
    {E302EGRUTA, E301ENTRADA, {178, 200}},
    {E303GRUTA, E302EGRUTA, {210, 100}},
    {E304HUBGRUTA, E303GRUTA, {150, 190}},
    {E305IZQUIERDA, E304HUBGRUTA, {90, 130}},
    {E306ARENAS, E305IZQUIERDA, {295, 125}},
    {E307CAMARA, E306ARENAS, {230, 170}, Item::sombrilla},
    {E308DERECHA, E304HUBGRUTA, {400, 150}},
    {E309TESORO, E308DERECHA, {263, 193}},
    {E311PIEDRA, E301ENTRADA, {365, 135}},
    {E312HUBARENA, E311PIEDRA, {130, 150}},
    {E313BODEGA, E312HUBARENA, {140, 150}},
    {E314TECHO, E313BODEGA, {243, 195}},
    {E315IBODEGA, E314TECHO, {206, 73}},
    {E316CASCADA, E312HUBARENA, {355, 150}},
    {E317GUARIDA, E316CASCADA, {240, 280}},
    {E318SUBIDA, E317GUARIDA, {240, 135}},
    {E319ENTRADA, E318SUBIDA, {200, 150}},
    {E320INTERIORG, E319ENTRADA, {240, 145}},
    // The stable yard.
    {E401ESTABLO, E121DERECHA, {355, 112}},
    {E402BUZONES, E401ESTABLO, {350, 220}},
    {E403ENTRADA, E401ESTABLO, {295, 100}},
    {E404IESTABLO, E403ENTRADA, {236, 200}},
    {E405CARRETA, E401ESTABLO, {440, 130}},
    {E406TANQUE, E401ESTABLO, {145, 80}},
    {E406HUBVAGON, E401ESTABLO, {48, 110}},
    {E407VAGON, E406HUBVAGON, {85, 100}},
    {E408CABANA, E406HUBVAGON, {400, 100}},
    {E409ICABANA, E408CABANA, {214, 176}},
    {E410HUBCASAS, E406HUBVAGON, {250, 105}},
    {E411CASALATON, E410HUBCASAS, {217, 120}},
    {E412ICASA, E411CASALATON, {208, 220}},
    {E413MUEBLE, E412ICASA, {200, 110}},
    {E413RUINAS, E410HUBCASAS, {395, 135}},
    {E414CARRETA, E410HUBCASAS, {65, 130}},
    {E413PUZZLE, E414CARRETA, {240, 120}},
};

// Gives null for a room without an entry, which ends the climb in goTo.
const Way* wayInto(Scene room) {
    const auto* way = std::ranges::find(ways, room, &Way::room);
    return way == std::end(ways) ? nullptr : way;
}

// Throws instead of noting a failure, because the next touches would land in the wrong room.
void expectToBeIn(const Player& player, Scene room) {
    if (player.scene() != room) throw std::logic_error("In " + nameOf(player.scene()) + " instead of " + nameOf(room));
}

void goIn(const Player& player, const Way& way) {
    if (way.with) {
        player.use(*way.with, way.tap);
    } else {
        player.tap(way.tap);
    }
    // A ride takes a moment, and a door takes a second tap once it is open.
    if (player.scene() == way.from) player.wait(2s);
    // Tapped again only while still in the old room, as in the new one the same point could set
    // off something else.
    if (player.scene() == way.from) player.tap(way.tap);
    expectToBeIn(player, way.room);
}

void goBack(const Player& player) {
    // Read before the tap, which changes the room. The room must have an entry in the table; from
    // E101ENTRADA goTo does not come here for a goal in the table, since its chain passes there.
    const Scene parent = wayInto(player.scene())->from;
    player.tap(player.place("Batras.png"));
    expectToBeIn(player, parent);
}

}  // namespace

// From E104MI to E106COMISARIA, say: the chain E106COMISARIA, E105HUBD, E103HUB, E101ENTRADA has
// no way that starts in E104MI, so it goes back to E104ESTACION and then to E103HUB. There the
// entry of E105HUBD fits, and E106COMISARIA follows in the next round.
void goTo(const Player& player, Scene room) {
    while (player.scene() != room) {
        // The bag's button works as a switch, so it is tapped only if the bar is open.
        if (player.game().hud.barOpen()) player.tap(Hand::bag);
        player.wait(200ms);
        const Way* way = wayInto(room);
        while (way && way->from != player.scene()) way = wayInto(way->from);
        if (way) {
            goIn(player, *way);
        } else {
            goBack(player);
        }
    }
}

}  // namespace malasuerte
