// The codes and keys a cat is known by.

#include <gtest/gtest.h>

#include "cats/catalogue.h"

namespace catcorp {
namespace {

// Checks how kind and number become text: face codes pad the number to two digits, number 0 falls
// back to 1, and an unknown kind borrows the normal letter but keeps its own name key.
TEST(CatalogueCodes, FaceCodesPortraitsAndKeys) {
    struct Case {
        const char* kind;
        int number;
        const char* face;
        const char* name;
    };
    const Case cases[] = {
        {"normal", 3, "n03", "catName_normal_item3"},
        {"rare", 12, "r12", "catName_rare_item12"},
        {"premium", 40, "s40", "catName_premium_item40"},
        {"normal", 0, "n01", "catName_normal_item1"},
        {"tabby", 5, "n05", "catName_tabby_item5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetProfileImageRoute(c.kind, c.number), c.face) << c.kind << c.number;
        EXPECT_EQ(CatNaming(c.kind, c.number), c.name);
    }
    // Unlike the face code, the card portrait does not pad: n3, not n03.
    EXPECT_EQ(CardPortraitName("normal", 3), "n3");
    EXPECT_EQ(OwnedCatKey("rare", 12), "rare-12");
}

}  // namespace
}  // namespace catcorp
