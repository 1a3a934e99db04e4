#pragma once

#include <string>
#include <vector>

namespace catcorp::artgen {

// Where on a cat an item is drawn (see wear.h for the units of each place).
enum class Slot { BehindHead, Face, Head, Back, Body, Neck };

// A hand-drawn fragment from assets/cats/extras/<name>.svg: its inner markup, drawn in the
// units of its slot (the root's data-slot attribute: head, face, neck, body or back). A wear
// list names it "extra-<name>". The renderer has no <use>, so the markup is copied in.
struct Extra {
    std::string name;
    Slot slot = Slot::Head;
    std::string markup;
};

// Reads one fragment file's text; false with a reason when it has no usable <svg> root.
bool parseExtra(const std::string& name, const std::string& text, Extra& out, std::string& error);
// Reads every .svg of a folder (sorted by name, so the output never depends on the file
// system's order). A missing folder gives no extras.
bool loadExtrasFolder(const std::string& dir, std::vector<Extra>& out, std::string& error);

}  // namespace catcorp::artgen
