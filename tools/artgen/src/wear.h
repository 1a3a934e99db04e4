#pragma once

#include <string>
#include <vector>

#include "look.h"

// What cats wear and hold. Each item belongs to one place on the cat and is drawn in that
// place's own units: head items in head units (see head.h), neck/body/back items in torso units
// (torso centre (0, 0), about 80 wide, neck at y = -42, seat at y = 46), props in a box of about
// 48 x 48 round (0, 0).
namespace catcorp::artgen {

enum class Slot { BehindHead, Face, Head, Back, Body, Neck };

// Every item of the cat's wear list that belongs to `slot`, in list order.
std::string drawWear(const Look& look, Slot slot, double turn);
// A held thing or toy; empty id draws nothing.
std::string drawProp(const std::string& id, const Look& look);

// Checks the names in a cat's wear list and its prop and toy; says which one is unknown.
bool checkItems(const CatTraits& cat, std::string& error);

// A hand-drawn fragment from assets/cats/extras/<name>.svg: its inner markup, drawn in the
// units of its slot (the root's data-slot attribute: head, face, neck, body or back). A wear
// list names it "extra-<name>". The renderer has no <use>, so the markup is copied in.
struct Extra {
    std::string name;
    Slot slot = Slot::Head;
    std::string markup;
};
void setExtras(std::vector<Extra> extras);
// Reads one fragment file's text; false with a reason when it has no usable <svg> root.
bool parseExtra(const std::string& name, const std::string& text, Extra& out, std::string& error);

}  // namespace catcorp::artgen
