#pragma once

#include <string>
#include <vector>

#include "extras.h"
#include "look.h"

// What cats wear and hold. Each item belongs to one place on the cat and is drawn in that
// place's own units: head items in head units (see head.h), neck/body/back items in torso units
// (torso centre (0, 0), about 80 wide, neck at y = -42, seat at y = 46), props in a box of about
// 48 x 48 round (0, 0).
namespace catcorp::artgen {

// Every item of the cat's wear list that belongs to `slot`, in list order.
std::string drawWear(const Look& look, Slot slot, double turn);
// A held thing or toy; empty id draws nothing.
std::string drawProp(const std::string& id, const Look& look);

// Checks the names in a cat's wear list and its prop and toy; says which one is unknown.
bool checkItems(const CatTraits& cat, std::string& error);

// Hand-drawn fragments that wear lists name "extra-<name>" (see extras.h). Set once before
// drawing.
void setExtras(std::vector<Extra> extras);

}  // namespace catcorp::artgen
