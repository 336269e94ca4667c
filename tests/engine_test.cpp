/*
 * Tests the stage, timeline, scene changes and particle emitters against a recording platform.
 * Time passes when a test calls timeline.advance, and touches come in through stage.touch, so the
 * results are exact. Many handlers just append a letter to the fixture's log, which then shows
 * which of them ran and in what order.
 */
#include <gmock/gmock.h>

#include "engine/file_emitter.h"
#include "engine/particles.h"
#include "engine/scene_manager.h"
#include "support/recording_platform.h"

namespace malasuerte {
namespace {

using namespace ::testing;

// The order of the members matters: stage is built on device, and timeline is a reference into
// stage.
struct Engine : Test {
    RecordingPlatform device;
    Stage stage{device};
    Timeline& timeline = stage.timeline;
    std::string log;

    // Squares overlap exactly, covering x from -50 to 50 and y from -10 to 10, unless a test moves
    // or turns them.
    Object square() const { return stage.root().rectangle(centred(0, 0, 100, 20), white); }
    Action logs(char letter) {
        return [this, letter] { log += letter; };
    }
    void tap(Point at) {
        stage.touch(Phase::Began, at);
        stage.touch(Phase::Ended, at);
    }
};

// through takes 200ms for each of its points, so x is at 0.1 after 200ms, halfway at 300ms and on
// target at 400ms. The timer must see that middle value even if one step of 700ms jumps over it.
// For y, 9 is reached at 100ms but 5 at 500ms, so 5 stays.
TEST_F(Engine, TransitionsEndExactlyOnTargetWhateverTheStepsOfTheClock) {
    for (const Ms step : {1ms, 33ms, 700ms}) {
        const Object object =
            square().through({{.x = 0.1}, {.x = 232.875}}, 200ms).to({.y = 5}, 500ms).to({.y = 9}, 100ms);
        double halfway = 0;
        timeline.after(object.lifetime(), 300ms, [&] { halfway = object.x(); });
        for (Ms time = 0ms; time < 700ms; time += step) timeline.advance(step);
        EXPECT_DOUBLE_EQ(halfway, (0.1 + 232.875) / 2);
        EXPECT_EQ(object.position(), (Point{232.875, 5})) << "the move that ends last decides";
    }
}

TEST_F(Engine, SleepsUntilSomethingChangesAndForgetsWhatWasRemoved) {
    const Object object = square().fadeOut(500ms, 4000ms);
    EXPECT_EQ(timeline.idleTime(), 4000ms);
    timeline.advance(4000ms);
    EXPECT_THAT(timeline.idleTime(), Optional(Le(Timeline::frameTime)));

    // Removal ends the object's lifetime: the timer bound to it is dropped, and later calls
    // through the old handle have no effect.
    timeline.after(object.lifetime(), 10s, logs('x'));
    object.remove();
    object.set({.x = 3}).fadeIn(100ms);
    timeline.advance(0ms);
    EXPECT_EQ(timeline.idleTime(), std::nullopt);
    EXPECT_EQ(object.x(), 0);
}

TEST_F(Engine, ATouchGoesDownUntilHandledAndRunsAllHandlersOfThatObject) {
    square().onTap(logs('a'));
    square().stopsTouch().onTap(logs('b'));
    const Object revealed = square().transparent().onTap(logs('c'));
    square().hide().onTap(logs('d'));
    // The reveal comes too late for the first tap, which logs e and b. The second logs e, c and b;
    // a is never reached because b's square stops the touch.
    square().transparent().enable().onTap(logs('e')).onTap([=] { revealed.opaque(); });
    tap({0, 0});
    EXPECT_EQ(log, "eb");
    tap({0, 0});
    EXPECT_EQ(log, "ebecb");
}

// The pivot is at (-50, 0), so the turned square reaches down from there to y = 100 and is 20
// wide: (30, 0) is now outside it and (-50, 90) inside.
TEST_F(Engine, ATurnedObjectTakesTouchesWhereItIsDrawn) {
    square().pivotAt(pivot::left).set({.rotation = 90}).onTap(logs('a'));
    tap({30, 0});
    EXPECT_EQ(log, "");
    tap({-50, 90});
    EXPECT_EQ(log, "a");
}

// Both requests come from one tap, and b is dropped because a's change is under way. The timer's
// request at 100ms is held until the change ends at 300ms, while a tap at 299ms does nothing.
TEST_F(Engine, DuringASceneChangeTheFirstRequestOfATapWinsAndATimersWaits) {
    SceneManager scenes(stage, stage.root().group());
    const auto go = [&](char name) -> Action {
        return [&, name] {
            scenes.change(
                [&, name](const Object& parent) {
                    log += name;
                    return std::make_unique<View>(stage, parent);
                },
                Transition::crossfade);
        };
    };
    square().onTap(go('a')).onTap(go('b')).onTap(logs('!'));
    tap({0, 0});
    timeline.after(stage.root().lifetime(), 100ms, go('c'));
    timeline.advance(299ms);
    tap({0, 0});
    EXPECT_EQ(log, "a!");
    timeline.advance(1ms);
    EXPECT_EQ(log, "a!c");
}

// Blocking forgets the finger, so its release has no matching press even after touches are allowed
// again.
TEST_F(Engine, AFingerThatWasDownWhenTheSceneChangedDoesNotTapTheNextScene) {
    square().onTap(logs('a'));
    stage.touch(Phase::Began, {0, 0});
    stage.blockTouches(true);
    stage.blockTouches(false);
    stage.touch(Phase::Ended, {0, 0});
    EXPECT_EQ(log, "");
}

// Particles are born from 750ms to 1250ms at 20 a second, about ten in all. At 1750ms the first
// has flown for 1000ms at speed 100, hence x near 100; the last dies by 3250ms, before the look at
// 3750ms.
TEST_F(Engine, AnEmitterGivesItsRateAfterItsDelayAndThenRests) {
    const ParticleType mote{.pictures = {"mote"}, .speed = {100}, .lifetime = 2000ms};
    const Span owner;
    const auto emitter = std::make_shared<Emitter>(
        stage, owner, EmitterSettings{.direction = 90, .emissions = {{mote, 20, 500ms, 750ms}}});
    stage.root().add(emitter, {});
    const auto particles = [&] {
        Frame frame = stage.frame();
        std::erase_if(frame, [](const Shape& shape) { return shape.alpha == 0; });
        return frame;
    };
    emitter->start();
    timeline.advance(700ms);
    EXPECT_THAT(particles(), IsEmpty());
    timeline.advance(1050ms);
    EXPECT_THAT(particles(), SizeIs(AllOf(Ge(10), Le(11))));
    EXPECT_NEAR(particles().front().transform.origin.x, 100, 5);
    timeline.advance(2s);
    EXPECT_THAT(particles(), IsEmpty());
    EXPECT_EQ(timeline.idleTime(), std::nullopt);
}

TEST_F(Engine, AMalformedEmitterFileIsReportedAndEmitsNothing) {
    const std::string good = readFile(device.assets() / "particle.pex");
    // Each variant is the good file with a single change; replace throws if the old text is not
    // found, so none can silently stay good.
    const auto with = [&](const std::string& old, const std::string& instead) {
        return std::string(good).replace(good.find(old), old.size(), instead);
    };
    device.assetFolder = device.folder.path();
    for (const std::string& file :
         {good, std::string(), good.substr(0, 200), std::string("<other/>"), with("\"16\"", "\"1e9\""),
          with("\"2.6\"", "\"nan\""), with("\"2.6\"", "\"0\""), with("Graficos/", "../")}) {
        writeFile(device.assets() / "test.pex", file);
        device.warnings.clear();
        const auto emitter = FileEmitter::load(stage, "test.pex");
        const Object node = stage.root().add(emitter, {});
        emitter->start();
        timeline.advance(1s);
        EXPECT_EQ(stage.frame().empty(), file != good) << file;
        EXPECT_EQ(device.warnings.empty(), file == good) << file;
        node.remove();
    }
}

}  // namespace
}  // namespace malasuerte
