/*
 * Tests the replay, which plays touch scripts against a game, and the clumsy player, which
 * disturbs such a script with seeded mishaps. Both run a toy game whose level number selects a
 * flaw, so a run can be expected to pass or to fail in a known way. The toy writes the events it
 * gets into one global record, along with the length of the journal at that moment. The last tests
 * match journal and record to see whether the mishaps named were carried out, and rerun the
 * scripts that a failing run left behind.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ranges>

#include "engine/engine.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "replay/clumsy_player.h"
#include "replay/runs.h"
#include "support/temporary_folder.h"

namespace glovane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class WellDone : public Layer {};

/// What the toy has been given, in order: touches on the level, popups, their answers, trips to the
/// background and long frames; each with how much of the journal had been written when it came.
struct Given {
    enum Kind { kBegan, kMoved, kEnded, kPopup, kAnswer, kBackground, kLongFrame };
    struct Event {
        Kind kind;
        Vec2 point;
        long frame;
        std::size_t journalLength;
    };
    std::vector<Event> events;
    long frames = 0;
    // Borrowed, and null outside the one test that sets it; events then get a journal length of 0.
    const SharedText* journal = nullptr;

    void add(Kind kind, Vec2 point = {}) {
        events.push_back({kind, point, frames, journal ? journal->size() : 0});
    }
};
// The toy's layers are created by the game during a replay, out of a test's reach, so they report
// to this shared record. It grows from run to run until a test assigns it anew.
Given given;

/// A pause popup that stops nothing but touches. Any button but No is fatal.
class ExitPopup : public Layer {
public:
    ExitPopup() {
        given.add(Given::kPopup);
        // The answer is recorded before removeFromParent, and nothing of the popup is used after
        // it, since the popup may be gone by then.
        const auto answer = [this](const Touch& touch) {
            if (touch.location != Vec2{701, 238}) std::abort();
            given.add(Given::kAnswer);
            removeFromParent();
            return true;
        };
        listenToTouches({.onBegan = answer, .swallows = true});
    }
};

/// The toy's level numbers.
enum Flaw { kSound, kLostTool, kEndsTwice, kCrashes };

/// Two tools, one after the other, are taken from the hinted slot and rubbed on a spot.
class ToySurgery : public Layer {
public:
    static constexpr Vec2 kSlot{900, 500};

    explicit ToySurgery(Flaw flaw) : flaw_(flaw) {
        tool_.setPosition(kSlot);
        label_.setName("progress label");
        label_.setPosition({300, 600});
        label_.setOpacity(0);
        listenToTouches({.onBegan =
                             [this](const Touch& touch) {
                                 given.add(Given::kBegan, touch.location);
                                 return pick(touch.location);
                             },
                         .onMoved =
                             [this](const Touch& touch) {
                                 given.add(Given::kMoved, touch.location);
                                 rub(touch.location);
                             },
                         .onEnded =
                             [this](const Touch& touch) {
                                 given.add(Given::kEnded, touch.location);
                                 release();
                             }});
        everyFrame("count", [](float seconds) {
            ++given.frames;
            if (seconds > 0.05f) given.add(Given::kLongFrame);
        });
    }

private:
    static constexpr int kRubsPerTool = 20;

    // A press near the corner orders the pause popup for 0.5 s later. A press within 40 units of
    // the slot takes a tool, unless the tool is lost or 40 rubs are done; kEndsTwice ignores that
    // limit and hands out a third tool.
    bool pick(Vec2 point) {
        if (distance(point, {54, 584}) < 40) schedule("pause", 0.5f, [this] { add<ExitPopup>(); });
        isInHand_ =
            !isToolLost_ && distance(point, kSlot) < 40 && (rubs_ < 2 * kRubsPerTool || flaw_ == kEndsTwice);
        return true;
    }

    // Only moves within 20 units of the spot count. Rubs 20 and 40 use up a tool, and rub 40
    // orders the end popup for 4 s later. With kEndsTwice, rub 60 orders it again.
    void rub(Vec2 point) {
        if (!isInHand_) return;
        tool_.setPosition(point);
        if (distance(point, {500, 300}) > 20) return;
        label_.setOpacity(255);
        label_.setText(std::to_string(++rubs_) + "%");
        isInHand_ = rubs_ % kRubsPerTool != 0;
        if (!isInHand_ && rubs_ > kRubsPerTool) after(4, [this] { add<WellDone>(); });
    }

    // Goes on only when the second tool is lifted with work left, which for kLostTool and kCrashes
    // means after 21 to 39 rubs. In an undisturbed script that tool is used up before the finger
    // rises, so neither flaw appears.
    void release() {
        tool_.setPosition({100000, 100000});
        if (!isInHand_ || rubs_ <= kRubsPerTool) return;
        isToolLost_ = flaw_ == kLostTool;
        if (flaw_ == kCrashes) std::abort();
    }

    Flaw flaw_;
    Sprite& tool_ = add<Sprite>(engine().pictures().find("BTNLevel.png"));
    Label& label_ = add<Label>("", TextStyle{.font = "ariblk.ttf"});
    int rubs_ = 0;
    bool isInHand_ = false;
    bool isToolLost_ = false;
};

class ToyGame : public Game {
public:
    void launch() override {
        engine().setDesignSize({1136, 640});
        engine().stage().replace(std::make_unique<Scene>());
    }
    bool openLevel(int level) override {
        auto scene = std::make_unique<Scene>();
        // The last digit is the flaw, so levels 10 to 13 are the sound, lost tool, ends twice and
        // crashing ones.
        scene->add<ToySurgery>(static_cast<Flaw>(level % 10));
        engine().stage().replace(std::move(scene));
        return true;
    }
    void enterBackground() override {
        given.add(Given::kBackground);
        engine().pause();
    }
    void enterForeground() override { engine().resume(); }
    // After launch the scene is empty and there is no hint, which the `tap hint` case below relies
    // on; an open level has the slot.
    std::optional<Vec2> hintPoint(const Scene& scene) const override {
        return scene.children().empty() ? std::nullopt : std::optional(ToySurgery::kSlot);
    }
};

const GameSetup kToy{GLOVANE_ASSET_DIR, [] { return std::make_unique<ToyGame>(); }};

// Gives an empty text for a script that holds. Failures come out as text whether runPlain returns
// a report or throws a PlayFailure.
std::string play(const std::string& text) {
    try {
        return runPlain(kToy, parseScript("toy.play", text));
    } catch (const PlayFailure& failure) {
        return failure.what();
    }
}

// 25 rubs are more than the 20 a tool takes, the surplus being ignored, and the 5 s wait outlasts
// the 4 s before the end popup.
Script wholeLevel(Flaw flaw) {
    const std::string step = "down hint\ndrag 500 300 40\nrub 500 300 25\nup\n";
    return parseScript("toy.play", "level 1" + std::to_string(flaw) + "\n" + step + step + "wait 5\n");
}

TEST(Replay, PassesAScriptWhoseExpectationsHold) {
    // The bar reads 7 % because the drag goes from y 340 to 300 in steps of 10: 330 is still over
    // 20 units off, 320, 310 and 300 count, and the rub adds 4. Later the wait in the background
    // must not run down the 0.5 s to the popup.
    EXPECT_EQ(
        play(
            "seed 3\nlevel 10 # a comment\n\nexpect scene ToySurgery\nexpect bar hidden\n"
            "down hint\nmove 500 340\ndrag 500 300 10\nrub 500 300 4\nexpect bar 7%\n"
            "expect shown BTNLevel.png\nup\nexpect hidden BTNLevel.png\n"
            "tap 54 584\nbackground\nwait 1\nexpect popup none\nforeground\nframe 1\nexpect popup ExitPopup\n"
            "expect played conversation  music.mp3 0\nshot unused\n"),
        "");
}

TEST(Replay, NamesTheLineAndWhatItFound) {
    // Messages are matched as a part of the outcome. The tap before `expect shown` matters, as its
    // release sends the tool off the screen, and the drag in steps of 0.1 would take tens of
    // billions of moves.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1", "toy.play:1: expected `launch` or `level N` first"},
        {"launch\nseed 1", "toy.play:2: the game has already started"},
        {"launch\nwiggle", "toy.play:2: no line starts with `wiggle`"},
        {"launch\nrub 1 2", "toy.play:2: expected `rub X Y N`, found `rub 1 2`"},
        {"launch\ndrag 1 2 0", "toy.play:2: expected `drag X Y [STEP]`"},
        {"launch\nwait nan", "toy.play:2: expected `wait S`"},
        {"launch\nshot a\nshot a", "toy.play:3: line 2 already takes a shot called a"},
        {"launch\nplay toy.play", "toy.play:2: expected `play` and another script"},
        {"launch\ntap hint", "toy.play:2: tap hint: expected a hint, found none"},
        {"launch\ndrag 9 9", "expected the finger down, found it up"},
        {"level 10\ndown 0 0\ndrag 4294967000 4294967000 0.1", "expected a drag of at most 100000 moves"},
        {"level 10\nexpect scene Knee", "toy.play:2: expect scene Knee: expected Knee, found ToySurgery"},
        {"level 10\nexpect popup WellDone", "expected WellDone, found none"},
        {"level 10\nexpect bar 0%", "expected 0%, found hidden"},
        {"level 10\nexpect called Show_Banner 1", "expected 1, found 0"},
        {"level 10\nexpect played Other button.mp3 2", "expected 2, found 0"},
        {"level 10\nexpect hidden BTNLevel.png", "expected it hidden, found it drawn on screen"},
        {"level 10\nexpect music playing 1", "expected playing at volume 1, found stopped at volume 1"},
        {"level 10\nexpect effects paused 2", "expected `expect effects playing|paused V`"},
        {"level 10\ntap 1 1\nexpect shown BTNLevel.png", "found that it is off screen"},
    };
    for (const auto& [script, message] : cases) EXPECT_THAT(play(script), HasSubstr(message)) << script;
}

TEST(Replay, PlaysOnPastMissingAndDamagedFilesAndListsThemAll) {
    struct NoisyToy : ToyGame {
        void launch() override {
            ToyGame::launch();
            engine().audio().playEffect("noise.mp3");
        }
    };
    TemporaryFolder folder;
    std::ofstream(folder / "noise.mp3") << "no sound at all";
    const GameSetup noisyToy{GLOVANE_ASSET_DIR, [&] {
                                 engine().files().setSearchPaths({folder.path()});
                                 return std::make_unique<NoisyToy>();
                             }};
    // Both expectations hold, since a file that is missing is neither shown nor played; the report
    // still names it, and the missing come before the damaged.
    EXPECT_EQ(runPlain(noisyToy, parseScript("toy.play",
                                             "level 10\nexpect hidden Typo.png\nexpect played Typo.mp3 0\n")),
              "toy.play: missing file Typo.mp3\ntoy.play: missing file Typo.png\ntoy.play: damaged file "
              "noise.mp3\n");
}

TEST(Replay, NamesADamagedPictureIndexThatItReadsAtOnce) {
    std::ifstream whole(GLOVANE_ASSET_DIR "/pictures.index");
    const std::string firstLine = [&] {
        std::string line;
        std::getline(whole, line);
        return line + '\n';
    }();
    TemporaryFolder folder;
    std::ofstream(folder / "pictures.index") << firstLine;
    EXPECT_THAT(runPlain({folder.path(), kToy.makeGame}, parseScript("toy.play", "level 10\n")),
                HasSubstr("toy.play: damaged file pictures.index\n"));
}

TEST(Replay, CountsWhatIsAliveAndFailsWhereItHasGrown) {
    EXPECT_EQ(play("level 10\ncount a\ntap 54 584\nwait 1\ncount b\ntap 701 238\nwait 1\ncount a\n"), "")
        << "a popup that comes and goes";
    // The 4 nodes are the scene, the level, its sprite and its label; the open popup is the fifth.
    // A count is compared with the first one of the same name, so `count b` sets a mark of its
    // own.
    EXPECT_THAT(
        play("level 10\ncount a\ntap 54 584\nwait 1\ncount b\ncount a\n"),
        HasSubstr("toy.play:6: count a: expected nothing more alive than at its first count, found nodes "
                  "from 4 to 5"));
}

TEST(Replay, PlaysAnotherScriptWhoseNameHoldsSpaces) {
    const TemporaryFolder folder;
    std::ofstream(folder / "a b.play") << "launch\nexpect scene Knee\n";
    for (const char* line : {"play a b.play", "play \"a b.play\""}) {
        std::ofstream(folder / "main.play") << "level 10\n" << line << "\n";
        std::string outcome;
        try {
            outcome = runPlain(kToy, readScript(folder / "main.play"));
        } catch (const PlayFailure& failure) {
            outcome = failure.what();
        }
        // The failing expectation sits in the inner script, but the outer line that played it is
        // named. That it found ToySurgery shows the inner `launch` left the open level in place.
        EXPECT_THAT(outcome, HasSubstr("main.play:2: expect scene Knee: expected Knee, found ToySurgery"))
            << line;
    }
}

TEST(ClumsyReplay, PassesASoundLevelAndFindsEachKindOfFlaw) {
    constexpr SeedRange kSeeds{1, 30};
    EXPECT_EQ(runClumsy(kToy, wholeLevel(kSound), kSeeds), "");
    const std::pair<Flaw, const char*> cases[] = {
        {kLostTool, "found a dead end"}, {kEndsTwice, "found a second end"}, {kCrashes, "the game died"}};
    for (const auto& [flaw, message] : cases) {
        EXPECT_EQ(runPlain(kToy, wholeLevel(flaw)), "");
        EXPECT_THAT(runClumsy(kToy, wholeLevel(flaw), kSeeds),
                    AllOf(HasSubstr("clumsy seed"), HasSubstr(message)));
    }
    // This script never reaches an end popup, so the undisturbed run fails first and no seed is
    // blamed.
    EXPECT_THAT(runClumsy(kToy, parseScript("toy.play", "level 10\nwait 1"), kSeeds),
                AllOf(HasSubstr("in an undisturbed run, found none"), Not(HasSubstr("clumsy seed"))));
}

/// One mishap of the journal, with what the game was given from its name until the journal's next comment.
struct Mishap {
    std::string kind;
    /// The lines that the player sent.
    std::string sent;
    /// Where the finger was last put or moved to before it.
    Vec2 finger;
    std::vector<Given::Event> given;
};

/// Where the finger was last put or moved to in these lines of a journal.
std::optional<Vec2> lastFingerIn(std::string_view lines) {
    std::optional<Vec2> finger;
    for (const auto part : std::views::split(lines, '\n')) {
        const std::string line(part.begin(), part.end());
        Vec2 point;
        // Both words are five characters long with their space, so + 5 lands on the numbers; the
        // space also keeps out `down2 `. `down 900 500` and then `move 500 300` give (500, 300).
        if ((line.starts_with("down ") || line.starts_with("move ")) &&
            std::sscanf(line.c_str() + 5, "%f %f", &point.x, &point.y) == 2)
            finger = point;
    }
    return finger;
}

std::vector<Mishap> mishapsIn(const std::string& journal) {
    constexpr std::string_view kName = "# Mishap: ";
    std::vector<Mishap> mishaps;
    for (auto at = journal.find(kName); at != std::string::npos; at = journal.find(kName, at + 1)) {
        const std::size_t from = journal.find('\n', at) + 1;
        const std::size_t next = journal.find("\n#", from);
        const std::size_t to = next == std::string::npos ? journal.size() : next + 1;
        const auto finger = lastFingerIn(std::string_view(journal).substr(0, at));
        if (!finger) continue;
        // For `# Mishap: long frame` at 0, the line break is at 20 and from is 21, so the name has
        // 21 - 1 - 0 - 10 = 10 characters.
        Mishap mishap{.kind = journal.substr(at + kName.size(), from - 1 - at - kName.size()),
                      .sent = journal.substr(from, to - from),
                      .finger = *finger};
        for (const Given::Event& event : given.events) {
            // A line is in the journal before it is carried out, so a length of exactly from means
            // that none of this mishap's lines had been sent yet.
            if (event.journalLength > from && event.journalLength <= to) mishap.given.push_back(event);
        }
        mishaps.push_back(std::move(mishap));
    }
    return mishaps;
}

/// The touches of a mishap that begin or end, without the lift that comes first when the finger was down.
std::vector<Given::Event> presses(const Mishap& mishap) {
    std::vector<Given::Event> presses;
    for (const Given::Event& event : mishap.given) {
        if (event.kind != Given::kBegan && event.kind != Given::kEnded) continue;
        if (presses.empty() && event.kind == Given::kEnded) continue;
        presses.push_back(event);
    }
    return presses;
}

bool has(const Mishap& mishap, Given::Kind kind) {
    return std::ranges::any_of(mishap.given,
                               [kind](const Given::Event& event) { return event.kind == kind; });
}

// Each kind of mishap is known by what the game was given while the player carried it out. The engine drops a
// second finger while the first is down, so that kind is known by what the player sent.
TEST(ClumsyReplay, MakesEveryKindOfMishap) {
    const Script script = wholeLevel(kSound);
    SharedText rehearsal;
    {
        Player player(kToy, script);
        ClumsyPlayer(player, rehearsal).rehearse(script);
    }
    const Script rehearsed = parseScript(script.path, script.opening() + rehearsal.text());
    SharedText journal;
    // Drops what the rehearsal was given and starts recording journal lengths, which must all
    // refer to this one journal.
    given = {.journal = &journal};
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Player player(kToy, script);
        ClumsyPlayer(player, journal).play(rehearsed.commands, seed);
    }
    const std::string made = journal.text();
    // The record outlives this test's journal, so the pointer must not stay.
    given.journal = nullptr;
    // The script goes no further than from the tool's slot to the wound, and then rubs there.
    const Rect scriptsReach = Rect::around({700, 400}, {460, 260});
    // Needs a press and a release one frame apart at the same point. The bound comes first, so
    // asking for a tap beyond the list gives false and the later checks on that tap are not
    // reached.
    const auto isTap = [](const std::vector<Given::Event>& presses, std::size_t i) {
        return i + 1 < presses.size() && presses[i].kind == Given::kBegan &&
               presses[i + 1].kind == Given::kEnded && presses[i + 1].point == presses[i].point &&
               presses[i + 1].frame == presses[i].frame + 1;
    };
    const std::map<std::string, std::function<bool(const Mishap&)>> carriedOut = {
        // Up, and after a while down again at the same point.
        {"lifted finger",
         [](const Mishap& mishap) {
             const auto& events = mishap.given;
             return events.size() > 1 && events[0].kind == Given::kEnded && events[1].kind == Given::kBegan &&
                    events[1].point == events[0].point && events[1].frame > events[0].frame + 1;
         }},
        {"double tap",
         [&](const Mishap& mishap) {
             // Four presses and releases make two taps, the second starting at index 2. The finger
             // was read back from text, hence the 0.01 allowance.
             const auto taps = presses(mishap);
             return isTap(taps, 0) && isTap(taps, 2) && taps[2].point == taps[0].point &&
                    distance(taps[0].point, mishap.finger) < 0.01f;
         }},
        {"stray tap",
         [&](const Mishap& mishap) {
             const auto taps = presses(mishap);
             return isTap(taps, 0) && distance(taps[0].point, mishap.finger) > 1;
         }},
        {"stray drag",
         [&](const Mishap& mishap) {
             // scriptsReach spans (470, 270) to (930, 530), 30 units beyond the spot and the slot,
             // so a move outside it cannot be the script's own.
             return std::ranges::any_of(mishap.given, [&](const Given::Event& event) {
                 return event.kind == Given::kMoved && !scriptsReach.contains(event.point);
             });
         }},
        {"second finger", [](const Mishap& mishap) { return mishap.sent.starts_with("down2 "); }},
        {"long frame", [](const Mishap& mishap) { return has(mishap, Given::kLongFrame); }},
        {"pause popup", [](const Mishap& mishap) { return has(mishap, Given::kPopup); }},
        {"background", [](const Mishap& mishap) { return has(mishap, Given::kBackground); }},
    };
    const std::vector<Mishap> mishaps = mishapsIn(made);
    // One mishap of a kind that was really carried out is enough; the two checks tell a kind that
    // never turns up from one that is only named.
    for (const auto& [kind, isCarriedOut] : carriedOut) {
        const auto ofKind = [&kind](const Mishap& mishap) { return mishap.kind == kind; };
        EXPECT_TRUE(std::ranges::any_of(mishaps, ofKind)) << kind << " is never made";
        EXPECT_TRUE(std::ranges::any_of(mishaps | std::views::filter(ofKind), isCarriedOut))
            << kind << " is named but never carried out";
    }
}

TEST(ClumsyReplay, WritesPlainScriptsThatRunIntoTheSameDeadEnd) {
    const TemporaryFolder folder;
    runClumsy(kToy, wholeLevel(kLostTool), {1, 30}, folder.path());
    EXPECT_FALSE(std::filesystem::is_empty(folder.path()));
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        Script script = readScript(file.path());
        EXPECT_EQ(script.commands.back().verb, Verb::Shot);
        EXPECT_THAT(runPlain(kToy, script), HasSubstr("expected WellDone, found none"));
        // The same touches on level 10 must reach the end, which pins the dead end on the flaw and
        // not on the script.
        script.level = 10 + kSound;
        EXPECT_THAT(runPlain(kToy, script), Not(HasSubstr("found none"))) << "once the level is mended";
    }
}

}  // namespace
}  // namespace glovane
