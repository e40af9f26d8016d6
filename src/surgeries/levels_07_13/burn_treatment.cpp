#include "surgeries/levels_07_13/burn_treatment.h"

#include "surgeries/levels_07_13/cautery.h"
#include "surgeries/steps/rub_spots_step.h"

namespace glovane {
namespace {

enum PanelSlot { kCotton, kIceBag, kCautery, kCream, kBandage };

const Points kBurns = {{788, 363}, {548, 238}, {536, 361}};
constexpr Size kBurnSize = square(100);
constexpr Vec2 kArrowFromBurn{0, 30};
/// From the middle of the tube.
constexpr Vec2 kNozzle{-130, -85};
constexpr Vec2 kBandagePlace{645, 299};

}  // namespace

BurnTreatment::BurnTreatment(const LevelTraits& traits) : SurgeryScene(traits) {
    createFirstView();
    cleanBurns();
}

void BurnTreatment::createFirstView() {
    Layer& view = addView();
    addSprite(view, "BT_Bg.png");
    for (int number = 1; const Vec2 place : kBurns) {
        burns_.push_back(&addSprite(view, numbered("BT_BurnImg%d.png", number++), place));
    }
    for (int number = 1; const Vec2 place : kBurns) {
        spirit_.push_back(&addSprite(view, numbered("BT_Spirit%d.png", number), place, {.opacity = 0}));
        cream_.push_back(&addSprite(view, numbered("BT_Cream%d.png", number++), place));
        cream_.back()->setScaleX(0);
        isCreamed_.push_back(false);
    }
    panel_ = &addPanel(view, {.position = {1065, 216}},
                       {"ES_F_PanelTool1%s.png", "BT_PanelTool2%s.png", "TS_PanelTool2_%s.png",
                        "BT_PanelTool4%s.png", "BT_PanelTool5%s.png"});
    panel_->showOnly({kCotton, kIceBag, kCautery, kCream});
}

void BurnTreatment::cleanBurns() {
    const auto letSpiritDry = [this] {
        for (Node* spirit : spirit_) spirit->run(fadeTo(1.0f, 0));
        coolBurns();
    };
    begin<RubSpotsStep>({
        .tool = {.slot = panel_->slot(kCotton), .picture = "KS_CottonWithSpirit.png"},
        .probe = heldBox(),
        .spots = boxesAround(kBurns, kBurnSize),
        .movesEach = 240,
        .arrow = kArrowFromBurn,
        .onRub = [this](int spot) { spirit_[spot]->setOpacity(spirit_[spot]->opacity() + 1); },
        .onSpotDone =
            [this](int spot) {
                spirit_[spot]->setOpacity(255);
                levelButton().setVisible(true);
                ToolCmpltPart(0.1f, kBurns[spot]);
            },
        .bar = {.share = 0.14f},
        .onDone = [this, letSpiritDry] { busyFor(1.0f, letSpiritDry); },
    });
}

void BurnTreatment::coolBurns() {
    const auto addFrost = [this] {
        cursor()
            .addChild(std::make_unique<ParticleSystem>("IceParticle.plist"), 1)
            .setPosition(cursor().contentSize().centre());
    };
    fadeBurns({.slot = panel_->slot(kIceBag), .picture = "BT_IceBag.png", .onPick = addFrost}, heldBox(), 150,
              0.32f, [this] { sealBurns(); });
}

void BurnTreatment::sealBurns() {
    fadeBurns(cautery(*this, panel_->slot(kCautery)), tipPoint(kCauteryTip), 80, 0.475f,
              [this] { creamBurns(); });
}

void BurnTreatment::fadeBurns(Tool tool, Probe probe, int opacity, float share, Callback next) {
    begin<RubSpotsStep>({
        .tool = std::move(tool),
        .probe = std::move(probe),
        .spots = boxesAround(kBurns, kBurnSize),
        .movesEach = burns_.front()->opacity() - opacity,
        .arrow = kArrowFromBurn,
        .onRub = [this](int spot) { burns_[spot]->setOpacity(burns_[spot]->opacity() - 1); },
        .onSpotDone = [this](int spot) { ToolCmpltPart(0.1f, kBurns[spot]); },
        .bar = {.share = share},
        .onDone = [this, next = std::move(next)] { busyFor(1.0f, next); },
    });
}

void BurnTreatment::creamBurns() {
    const auto pointAtBareBurn = [this](Hints& hints) {
        for (std::size_t burn = 0; burn < cream_.size(); ++burn) {
            if (!isCreamed_[burn]) hints.show(arrowHint(cream_[burn]->position() + kArrowFromBurn));
        }
    };
    const auto fillTube = [this] {
        const Vec2 middle = cursor().contentSize().centre();
        squeeze_ =
            &addBar(cursor(), "BT_CreamToolPart.png", middle, {.midpoint = {1, 1}, .changeRate = {1, 1}}, 1);
        nozzle_ = &addSprite(cursor(), "BT_CreamToolUp.png", middle, {.z = 1, .hidden = true});
    };
    begin<SitesStep>({
        .tool = {.slot = panel_->slot(kCream),
                 .picture = "BT_CreamTool.png",
                 .anchor = Vec2{0.5f, 0.5f},
                 .staysAtEnd = true,
                 .guide = pointAtBareBurn,
                 .onPick = fillTube},
        .probe = tipBox(kNozzle, square(10)),
        .sites = boxesAround(kBurns, kBurnSize),
        .order = SitesStep::Order::Any,
        .touchLock = 1.2f,
        .onHit = [this](int spot) { squeezeCream(spot); },
        .onDone = [this] { busyFor(1.5f, [this] { letCreamSoakIn(); }); },
    });
}

void BurnTreatment::squeezeCream(int spot) {
    cursor().setPosition(kBurns[spot] - kNozzle);
    nozzle_->show();
    squeeze_->run({progressTo(0.5f, 100), delay(0.1f), progressTo(0, 0)});
    isCreamed_[spot] = true;
    cream_[spot]->run({delay(1.0f), scaleTo(0.2f, 1)});
    levelButton().setVisible(true);
    ToolCmpltPart(0.4f, kBurns[spot]);
}

void BurnTreatment::letCreamSoakIn() {
    for (Node* cream : cream_) cream->run(fadeTo(2.0f, 0));
    for (Node* burn : burns_) burn->run(fadeTo(2.0f, 0));
    cursor().setPosition(kParked);
    panel_->showOnly({kIceBag, kCautery, kCream, kBandage});
    bandageHand();
}

void BurnTreatment::bandageHand() {
    begin<ReachStep>({
        .tool = {.slot = panel_->slot(kBandage),
                 .picture = "BT_Patta.png",
                 .staysAtEnd = true,
                 .guide = arrowHint({612, 374})},
        .hit = fingerIn(Rect{577, 291, 100, 100}),
        .onDone =
            [this] {
                cursor().setPosition(kBandagePlace);
                ToolCmpltPart(0.1f, kBandagePlace);
                endWithPopup();
            },
    });
}

}  // namespace glovane
