/*
 * Turns a cat's wear list and held things into drawing markup and checks their names beforehand.
 * An entry is split into id and colour, then looked up among the hand-drawn extras or in the
 * built-in head and body tables, and its markup is appended if its slot is the one being drawn.
 * The extras list is shared state, so setExtras() has to run before checkItems() as well as before
 * drawing, or the "extra-" names are rejected.
 */
#include "wear.h"

#include <map>

#include "wear_items.h"

namespace catcorp::artgen {

namespace {

using items::Item;

const Item* findItem(const std::string& id) {
    // The head table is searched first, so it would win a shared id. The pointer stays valid
    // because both tables are function statics.
    for (const auto* table : {&items::headItems(), &items::bodyItems()}) {
        auto it = table->find(id);
        if (it != table->end()) {
            return &it->second;
        }
    }
    return nullptr;
}

std::vector<Extra>& extras() {
    static std::vector<Extra> list;
    return list;
}

const Extra* findExtra(const std::string& id) {
    if (id.rfind("extra-", 0) != 0) {
        return nullptr;
    }
    // Drops the six characters of "extra-".
    std::string name = id.substr(6);
    for (const Extra& e : extras()) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

void splitItem(const std::string& entry, std::string& id, std::string& colour) {
    auto colon = entry.find(':');
    // "bow:#FF7FA8" gives "bow" and "#FF7FA8"; without a colon, npos makes substr() take the whole
    // entry.
    id = entry.substr(0, colon);
    colour = colon == std::string::npos ? std::string() : entry.substr(colon + 1);
}

}  // namespace

std::string drawWear(const Look& look, Slot slot, double turn) {
    std::string g;
    for (const std::string& entry : look.cat->wear) {
        std::string id, colour;
        splitItem(entry, id, colour);
        if (const Extra* e = findExtra(id)) {
            if (e->slot == slot) {
                g += e->markup;
            }
            // An extra is used as drawn: neither turn nor the entry's colour reaches it.
            continue;
        }
        const Item* item = findItem(id);
        if (!item || item->slot != slot) {
            continue;
        }
        g += item->draw(look, turn, colour.empty() ? std::string(item->colour) : colour);
    }
    return g;
}

std::string drawProp(const std::string& id, const Look& look) {
    if (id.empty()) {
        return {};
    }
    auto it = items::props().find(id);
    return it == items::props().end() ? std::string() : it->second(look);
}

bool checkItems(const CatTraits& cat, std::string& error) {
    std::string where = cat.kind + " " + std::to_string(cat.number);
    for (const std::string& entry : cat.wear) {
        std::string id, colour;
        splitItem(entry, id, colour);
        Rgb c;
        if (!colour.empty() && !parseHex(colour, c)) {
            error = where + ": colour of " + id + " must be #RRGGBB";
            return false;
        }
        if (id.rfind("extra-", 0) == 0) {
            if (!findExtra(id)) {
                error = where + ": no hand-drawn extra " + id.substr(6) + ".svg";
                return false;
            }
        } else if (!findItem(id)) {
            error = where + ": unknown item " + id;
            return false;
        }
    }
    for (const std::string* p : {&cat.prop, &cat.toy, &cat.special}) {
        if (!p->empty() && !items::props().count(*p)) {
            error = where + ": unknown prop " + *p;
            return false;
        }
    }
    return true;
}

void setExtras(std::vector<Extra> list) {
    extras() = std::move(list);
}

}  // namespace catcorp::artgen
