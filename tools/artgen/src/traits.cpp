/*
 * Reads the cats' trait sheet from JSON and checks it strictly. loadTraitSheet opens and parses
 * the file, then parseTraitSheet checks the cats one by one and stops at the first fault with a
 * message in error. The face and portrait names written in the sheet must equal those worked out
 * from kind and number by the helpers at the top. After a failure the sheet may hold the cats read
 * before the fault, so use it only when the result is true.
 */
#include "traits.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "color.h"

namespace catcorp::artgen {

// Every kind other than "rare" and "premium" gives "n", unknown ones too; parseTraitSheet rejects
// those before it asks for a code.
std::string kindLetter(const std::string& kind) {
    if (kind == "rare") {
        return "r";
    }
    if (kind == "premium") {
        return "s";
    }
    return "n";
}

// Pads to two digits: normal 7 gives "n07", rare 12 gives "r12". Numbers below 1 count as 1.
std::string faceCodeOf(const std::string& kind, int number) {
    int n = number < 1 ? 1 : number;
    return kindLetter(kind) + (n < 10 ? "0" : "") + std::to_string(n);
}

// Unlike the face code this is not padded, so normal 7 gives "n7".
std::string portraitNameOf(const std::string& kind, int number) {
    return kindLetter(kind) + std::to_string(number < 1 ? 1 : number);
}

namespace {

// A missing key and null both read as empty text, which is an error only for a required field. A
// value of another type fails even when the field is optional.
bool text(const nlohmann::json& j, const char* key, std::string& out, bool required) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) {
        out.clear();
        return !required;
    }
    if (!it->is_string()) {
        return false;
    }
    out = it->get<std::string>();
    return !required || !out.empty();
}

bool colourField(const nlohmann::json& j, const char* key, std::string& out, bool required) {
    if (!text(j, key, out, required)) {
        return false;
    }
    Rgb c;
    // The empty test comes first so that an optional colour may be left out. The parsed colour is
    // dropped; the sheet keeps the text.
    return out.empty() || parseHex(out, c);
}

}  // namespace

bool parseTraitSheet(const nlohmann::json& doc, TraitSheet& out, std::string& error) {
    out.cats.clear();
    if (!doc.is_object() || !doc.contains("cats") || !doc["cats"].is_array()) {
        error = "the sheet needs a \"cats\" array";
        return false;
    }
    for (std::size_t i = 0; i < doc["cats"].size(); ++i) {
        const nlohmann::json& j = doc["cats"][i];
        CatTraits c;
        std::string where = "cat #" + std::to_string(i);
        // Captures where by reference, so messages switch from "cat #3" to the kind and number
        // once those are known. It returns false so that a check can report and leave in one
        // statement.
        auto fail = [&](const std::string& what) {
            error = where + ": " + what;
            return false;
        };
        if (!j.is_object()) {
            return fail("not an object");
        }
        // Kind and number are checked before the rest because the expected codes and the messages
        // are built from them.
        if (!text(j, "kind", c.kind, true) ||
            (c.kind != "normal" && c.kind != "rare" && c.kind != "premium")) {
            return fail("kind must be normal, rare or premium");
        }
        // contains has to come first: operator[] on a const object must not be used with a missing
        // key. 3.0 is refused, as it is not stored as an integer.
        if (!j.contains("number") || !j["number"].is_number_integer() ||
            j["number"].get<int>() < 1) {
            return fail("number must be a whole number from 1");
        }
        c.number = j["number"].get<int>();
        where = c.kind + " " + std::to_string(c.number);
        if (!text(j, "name", c.name, true)) {
            return fail("name missing");
        }
        if (!text(j, "face", c.face, true) || c.face != faceCodeOf(c.kind, c.number)) {
            return fail("face code must be " + faceCodeOf(c.kind, c.number));
        }
        if (!text(j, "portrait", c.portrait, true) ||
            c.portrait != portraitNameOf(c.kind, c.number)) {
            return fail("portrait name must be " + portraitNameOf(c.kind, c.number));
        }
        if (!colourField(j, "coat", c.coat, true) || !colourField(j, "coat2", c.coat2, false) ||
            !colourField(j, "coat3", c.coat3, false) || !colourField(j, "eyes", c.eyes, true) ||
            !colourField(j, "eyes2", c.eyes2, false) || !colourField(j, "aura", c.aura, false)) {
            return fail("colours are written #RRGGBB (coat and eyes required)");
        }
        // These only have to be non-empty; their values are not compared with any list here.
        if (!text(j, "pattern", c.pattern, true) || !text(j, "eyeShape", c.eyeShape, true) ||
            !text(j, "ears", c.ears, true)) {
            return fail("pattern, eyeShape and ears are required");
        }
        if (!text(j, "build", c.build, false) || (!c.build.empty() && c.build != "mochi")) {
            return fail("build is empty or \"mochi\"");
        }
        if (!text(j, "prop", c.prop, false) || !text(j, "toy", c.toy, false) ||
            !text(j, "note", c.note, false) || !text(j, "job", c.job, false) ||
            !text(j, "costume", c.costume, false) || !text(j, "special", c.special, false)) {
            return fail("prop, toy, job, costume, special and note are texts");
        }
        // What a cat is shows in its kind: a rare cat has a trade, a premium cat a costume
        // and a glow.
        if (c.kind == "rare" && c.job.empty()) {
            return fail("a rare cat needs its job");
        }
        // Uses the aura and costume read above, so it has to stay after those checks.
        if (c.kind == "premium" && (c.costume.empty() || c.aura.empty())) {
            return fail("a premium cat needs its costume and aura");
        }
        // Unlike the text fields, wear may be missing but not null. Names keep their order.
        if (j.contains("wear")) {
            if (!j["wear"].is_array()) {
                return fail("wear is a list of item names");
            }
            for (const auto& w : j["wear"]) {
                if (!w.is_string() || w.get<std::string>().empty()) {
                    return fail("wear is a list of item names");
                }
                c.wear.push_back(w.get<std::string>());
            }
        }
        if (j.contains("ownSides")) {
            if (!j["ownSides"].is_boolean()) {
                return fail("ownSides is true or false");
            }
            // Without the key, the default from CatTraits stays.
            c.ownSides = j["ownSides"].get<bool>();
        }
        out.cats.push_back(std::move(c));
    }
    return true;
}

bool loadTraitSheet(const std::string& path, TraitSheet& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    // The last argument turns exceptions off; broken JSON comes back as a discarded value instead.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
        error = path + " is not valid JSON";
        return false;
    }
    if (!parseTraitSheet(doc, out, error)) {
        // Puts the path in front, giving for example "sheet.json: rare 4: name missing".
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace catcorp::artgen
