// Draws any scene or letter as the game does, and tells the art scripts where its pictures and touch areas lie.

#include <SDL_image.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <set>
#include <sstream>

#include "engine/numbers.h"
#include "hand.h"
#include "platform/window.h"
#include "quiet_desktop.h"
#include "room/answers.h"
#include "scenes.h"
#include "scratch_folder.h"

namespace malasuerte {
namespace {

struct Options {
    std::string scene, output, language = "en", pictures, play;
    std::vector<std::string> flags, items;
    int at = SceneManager::changeTime.count();
    std::optional<WindowOptions> window;
    bool outline = false, bare = false, list = false, answers = false, scenery = false;
};

// Enum cannot be deduced and must be named. An unknown name ends the program with exit code 1,
// through the catch of main.
template <typename Enum>
Enum lookUp(const std::string& name) {
    if (const auto value = named<Enum>(name)) return *value;
    throw std::runtime_error("Nothing is called " + name);
}

// Adds the quotes and escapes nothing, so it is for names without quotes, backslashes or control
// characters.
std::string json(std::string_view text) {
    return '"' + std::string(text) + '"';
}

// Rounds to four decimals, so 12.34567 becomes 12.3457. Adding 0.0 turns a negative zero, as from
// -0.00002, into a plain 0.
std::string json(double number) {
    return formatNumber(std::round(number * 1e4) / 1e4 + 0.0);
}

// Text longer than the opening bracket means that a part is already there and a comma is due. No
// parts give just the two brackets.
std::string joined(const std::vector<std::string>& parts, const std::string& brackets) {
    std::string text(1, brackets[0]);
    for (const std::string& part : parts) text += (text.size() > 1 ? "," : "") + part;
    return text + brackets[1];
}

template <std::size_t count>
std::string json(const std::array<int, count>& numbers) {
    std::vector<std::string> parts;
    for (const int number : numbers) parts.push_back(json(number));
    return joined(parts, "[]");
}

std::string field(std::string_view name, const auto& value) {
    return json(name) + ':' + json(value);
}

std::string answersAsJson() {
    using namespace answers;
    std::array<int, piano.size()> keys{};
    // The piano's answer is a text of digits; '7' - '0' is 7, so it comes out as an array of
    // numbers.
    std::ranges::transform(piano, keys.begin(), [](char digit) { return digit - '0'; });
    return joined(
        {field("bolts", bolts), field("typewriter", typewriter), field("safe", safe), field("abacus", abacus),
         field("leftSuitcase", leftSuitcase), field("rightSuitcase", rightSuitcase), field("piano", keys),
         field("padlock", padlock), field("leftShelf", leftShelf), field("middleShelf", middleShelf),
         field("rightShelf", rightShelf), field("levers", levers), field("desk", desk), field("mailboxes", mailboxes)},
        "{}");
}

bool shows(const Shape& shape, const std::string& file) {
    const auto* picture = std::get_if<Picture>(&shape.content);
    return picture && picture->file == picturePath(file);
}

/// Where the scene's back arrow leads, if it has one.
std::string wayBack(Game& game, Scene scene) {
    const Hand hand(game);
    game.changeScene(scene);
    hand.wait(2 * SceneManager::changeTime);
    for (const Shape& shape : game.stage.frame()) {
        if (shows(shape, "Batras.png")) hand.tap(shape.transform.origin);
    }
    // Without an arrow nothing was tapped and the scene is unchanged, which gives the empty text.
    // With one, the game is left in the other room.
    return game.scene() == scene ? "" : nameOf(game.scene());
}

/// The scene as it is built, before anything in it has moved.
std::string layoutAsJson(Game& game, Scene scene) {
    const Object holder = game.stage.root().hotspot("holder", {});
    auto view = buildScene(game, scene, holder);
    std::vector<std::string> pictures, areas;
    bool inside = false;
    game.stage.walk([&](const std::shared_ptr<Node>& node, const Transform& transform, bool) {
        // exchange gives the old value, so the nodes before the holder and the holder itself are
        // passed over, and the ones after it are taken. This counts on the holder being the root's
        // newest child, with nothing but its own nodes walked after it.
        if (!std::exchange(inside, inside || node == holder.lifetime().lock())) return;
        std::vector<std::string> fields{field("x", transform.origin.x), field("y", transform.origin.y),
                                        field("width", node->size.width), field("height", node->size.height),
                                        field("rotation", node->rotation)};
        if (const auto* picture = std::get_if<Picture>(&node->content)) {
            const Point pivot = transform(node->pivot);
            fields.insert(fields.end(),
                          {field("file", std::filesystem::path(picture->file).filename().string()),
                           field("alpha", node->alpha), field("scaleX", node->scaleX), field("scaleY", node->scaleY),
                           field("pivotX", pivot.x), field("pivotY", pivot.y)});
            pictures.push_back(joined(fields, "{}"));
        } else if (const auto* area = std::get_if<Node::Area>(&node->content); area || node->hitTestable) {
            // Reached only by what is not a picture: hotspots go by their names, and other nodes
            // that take touches are all called key.
            fields.push_back(field("name", area ? area->name : "key"));
            areas.push_back(joined(fields, "{}"));
        }
    });
    // Taken down first, because wayBack enters the same scene through the game and would build it
    // a second time beside this one.
    view.reset();
    return joined({json("pictures") + ':' + joined(pictures, "[]"), json("areas") + ':' + joined(areas, "[]"),
                   field("back", wayBack(game, scene))},
                  "{}");
}

/// The pictures that entering a scene builds, each with how it lies and shows then, before anything has moved: empty
/// for one that does not show.
std::vector<std::pair<std::weak_ptr<Node>, std::string>> enter(Game& game, Scene scene) {
    // Whatever is on the stage now is not of the new scene; nodes found later and missing here
    // were built by changeScene.
    std::set<const Node*> before;
    game.stage.walk([&](const std::shared_ptr<Node>& node, const Transform&, bool) { before.insert(node.get()); });
    game.changeScene(scene);
    const auto built = [&](const Node* node) { return node && !before.contains(node); };
    std::vector<std::pair<std::weak_ptr<Node>, std::string>> pictures;
    game.stage.walk([&](const std::shared_ptr<Node>& node, const Transform& transform, bool) {
        const auto* picture = std::get_if<Picture>(&node->content);
        if (!picture || !built(node.get())) return;
        // The scene's layer itself is still fading in.
        bool shows = true;
        // Goes up from the picture while the parent is new too, so it tests the picture and what
        // holds it but stops short of the topmost new node, the layer.
        for (const Node* part = node.get(); built(part->parent); part = part->parent) shows = shows && part->shows();
        std::ostringstream placing;
        placing << picture->file;
        for (const double number :
             {transform.origin.x, transform.origin.y, transform.across.x, transform.across.y, transform.down.x,
              transform.down.y, node->size.width, node->size.height, node->alpha}) {
            // Hundredths are enough to tell places apart, and two builds of one scene then give
            // equal texts despite tiny differences in the sums.
            placing << ' ' << std::round(number * 100) / 100;
        }
        // A picture that does not show stays in the list, as it may appear later. The weak pointer
        // does not keep it alive.
        pictures.emplace_back(node, shows ? placing.str() : "");
    });
    return pictures;
}

/// The pictures of the scene that show the same once every step of the game is taken: no item lies about, and no lock,
/// door or thing that a step moves is in them.
std::multiset<std::string> steadyPictures(Scene scene, Language language) {
    // A game of its own, in a folder of its own, since one folder is played by one game at a time.
    const ScratchFolder documents;
    QuietDesktop desktop(documents.path());
    Game game(desktop, buildScene);
    const Hand hand(game);
    game.estado.setIdioma(language);
    // Every flag and every room at once stands for a finished game.
    for (std::size_t flag = 0; flag < countOf<Flag>; ++flag) game.estado.set(Flag(flag));
    for (std::size_t room = 0; room < roomCount; ++room) game.estado.visit(Scene(room));
    hand.wait(SceneManager::changeTime);
    std::multiset<std::string> steady;
    for (const auto& [node, placing] : enter(game, scene)) {
        if (!placing.empty()) steady.insert(placing);
    }
    return steady;
}

/// Runs steps such as "use:barra tap:190,170 wait:200 drag:10,20,30,40" (or drag:10,20,30,40,2000 for a slow one).
void play(const Hand& hand, const std::string& steps) {
    std::istringstream words(steps);
    for (std::string step; words >> step;) {
        // A word without a colon becomes verb and rest alike: npos + 1 is 0.
        const std::string verb = step.substr(0, step.find(':'));
        const std::string rest = step.substr(step.find(':') + 1);
        // For drag:10,20,30,40 this holds 10, 20, 30 and 40. A piece that is no number counts as
        // 0.
        std::vector<double> n;
        for (const std::string& piece : explode(",", rest).value_or(std::vector<std::string>{}))
            n.push_back(parseNumber(piece).value_or(0));
        if (verb == "use") {
            hand.select(lookUp<Item>(rest));
        } else if (verb == "wait") {
            hand.wait(Ms(std::lround(n[0])));
        } else if (verb == "tap" && n.size() == 2) {
            hand.tap({n[0], n[1]});
        } else if (verb == "drag" && (n.size() == 4 || n.size() == 5)) {
            // A fifth number is the drag's length in milliseconds: a slow drag leaves a list where it lets go.
            hand.drag({n[0], n[1]}, {n[2], n[3]}, n.size() == 5 ? Ms(std::lround(n[4])) : 200ms);
        } else {
            throw std::runtime_error("Cannot play " + step);
        }
    }
}

/// Hotspots in magenta, pictures that take touches in cyan.
void outlineTouchAreas(const Stage& stage, Frame& frame) {
    stage.walk([&](const std::shared_ptr<Node>& node, const Transform& transform, bool parentShows) {
        if (!parentShows || !node->takesTouches()) return;
        const Colour colour = node->hitTestable ? Colour{255, 0, 255} : Colour{0, 255, 255};
        const auto [width, height] = node->size;
        // Four strips one unit thick, in the node's own coordinates about its centre; the node's
        // transform then turns and moves them with it.
        for (const Box& edge : {centred(0, -height / 2, width, 1), centred(0, height / 2, width, 1),
                                centred(-width / 2, 0, 1, height), centred(width / 2, 0, 1, height)}) {
            frame.push_back({Fill{}, transform * Transform::placing(edge.centre), edge.size, colour});
        }
    });
}

void shoot(const Options& options) {
    const NoDevices noDevices;
    // The game saves as it is played, so a shot's game saves into a folder of its own, which goes with it.
    const ScratchFolder documents;
    // Declared after the folder and before the game, so that the folder is removed last, when the
    // game no longer writes to it.
    QuietDesktop desktop(documents.path());
    Game game(desktop, buildScene);
    const Hand hand(game);
    game.estado.setIdioma(lookUp<Language>(options.language));
    for (const std::string& name : options.flags) {
        // A room's name with one more character at its end, whatever that is, marks the room as
        // visited. A letter's name does not pass isRoom and is looked up as a flag.
        if (const auto room = named<Scene>(name.substr(0, name.size() - 1)); room && isRoom(*room)) {
            game.estado.visit(*room);
        } else {
            game.estado.set(lookUp<Flag>(name));
        }
    }
    const Scene scene = lookUp<Scene>(options.scene);
    // Comes before the bag is filled, so --hold, --at and --play have no effect on a list. The
    // flags are set and do count.
    if (options.list) {
        std::cout << layoutAsJson(game, scene) << '\n';
        return;
    }

    for (const std::string& item : options.items) game.inventario.agregarItem(lookUp<Item>(item));
    // With --scenery, the pictures that an item or a step puts in the scene, or that a step changes or takes away.
    std::vector<std::weak_ptr<Node>> changing;
    game.hud.cerrarinventario();
    hand.wait(SceneManager::changeTime);
    if (isLetter(scene)) {
        game.changeScene(Scene::E101ENTRADA);
        hand.wait(SceneManager::changeTime);
        game.openLetter(scene);
    } else if (options.scenery) {
        // The steady pictures come from a second game with everything done. A picture here that
        // matches none of them is an item or something that a step changes.
        std::multiset<std::string> steady = steadyPictures(scene, game.estado.idioma());
        for (const auto& [node, placing] : enter(game, scene)) {
            if (const auto kept = steady.find(placing); kept != steady.end()) {
                // Each match is used up, so if the same picture lies twice here and once there,
                // one of the two is hidden.
                steady.erase(kept);
            } else {
                // Hidden pictures come here too, as steady holds no empty text. If --at or --play
                // brings them out, they are still left out of the shot.
                changing.push_back(node);
            }
        }
    } else {
        game.changeScene(scene);
    }
    hand.wait(Ms(options.at));
    play(hand, options.play);

    // Done after the waiting and playing, which could have shown them again; by then some nodes
    // may be gone.
    for (const std::weak_ptr<Node>& picture : changing) {
        if (const auto node = picture.lock()) node->visible = false;
    }
    if (options.bare) game.hud.ocultarhud();
    Frame frame = game.stage.frame();
    if (options.bare)
        std::erase_if(frame,
                      [](const Shape& shape) { return shows(shape, "Batras.png") || shows(shape, "Bsaltar.png"); });
    // Reads the stage and not the frame, so buttons that --bare erased above can still be
    // outlined.
    if (options.outline) outlineTouchAreas(game.stage, frame);
    // By default the whole backdrop at scale 2; a window of a given size frames the canvas as the game's own would.
    Window window(desktop,
                  options.window.value_or(WindowOptions{.width = 1136, .height = 768, .fitted = backdrop.size}));
    window.textures().preferFolder(options.pictures);
    require(IMG_SavePNG(window.capture(frame).get(), options.output.c_str()) == 0, "write " + options.output);
}

}  // namespace
}  // namespace malasuerte

int main(int argc, char** argv) try {
    malasuerte::Options options;
    CLI::App app("Draws a scene of Malasuerte at scale 2 with all its margins, or describes it.");
    app.add_option("scene", options.scene, "A scene or letter, such as E102TREN or POP02");
    app.add_option("output", options.output, "The PNG file to write");
    // Takes one argument for each --set, split at commas. Otherwise the option would swallow the
    // scene and the output that follow it.
    app.add_option("--set", options.flags, "Flags to set, visited flags included")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--hold", options.items, "Items in the bag, named as their pictures")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--language", options.language, "en or es");
    app.add_option("--at", options.at, "Milliseconds since the scene was entered")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--play", options.play,
                   "Steps to play after that: \"use:barra tap:190,170 wait:200 drag:X,Y,X,Y[,MS]\"");
    app.add_option("--pictures", options.pictures, "A folder of drafts to look in before the game's own pictures");
    // No variable is bound here: the check itself creates the WindowOptions and has readWindowSize
    // fill them, and a non-empty text that it returns is the error.
    app.add_option("--window", "Frame the shot as the game's window of this size, such as 960x640")
        ->type_name("WxH")
        ->check([&](const std::string& text) { return readWindowSize(text, options.window.emplace()); });
    app.add_flag("--outline", options.outline, "Mark every touch area");
    app.add_flag("--bare", options.bare, "Leave out the HUD and the buttons");
    app.add_flag("--scenery", options.scenery,
                 "Leave out every picture of the scene that is an item or that a step changes, as on the map");
    app.add_flag("--list", options.list, "Print the scene's pictures and touch areas as JSON");
    app.add_flag("--answers", options.answers, "Print the answers of the locks as JSON");
    CLI11_PARSE(app, argc, argv);

    if (options.answers) {
        std::cout << malasuerte::answersAsJson() << '\n';
    } else if (options.scene.empty() || (options.output.empty() && !options.list)) {
        // A shot needs a scene and an output, a list only the scene. The help goes to cerr, apart
        // from the JSON on cout.
        std::cerr << app.help();
        return 2;
    } else {
        malasuerte::shoot(options);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
