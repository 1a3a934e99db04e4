#pragma once

// What one part of the game tells the others happened. Emitted on GameManager's event bus
// (`gm.events().emit(CurrencyChanged{})`), heard by whoever subscribed: the top bar, the goals,
// the badges, the messenger. An event says what happened; the state itself stays in
// GameManager, where the subscriber reads it.

#include <string>
#include <vector>

namespace catcorp {

// The account was set as a whole: the per-login reset, a stored company loaded, a new company
// made. Everything shown from the account is stale.
struct AccountLoaded {};

// Coins, diamonds, cans or tickets changed.
struct CurrencyChanged {};

// Cards were drawn and added to the roster (new cats and duplicates).
struct CatsDrawn {
    std::vector<int> catIds;  // roster indices, in draw order
    int newCats = 0;
};

// One drawn card was added to the roster (GachaGoGo): a new cat, or a duplicate counted into
// its owner's level gauge. The messenger befriends a new cat, the collection book marks it
// found, the achievements count it by kind.
struct CatRecruited {
    int catId = 0;  // the roster index of the cat (the owner, for a duplicate)
    std::string kind;
    int number = 0;
    bool duplicate = false;
};

// A cat sat down at a desk or went to rest (the roster is changed and saved).
struct CatSeatChanged {
    int catId = 0;
    int floor = -1;  // -1 when it went to rest
    int position = -1;
};

// One level-up press went through and was saved: the profile's button (one cat) or the
// inventory's all-level-up (every ready cat, some by several levels). The daily quest counts
// the press once.
struct CatLevelUp {
    int catId = 0;  // the profile's cat, or the first of a bulk press
    int level = 0;  // its new level
    int cats = 1;   // how many cats rose
};
// The same, by a name the profile's CatLevelUp() operation does not hide.
using CatLevelUpEvent = struct CatLevelUp;

// The company went up a level (a construction starts for the next floor).
struct CompanyLevelUp {
    int level = 0;
};

// A salary settlement was paid out.
struct CoinsCollected {
    double amount = 0;
};

// The CEO answered a cat in the messenger.
struct ChatAnswered {
    std::string catKey;  // "normal_1"
};

// A rewarded advert ran to its end and its reward was given.
struct AdWatched {
    std::string placement;
};

// A new day began: the first login of the day, or local midnight while playing.
struct DayChanged {};

// The loading road reached the play screen. Later screens hook the end of loading here (the
// tutorial, the attendance dialogs).
struct LoadingEnded {
    bool newCompany = false;
    bool firstLoginToday = false;
};

// A new company's opening story was finished or skipped: the tutorial's pages begin.
struct StoryEnded {};

}  // namespace catcorp
