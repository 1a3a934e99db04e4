/*
 * Draws the whole cast from the project's trait sheet and checks the result as text, as structure
 * and as pixels. The fixture generates the files once and its tests share them, looking pictures
 * up by path. Two helpers do the reading: checkXml turns a picture into a list of elements or
 * names the first fault, and unsupported then searches that list for things the game's renderer
 * does not draw. Both have tests of their own on small samples, so a failure on a real picture can
 * be told from a fault in the helper.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "extras.h"
#include "pictures.h"
#include "platform/sdl/svg_raster.h"
#include "traits.h"
#include "wear.h"

using namespace catcorp::artgen;

namespace {

// The whole cast drawn once from the real trait sheet and extras.
class Cast : public ::testing::Test {
  protected:
    // Runs once before the first test of the fixture. The tests only read the shared statics, so
    // their order does not matter.
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(loadTraitSheet(std::string(CATCORP_SOURCE_DIR) + "/assets/cats/traits.json",
                                   sheet_, error))
            << error;
        std::vector<Extra> extras;
        ASSERT_TRUE(loadExtrasFolder(std::string(CATCORP_SOURCE_DIR) + "/assets/cats/extras",
                                     extras, error))
            << error;
        // The extras are not an argument of generateAll, so they have to be set before it is
        // called. The repeatability test draws again with the same ones.
        setExtras(extras);
        ASSERT_TRUE(generateAll(sheet_, files_, error)) << error;
        // The map holds pointers into files_, so files_ must not grow, shrink or be reassigned
        // after this loop.
        for (const GeneratedFile& f : files_) {
            byPath_[f.path] = &f.text;
        }
    }
    // Gives null for a path that was not generated, so the tests can use the result both as the
    // text and as the answer to whether the file exists.
    static const std::string* file(const std::string& path) {
        auto it = byPath_.find(path);
        return it == byPath_.end() ? nullptr : it->second;
    }

    static TraitSheet sheet_;
    static std::vector<GeneratedFile> files_;
    static std::map<std::string, const std::string*> byPath_;
};

TraitSheet Cast::sheet_;
std::vector<GeneratedFile> Cast::files_;
std::map<std::string, const std::string*> Cast::byPath_;

// A strict little XML reader: balanced tags, quoted unique attributes, escaped text. Returns
// an empty string when the text is well formed, else what is wrong.
struct Element {
    // Attribute values are kept as written, with entities left undecoded.
    std::string name;
    std::map<std::string, std::string> attrs;
};

// Walks the text once with i as the reading position and open as the stack of tags not yet closed.
// Elements are added in document order, so the front one is the root. For "<svg><g></svg>" the
// stack holds svg and g when the closing svg arrives; the top is g, so the result is "</svg> does
// not close g".
std::string checkXml(const std::string& s, std::vector<Element>& elements) {
    std::vector<std::string> open;
    std::size_t i = 0;
    int roots = 0;
    // The cast to unsigned char is needed because isalnum is undefined for negative values, which
    // a plain char can hold for bytes beyond ASCII.
    auto isName = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':' || c == '_';
    };
    while (i < s.size()) {
        // Character data: only the five named entities pass, so a bare & fails and so does a
        // numeric entity. Outside the root nothing but white space is allowed.
        if (s[i] != '<') {
            if (s[i] == '&') {
                auto semi = s.find(';', i);
                // Takes the text from & through the next semicolon. In "R&D</svg>" there is no
                // semicolon, so the entity comes out empty and is refused.
                std::string ent = semi == std::string::npos ? "" : s.substr(i, semi - i + 1);
                if (ent != "&amp;" && ent != "&lt;" && ent != "&gt;" && ent != "&quot;" &&
                    ent != "&apos;") {
                    return "bad entity at " + std::to_string(i);
                }
            } else if (open.empty() && !std::isspace(static_cast<unsigned char>(s[i]))) {
                return "text outside the root at " + std::to_string(i);
            }
            ++i;
            continue;
        }
        // Comments and declarations are skipped whole before tags are read, since the tag reader
        // would find no name after "<!" or "<?". They may also stand outside the root.
        if (s.compare(i, 4, "<!--") == 0) {
            auto end = s.find("-->", i);
            if (end == std::string::npos) {
                return "unclosed comment";
            }
            i = end + 3;
            continue;
        }
        if (s.compare(i, 2, "<?") == 0) {
            auto end = s.find("?>", i);
            if (end == std::string::npos) {
                return "unclosed declaration";
            }
            i = end + 2;
            continue;
        }
        bool closing = s.compare(i, 2, "</") == 0;
        // Steps over "</" or "<", so the name starts at i in both cases.
        i += closing ? 2 : 1;
        std::size_t n0 = i;
        while (i < s.size() && isName(s[i])) {
            ++i;
        }
        std::string name = s.substr(n0, i - n0);
        if (name.empty()) {
            return "tag without a name at " + std::to_string(n0);
        }
        if (closing) {
            // A closing tag must match the innermost open one; the empty check also keeps back()
            // from being called on an empty stack.
            if (open.empty() || open.back() != name) {
                return "</" + name + "> does not close " +
                       (open.empty() ? "anything" : open.back());
            }
            open.pop_back();
            // The > has to follow the name directly: white space before it is refused.
            if (i >= s.size() || s[i] != '>') {
                return "bad closing tag " + name;
            }
            ++i;
            continue;
        }
        Element el{name, {}};
        bool selfClosing = false;
        // Each turn skips white space and then either ends the tag at > or />, or reads exactly
        // one attribute.
        while (true) {
            while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) {
                ++i;
            }
            if (i >= s.size()) {
                return "unterminated <" + name;
            }
            if (s[i] == '>') {
                ++i;
                break;
            }
            if (s.compare(i, 2, "/>") == 0) {
                i += 2;
                selfClosing = true;
                break;
            }
            std::size_t a0 = i;
            while (i < s.size() && isName(s[i])) {
                ++i;
            }
            std::string attr = s.substr(a0, i - a0);
            // Wants a name, then = and a quote with nothing between them, so a=1 fails. The length
            // test comes before the reads of s[i] and s[i + 1] and keeps them inside the text.
            if (attr.empty() || i + 1 >= s.size() || s[i] != '=' ||
                (s[i + 1] != '"' && s[i + 1] != '\'')) {
                return "bad attribute in <" + name + "> at " + std::to_string(a0);
            }
            // The value runs to the next quote of the same kind, so the other kind may appear
            // inside it.
            char q = s[i + 1];
            auto end = s.find(q, i + 2);
            if (end == std::string::npos) {
                return "unterminated attribute " + attr;
            }
            // The value starts two characters after i, past = and the quote. For a="12" read from
            // the start, i is 1 and end is 5, so two characters are taken from position 3.
            std::string value = s.substr(i + 2, end - i - 2);
            if (value.find('<') != std::string::npos) {
                return "< inside attribute " + attr;
            }
            // emplace does not overwrite, so a repeated name shows up as a failed insertion.
            if (!el.attrs.emplace(attr, value).second) {
                return "attribute twice: " + attr + " in <" + name + ">";
            }
            i = end + 1;
        }
        // An element met while nothing is open is a root. "<svg/><svg/>" counts two and is refused
        // at the end, as is a text with no element at all.
        if (open.empty()) {
            ++roots;
        }
        // Added before its children are read, and self-closing elements are added too; only the
        // others go on the stack.
        elements.push_back(el);
        if (!selfClosing) {
            open.push_back(name);
        }
    }
    if (!open.empty()) {
        return "<" + open.back() + "> never closed";
    }
    if (roots != 1) {
        return std::to_string(roots) + " root elements";
    }
    return {};
}

// The flag beside each sample says whether it is well formed. Each bad sample holds one kind of
// fault, so a failure points at one rule of the reader.
TEST(CatXmlReader, CatchesBrokenMarkup) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"(<svg viewBox="0 0 1 1"><g><path d="M0 0"/></g></svg>)", true},
        {R"(<svg><g></svg>)", false},
        {R"(<svg><path d="M0 0"></svg>)", false},
        {R"(<svg a="1" a="2"/>)", false},
        {R"(<svg a=1/>)", false},
        {R"(<svg>R&D</svg>)", false},
        {R"(<svg/><svg/>)", false},
        {R"(<svg><!-- a note --></svg>)", true},
    };
    for (const auto& [text, ok] : cases) {
        std::vector<Element> els;
        EXPECT_EQ(checkXml(text, els).empty(), ok) << text;
    }
}

// The empty check comes first because back() on an empty string is undefined.
bool endsWithPercent(const std::string& v) {
    return !v.empty() && v.back() == '%';
}

// Everything the game's renderer would draw wrongly or not at all.
std::string unsupported(const std::vector<Element>& els) {
    // The ids are gathered in a pass of their own, so a reference may come before the element it
    // points at.
    std::set<std::string> ids;
    for (const Element& e : els) {
        if (auto it = e.attrs.find("id"); it != e.attrs.end()) {
            ids.insert(it->second);
        }
    }
    for (const Element& e : els) {
        if (e.name == "text" || e.name == "use" || e.name == "clipPath" || e.name == "filter" ||
            e.name == "mask" || e.name == "image") {
            return "<" + e.name + "> is not drawn";
        }
        for (const auto& [k, v] : e.attrs) {
            // rfind with position 0 can only match at the start, so this tests for the xlink:
            // prefix.
            if (k == "clip-path" || k == "filter" || k == "mask" || k.rfind("xlink:", 0) == 0) {
                return k + " is not drawn";
            }
            auto url = v.find("url(#");
            if (url != std::string::npos) {
                // Cuts the id out between "url(#" and ")". For "url(#g)" the start is 0 and the
                // bracket is at 6, so one character is taken from position 5: "g".
                std::string id = v.substr(url + 5, v.find(')', url) - url - 5);
                if (!ids.count(id)) {
                    return "url(#" + id + ") points at nothing";
                }
            }
        }
        if (e.name == "linearGradient" || e.name == "radialGradient") {
            // Gradient coordinates without this attribute are relative to the shape, and there
            // only percentages are accepted: x2="1" is refused and x2="100%" passes. With
            // userSpaceOnUse they are plain lengths, so cx="3" is fine.
            auto units = e.attrs.find("gradientUnits");
            bool userSpace = units != e.attrs.end() && units->second == "userSpaceOnUse";
            for (const char* k : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
                auto it = e.attrs.find(k);
                if (it != e.attrs.end() && !userSpace && !endsWithPercent(it->second)) {
                    return std::string("gradient ") + k + "=" + it->second + " is a bare fraction";
                }
            }
        }
        // Stops need a percentage whatever the gradient's units are, and a stop with no offset is
        // refused as well.
        if (e.name == "stop") {
            auto it = e.attrs.find("offset");
            if (it == e.attrs.end() || !endsWithPercent(it->second)) {
                return "gradient stop without a percentage offset";
            }
        }
    }
    return {};
}

TEST(CatUnsupported, FindsWhatTheRendererSkips) {
    // The raw strings use the delimiter x because a sample such as url(#c)" contains a bracket
    // followed by a quote, which would end an ordinary raw string early.
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"x(<svg><path d="M0 0"/></svg>)x", true},
        {R"x(<svg><text>hi</text></svg>)x", false},
        {R"x(<svg><use href="#a"/></svg>)x", false},
        {R"x(<svg><g clip-path="url(#c)"/></svg>)x", false},
        {R"x(<svg><linearGradient id="g" x2="1"/></svg>)x", false},
        {R"x(<svg><linearGradient id="g" x2="100%"><stop offset="50%"/></linearGradient></svg>)x",
         true},
        {R"x(<svg><radialGradient id="g" gradientUnits="userSpaceOnUse" cx="3" r="9"/></svg>)x",
         true},
        {R"x(<svg><radialGradient id="g" r="40%"><stop offset="0.5"/></radialGradient></svg>)x",
         false},
        {R"x(<svg><circle fill="url(#nowhere)"/></svg>)x", false},
    };
    for (const auto& [text, ok] : cases) {
        std::vector<Element> els;
        // The sample must parse first; otherwise a cut-short element list could pass or fail for
        // the wrong reason.
        ASSERT_EQ(checkXml(text, els), "") << text;
        EXPECT_EQ(unsupported(els).empty(), ok) << text;
    }
}

TEST_F(Cast, EveryPictureIsWellFormedAndDrawable) {
    for (const GeneratedFile& f : files_) {
        if (f.path.ends_with(".json")) {
            // With exceptions turned off, parse returns a discarded value for bad JSON, so one
            // broken file does not end the loop.
            EXPECT_FALSE(nlohmann::json::parse(f.text, nullptr, false).is_discarded()) << f.path;
            continue;
        }
        ASSERT_TRUE(f.path.ends_with(".svg")) << f.path;
        std::vector<Element> els;
        std::string wrong = checkXml(f.text, els);
        // An ASSERT, because a text that passes has exactly one root, and the els.front() calls
        // below depend on that.
        ASSERT_EQ(wrong, "") << f.path;
        ASSERT_EQ(els.front().name, "svg") << f.path;
        for (const char* k : {"viewBox", "width", "height", "xmlns"}) {
            EXPECT_TRUE(els.front().attrs.count(k)) << f.path << " lacks " << k;
        }
        EXPECT_EQ(unsupported(els), "") << f.path;
    }
}

TEST_F(Cast, EveryCatHasItsFacePortraitAvatarAndEveryPoseWithItsParts) {
    // The parts each pose must have, keyed by the pose's name without its side: the left and right
    // drawings of a pose need the same parts.
    const std::map<std::string, std::vector<std::string>> partsOfPose = {
        {"front_work", {"Body", "Head", "Tail", "Arm_L", "Arm_R"}},
        {"side_work", {"Body", "Head", "Tail", "Arm"}},
        {"side_playing", {"Body", "Head", "Ear", "Tail", "ArmObj", "Leg_B", "Leg_F"}},
        {"idle", {"Body", "Head", "Tail"}},
        {"special", {"Body", "Head", "Tail", "Leg_L", "Leg_R", "Arm_L", "ArmObj"}},
    };
    for (const CatTraits& c : sheet_.cats) {
        std::string who = c.kind + " " + std::to_string(c.number);
        EXPECT_TRUE(file("Cat/face/" + c.face + ".svg")) << who;
        EXPECT_TRUE(file("Cat/portrait/" + c.portrait + ".svg")) << who;
        EXPECT_TRUE(file("Cat/avatar/" + c.kind + std::to_string(c.number) + ".svg")) << who;
        std::string route = animationRoute(c.kind, c.number);
        // Cats with their own sides have a left and a right picture for each side pose; the others
        // have one picture without a suffix.
        std::vector<std::string> poses =
            c.ownSides ? std::vector<std::string>{"front_work", "side_work_L", "side_work_R",
                                                  "side_playing_L", "side_playing_R"}
                       : std::vector<std::string>{"front_work", "side_work", "side_playing"};
        // The book's figures: every cat sits idle; the cats with a special prop stand too.
        poses.push_back("idle");
        if (!c.special.empty()) {
            poses.push_back("special");
        }
        // Compares the whole list in order, so an extra pose fails just as a missing one does.
        EXPECT_EQ(poseNames(c), poses) << who;
        // A rare cat's idle figure has its work prop apart, for the book to place.
        EXPECT_EQ(file(route + "/idle/Obj.svg") != nullptr, c.kind == "rare") << who;
        for (const std::string& pose : poses) {
            EXPECT_TRUE(file(route + "/" + pose + ".svg")) << who << " " << pose;
            // Drops a side suffix to find the pose in the table. In "side_work_L", 11 characters
            // long, "_L" is found at 9, so the first 9 are kept: "side_work". A name without a
            // suffix is kept whole, and at() throws for a pose the table does not know.
            std::string base = pose.substr(
                0, pose.rfind("_L") == pose.size() - 2 || pose.rfind("_R") == pose.size() - 2
                       ? pose.size() - 2
                       : pose.size());
            for (const std::string& part : partsOfPose.at(base)) {
                EXPECT_TRUE(file(route + "/" + pose + "/" + part + ".svg"))
                    << who << " " << pose << " " << part;
            }
            // Checked both ways: a premium cat must have the aura in each pose and the other cats
            // must not have it.
            EXPECT_EQ(file(route + "/" + pose + "/Aura.svg") != nullptr, c.kind == "premium")
                << who;
        }
    }
    // This face belongs to no cat, so the loop above does not reach it.
    EXPECT_TRUE(file("Cat/face/cat-face-empty.svg"));
}

// The special pose is not among the uses, because only some cats have it and a missing picture
// fails the test.
TEST_F(Cast, NoTwoCatsLookTheSameInAnyUse) {
    for (const std::string use :
         {"face", "portrait", "avatar", "front_work", "side_work", "side_playing", "idle"}) {
        // The picture's full text is the key, so emplace refuses a second cat with identical text
        // and returns the earlier entry, whose path goes into the message.
        std::map<std::string, std::string> seen;  // picture -> cat
        for (const CatTraits& c : sheet_.cats) {
            std::string path;
            if (use == "face") {
                path = "Cat/face/" + c.face + ".svg";
            } else if (use == "portrait") {
                path = "Cat/portrait/" + c.portrait + ".svg";
            } else if (use == "avatar") {
                path = "Cat/avatar/" + c.kind + std::to_string(c.number) + ".svg";
            } else {
                // A cat with its own sides has no unsuffixed side picture, so its left one stands
                // in: "side_work" becomes "side_work_L". The front and idle poses have no sides
                // and keep their names.
                path = animationRoute(c.kind, c.number) + "/" + use +
                       (c.ownSides && use != "front_work" && use != "idle" ? "_L" : "") + ".svg";
            }
            const std::string* text = file(path);
            ASSERT_TRUE(text) << path;
            auto [it, fresh] = seen.emplace(*text, path);
            EXPECT_TRUE(fresh) << path << " is drawn exactly like " << it->second;
        }
    }
}

TEST_F(Cast, OwnRightFacingDrawingsAreNotPlainMirrors) {
    for (const CatTraits& c : sheet_.cats) {
        if (!c.ownSides) {
            continue;
        }
        std::string route = animationRoute(c.kind, c.number);
        for (const char* pose : {"side_work", "side_playing"}) {
            const std::string* l = file(route + "/" + pose + "_L.svg");
            const std::string* r = file(route + "/" + pose + "_R.svg");
            // Both pictures must exist before they are compared, since the next check dereferences
            // the pointers.
            ASSERT_TRUE(l && r) << route << pose;
            EXPECT_NE(*l, *r) << route << pose;
            // The head is drawn again looking right, not flipped.
            const std::string* head = file(route + "/" + pose + "_R/Head.svg");
            ASSERT_TRUE(head);
            // This transform flips a drawing left to right. The search is for this exact spelling,
            // so it depends on how the generator writes its transforms.
            EXPECT_EQ(head->find("scale(-1 1)"), std::string::npos) << route << pose;
        }
    }
}

TEST_F(Cast, FigureListNamesExistingPartsInsideTheFigure) {
    const std::string* text = file("Animation/figures.json");
    ASSERT_TRUE(text);
    nlohmann::json doc = nlohmann::json::parse(*text);
    EXPECT_EQ(doc["unitsPerWorldUnit"], 100);
    std::size_t figures = 0;
    // The list must have one figure for each pose of each cat. With the equal count, a figure left
    // out or added is caught even if the listed ones are sound.
    for (const CatTraits& c : sheet_.cats) {
        figures += poseNames(c).size();
    }
    ASSERT_EQ(doc["figures"].size(), figures);
    for (const auto& [name, fig] : doc["figures"].items()) {
        // A figure's name is also the path of its picture without the extension.
        ASSERT_TRUE(file(name + ".svg")) << name;
        // Places in the list are measured from the figure's middle, so its edges lie half a size
        // away on either side.
        double halfW = fig["size"][0].get<double>() / 2, halfH = fig["size"][1].get<double>() / 2;
        ASSERT_FALSE(fig["parts"].empty()) << name;
        for (const auto& p : fig["parts"]) {
            std::string sprite = p["sprite"];
            const std::string* svg = file(sprite + ".svg");
            ASSERT_TRUE(svg) << sprite;
            // The part's own picture covers exactly the place the list gives it.
            std::vector<Element> els;
            ASSERT_EQ(checkXml(*svg, els), "") << sprite;
            // The viewBox holds left, top, width and height, while the list holds centre and size.
            // A viewBox of "10 -20 40 30" has its centre at 30, -5. If the attribute is missing,
            // the lookup gives an empty string and the read fails the assertion.
            std::istringstream vb(els.front().attrs["viewBox"]);
            double vx, vy, vw, vh;
            ASSERT_TRUE(vb >> vx >> vy >> vw >> vh) << sprite;
            // The small tolerance leaves room for numbers rounded when they were written as text.
            EXPECT_NEAR(vx + vw / 2, p["center"][0].get<double>(), 0.02) << sprite;
            EXPECT_NEAR(vy + vh / 2, p["center"][1].get<double>(), 0.02) << sprite;
            EXPECT_NEAR(vw, p["size"][0].get<double>(), 0.02) << sprite;
            EXPECT_NEAR(vh, p["size"][1].get<double>(), 0.02) << sprite;
            // Every head has a closed-eye picture of the same place to blink with.
            if (p["name"] == "Head") {
                ASSERT_TRUE(p.contains("blink")) << sprite;
                const std::string* blink = file(p["blink"].get<std::string>() + ".svg");
                ASSERT_TRUE(blink) << p["blink"];
                std::vector<Element> bels;
                ASSERT_EQ(checkXml(*blink, bels), "") << p["blink"];
                // Equal view boxes let the closed-eye picture take the open one's place without
                // the head moving or changing size.
                EXPECT_EQ(bels.front().attrs["viewBox"], els.front().attrs["viewBox"]) << sprite;
            } else {
                EXPECT_FALSE(p.contains("blink")) << sprite;
            }
            // The part has to lie in the folder named after its own figure, so a figure cannot
            // borrow another's part.
            EXPECT_EQ(sprite.rfind(name + "/", 0), 0u) << sprite;
            // Axis 0 is x and axis 1 is y. With a half width of 100, a part centred at 70 and 60
            // wide reaches 70 + 30 = 100 and fits; centred at -80 it reaches 110 and fails. The
            // pivot only has to lie within the figure, not within the part.
            for (int axis = 0; axis < 2; ++axis) {
                double half = axis == 0 ? halfW : halfH;
                double c = p["center"][axis], s = p["size"][axis], pv = p["pivot"][axis];
                EXPECT_LE(std::abs(c) + s / 2, half + 0.01) << sprite << " leaves the figure";
                EXPECT_LE(std::abs(pv), half) << sprite << " pivots outside the figure";
            }
        }
    }
}

TEST_F(Cast, DrawingIsRepeatable) {
    std::vector<GeneratedFile> again;
    std::string error;
    ASSERT_TRUE(generateAll(sheet_, again, error)) << error;
    // The sizes must agree before the loop, which indexes both lists together. The order of the
    // files is compared too, not only their contents.
    ASSERT_EQ(again.size(), files_.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].path, files_[i].path);
        // Compared inside EXPECT_TRUE, so a failure prints the path and not two whole pictures.
        EXPECT_TRUE(again[i].text == files_[i].text) << again[i].path;
    }
}

// Rasterised by the game's own renderer, every face and portrait fills a good part of its
// picture (nothing came out empty or as one flat block), and no two cats' pictures are so alike
// that a player could mix them up.
TEST_F(Cast, FacesAndPortraitsRasteriseAndTellCatsApart) {
    // Pictures are compared at 48 by 48, 2304 pixels, so cats must differ at a small size and not
    // merely in fine detail.
    constexpr int kSize = 48;
    for (const char* use : {"face", "portrait"}) {
        std::vector<std::pair<std::string, catcorp::sdl::RgbaImage>> images;
        for (const CatTraits& c : sheet_.cats) {
            std::string path = std::string("Cat/") + use + "/" +
                               (std::string(use) == "face" ? c.face : c.portrait) + ".svg";
            const std::string* text = file(path);
            ASSERT_TRUE(text) << path;
            auto img = catcorp::sdl::rasterizeSvgText(*text, kSize, kSize);
            ASSERT_TRUE(img.ok()) << path << ": " << img.error;
            int opaque = 0;
            std::set<int> colours;
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x) {
                    auto px = img.image.at(x, y);
                    // Pixels with an alpha of 200 or less, such as soft edges, count neither as
                    // covered nor as colours.
                    if (px.a > 200) {
                        ++opaque;
                        // Keeps the top four bits of each channel, so close shades count as one
                        // colour: 0x8A, 0x5A, 0x44 becomes 0x854. Slight shading alone therefore
                        // does not reach the count required below.
                        colours.insert((px.r >> 4) << 8 | (px.g >> 4) << 4 | (px.b >> 4));
                    }
                }
            }
            double covered = static_cast<double>(opaque) / (kSize * kSize);
            // In pixels, between 461 and 2188 of the 2304 have to be opaque, and they must show at
            // least nine of the coarse colours.
            EXPECT_GT(covered, 0.2) << path;
            EXPECT_LT(covered, 0.95) << path;
            EXPECT_GT(colours.size(), 8u) << path;
            images.emplace_back(path, std::move(img.image));
        }
        // Starts j after i, so each pair is compared once and no picture with itself. Faces are
        // compared with faces and portraits with portraits.
        for (std::size_t i = 0; i < images.size(); ++i) {
            for (std::size_t j = i + 1; j < images.size(); ++j) {
                int differing = 0;
                for (int y = 0; y < kSize; ++y) {
                    for (int x = 0; x < kSize; ++x) {
                        auto a = images[i].second.at(x, y), b = images[j].second.at(x, y);
                        // The largest difference in any one channel decides, alpha included, so a
                        // changed outline counts as well as a changed colour. Differences of 10,
                        // 50, 0 and 0 give 50, which is over 40 and counts.
                        int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g),
                                          std::abs(a.b - b.b), std::abs(a.a - b.a)});
                        differing += d > 40;
                    }
                }
                // The division is in whole numbers: 2304 / 50 is 46, so at least 47 pixels, about
                // two in a hundred, must clearly differ.
                EXPECT_GT(differing, kSize * kSize / 50)
                    << images[i].first << " and " << images[j].first << " look alike";
            }
        }
    }
}

}  // namespace
