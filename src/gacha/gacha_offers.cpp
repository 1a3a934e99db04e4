#include "gacha/gacha_offers.h"

// Placeholder while the offers are being written: every offer reports NotReady.

#include "core/game_manager.h"

namespace catcorp {

std::string_view gachaClassName(GachaClass c) {
    switch (c) {
        case GachaClass::Normal:
            return "normal";
        case GachaClass::Business:
            return "business";
        case GachaClass::First:
            break;
    }
    return "first";
}

GachaClass combinedClassOf(std::string_view gacha_kind) {
    if (gacha_kind == "normal") {
        return GachaClass::Normal;
    }
    if (gacha_kind == "business") {
        return GachaClass::Business;
    }
    return GachaClass::First;
}

ClassPrices classPrices(int) {
    return {};
}
int combinedPrice(GachaClass) {
    return 0;
}
int combinedCards(GachaClass) {
    return 0;
}

GachaOffers::GachaOffers(GameManager& gm) : gm_(gm) {}
void GachaOffers::GachaPriceCalculate() {}
GachaOutcome GachaOffers::ClassGacha(GachaClass) {
    return GachaOutcome::NotReady;
}
GachaOutcome GachaOffers::ConsecutiveGacha10(GachaClass) {
    return GachaOutcome::NotReady;
}
GachaOutcome GachaOffers::CombinedGacha(std::string_view) {
    return GachaOutcome::NotReady;
}
GachaOutcome GachaOffers::ConsecutiveGacha100(std::string_view) {
    return GachaOutcome::NotReady;
}
GachaOutcome GachaOffers::TodayCatGacha() {
    return GachaOutcome::NotReady;
}
GachaOutcome GachaOffers::TimeFreeGacha() {
    return GachaOutcome::NotReady;
}
bool GachaOffers::scoutReady() const {
    return false;
}
double GachaOffers::freeSecondsLeft() const {
    return 0;
}
void GachaOffers::Step(double) {}
GachaOutcome GachaOffers::SingleKindGacha(std::string_view) {
    return GachaOutcome::NotReady;
}
void GachaOffers::ContinueRuns() {}
void GachaOffers::ClearRuns() {}
bool GachaOffers::runGoing() const {
    return false;
}
void GachaOffers::NormalTicketReward(int) {}
void GachaOffers::BusinessTicketReward(int) {}
void GachaOffers::FirstTicketReward(int) {}
void GachaOffers::ScoutTicketReward(int) {}

}  // namespace catcorp
