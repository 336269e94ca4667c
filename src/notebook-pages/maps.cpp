#include <algorithm>

#include "engine/scroll_view.h"
#include "notebook-pages/page.h"
#include "shell/banner.h"

namespace malasuerte {
namespace {

constexpr Box sheet = topLeft(0, 0, 840, 690);
constexpr int columns = 6;

/// The cells are numbered from 1, row by row from the top left.
Box cellBox(int cell) {
    constexpr double rowCentres[] = {50, 158, 256, 355, 444, 542, 641};
    const double x = 70 + 140 * ((cell - 1) % columns);
    return cell >= 21 && cell <= 24 ? centred(x, 350, 140, 99) : centred(x, rowCentres[(cell - 1) / columns], 140, 98);
}

struct Tile {
    int cell;
    Scene room;
};

/// A level's first room is numbered 01.
bool opensLevel(Scene room) {
    return nameOf(room).substr(2, 2) == "01";
}

/// A sheet that fills in as the level is explored, with a marker on the room that the player is in. It opens with that
/// room's tile as near the middle of the screen as the sheet allows, or the level's first room's when the player is
/// in a room that has no tile here.
void levelMap(Screen& screen, const std::vector<Tile>& tiles) {
    const Estado& estado = screen.game.estado;
    // The sheet lies on the open notebook, which shows in the margins where the sheet ends.
    openPage(screen, "E000GUIA.jpg");
    const auto view = ScrollView::make(screen.stage, screen.content(), sheet.size, scrollFriction);
    const Object& map = view->content();
    map.picture(picturePath("fmapa.jpg"), sheet);
    for (const auto& [cell, room] : tiles) {
        const std::string file = "m" + std::to_string(100 * levelOf(room) + cell) + ".jpg";
        map.picture(picturePath(file), cellBox(cell)).opaque(estado.visited(room));
    }
    const auto here = std::ranges::find(tiles, estado.escena(), &Tile::room);
    if (here != tiles.end()) {
        map.picture(picturePath("e614luz1.png"), {cellBox(here->cell).centre, {20, 20}})
            .set({.alpha = 0.9, .rotation = -20, .scale = 1.5});
    }
    // A sheet with neither tile opens at its top left corner.
    const auto shown = here != tiles.end() ? here : std::ranges::find_if(tiles, opensLevel, &Tile::room);
    if (shown != tiles.end()) view->scrollTo(canvas.centre - cellBox(shown->cell).centre);
    backButton(screen, Scene::EMAPA, buttonAt(410, 30));
}

}  // namespace

// A level's map opens once the player has been in its first room.
void EMAPA(Screen& screen) {
    openPage(screen, "E000MAPA.jpg");
    const Banner banner(screen.content(), 22);
    const auto region = [&screen, banner](const Box& area, Scene firstRoom, Scene map) {
        if (screen.game.estado.visited(firstRoom)) {
            turnsTo(screen, area, map, Transition::crossfade).stopsTouch();
            return;
        }
        screen.hotspot(nameOf(map), area).stopsTouch().onTap([&screen, banner] {
            if (banner.idle()) banner.show(screen.game.text(Text::area), 3000ms);
        });
    };
    region(topLeft(144, 184, 142, 102), Scene::E101ENTRADA, Scene::EMAPA01);
    region(topLeft(201, 83, 130, 102), Scene::E201ENTRADA, Scene::EMAPA02);
    region(topLeft(331, 109, 117, 121), Scene::E401ESTABLO, Scene::EMAPA04);
    region(topLeft(57, 44, 145, 129), Scene::E301ENTRADA, Scene::EMAPA03);
    backButton(screen);
}

void EMAPA01(Screen& screen) {
    using enum Scene;
    levelMap(screen,
             {{1, E119IBARBERIA},   {2, E118BARBERIA},   {3, E120ISALON},   {4, E121DERECHA},   {5, E116ABACO},
              {6, E116HABITACION},  {7, E133CARCEL},     {8, E130PIANO},    {9, E122EBAR},      {10, E123SALON},
              {11, E116PAPELES},    {12, E116OFICINA},   {13, E132CANDADO}, {14, E129IGLESIA},  {15, E117HUBCENTRAL},
              {16, E111CAJAF},      {17, E113BODEGA},    {18, E116IHOTEL},  {19, E131SALIDA},   {20, E128BODEGA},
              {21, E104ROTULO},     {22, E111IBANCO},    {23, E112PORTON},  {24, E115HOTEL},    {25, E126IHERRERO},
              {26, E127HUBI},       {27, E104ESTACION},  {28, E110BANCO},   {29, E112HUBHOTEL}, {30, E109MAQUINA},
              {31, E125HERRERO},    {32, E124IZQUIERDA}, {33, E103HUB},     {34, E105HUBD},     {35, E106COMISARIA},
              {36, E109ICOMISARIA}, {38, E102TREN},      {39, E101ENTRADA}, {41, E108BEBEDERO}, {42, E107ROTULO}});
}

void EMAPA02(Screen& screen) {
    using enum Scene;
    levelMap(screen, {{1, E215IBAUL},     {2, E221ESCRITORIO}, {3, E218ANEXO},   {4, E217CUADRO},   {7, E215BAUL},
                      {8, E214ICASAA},    {9, E217ICASAB},     {10, E220ICASAC}, {14, E213CASAA},   {15, E216CASAB},
                      {16, E219CASAC},    {21, E212HUBC},      {22, E210CABANA}, {23, E211ICABANA}, {26, E206IPORTON},
                      {28, E208CARROS},   {32, E205PORTONES},  {33, E204HUB},    {34, E207MINAS},   {35, E209COMPUERTA},
                      {38, E202CHATARRA}, {39, E201ENTRADA},   {40, E203MAQUINA}});
}

void EMAPA03(Screen& screen) {
    using enum Scene;
    levelMap(screen, {{6, E320INTERIORG},
                      {8, E307CAMARA},
                      {11, E315IBODEGA},
                      {12, E319ENTRADA},
                      {14, E306ARENAS},
                      {16, E309TESORO},
                      {17, E314TECHO},
                      {18, E318SUBIDA},
                      {20, E305IZQUIERDA},
                      {21, E304HUBGRUTA},
                      {22, E308DERECHA},
                      {23, E313BODEGA},
                      {24, E317GUARIDA},
                      {27, E303GRUTA},
                      {29, E312HUBARENA},
                      {30, E316CASCADA},
                      {33, E302EGRUTA},
                      {35, E311PIEDRA},
                      {39, E301ENTRADA}});
}

void EMAPA04(Screen& screen) {
    using enum Scene;
    levelMap(screen, {{2, E413MUEBLE},
                      {8, E412ICASA},
                      {14, E411CASALATON},
                      {15, E413RUINAS},
                      {19, E414CARRETA},
                      {20, E410HUBCASAS},
                      {21, E409ICABANA},
                      {25, E407VAGON},
                      {26, E406HUBVAGON},
                      {27, E408CABANA},
                      {28, E404IESTABLO},
                      {33, E406TANQUE},
                      {34, E403ENTRADA},
                      {35, E405CARRETA},
                      {40, E401ESTABLO},
                      {41, E402BUZONES}});
}

}  // namespace malasuerte
