#pragma once

// The order in which the back key closes what is open. Every open panel named here is asked to
// go back (Panel::back), in this order, on one press: a dialog and the dialog it opened close
// together. A panel that is not named here (the terms, a choice the player has to make) is left
// for its own buttons. Each later screen adds its line where its place in the order is.

#include <string_view>

namespace catcorp {

inline constexpr std::string_view kBackOrder[] = {
    // The store waits while anything is over it; its draw dialogs wait for the odds and the
    // scout's tip over them.
    "StorePanel",
    "NormalClassGachaModal",
    "BusinessClassGachaModal",
    "FirstClassGachaModal",
    "TodayCatGachaModal",
    "OddsPanel",
    "TodayCatTipModal",
    // The collection book waits while a profile is over it: the profile's own line, next,
    // closes that first.
    "CollectionBook",
    // The cat profile closes its level-up dialog first, then itself.
    "CatProfile",
    // A cat's page over the book; the book waits for it as for the profile.
    "CollectionModal",
    // The locked-building dialog goes with the world map under it.
    "NextMapFailModal",
    "WorldmapPanel",
    "MenuPanel",
    "TermsTextDialog",
    "LevelUpSuccessModal",
    "ImmediateModal",
    "SettingsPanel",
    "ArrangeModal",
    "CalculateModal",
    "MergeDialog",
    "AccountLinkedDialog",
    "ShortCoinModal",
    "ShortDiaModal",
    "LevelUpModal",
    "ShortCatModal",
    "ErrorModal",
    // A draw's cards last, so that what lies under them (the store) has had its turn and waited
    // while they were open: still face down they all turn, turned they close.
    "GachaCardPanel",
    "PickedCatModal",
};

}  // namespace catcorp
