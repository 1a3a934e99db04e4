/*
 * Draws the clothes and accessories worn round the neck, on the body and on the back, as a table
 * from item name to slot, default colour and drawing function. A caller looks an item up, compares
 * its slot with the one being drawn and calls the function with a colour. Each function joins its
 * shapes into one string in painting order, so later shapes cover earlier ones. The turn value is
 * ignored throughout, and only the lanyard reads the Look.
 */
#include "wear_items.h"

namespace catcorp::artgen::items {

const std::map<std::string, Item>& bodyItems() {
    // Built on the first call and kept for the whole run, so pointers to entries stay valid. If a
    // name were entered twice, just one of the two would be kept, without an error. y grows
    // downwards: -42 at the neck is above 46 at the seat.
    static const std::map<std::string, Item> table = {
        // ---- round the neck (torso units) ----
        {"tie",
         {Slot::Neck, "#D94A4A",
          [](const Look&, double, const std::string& c) {
              // The knot ends at y = -32 with x from -4 to 4, and the blade starts there with the
              // same width, so the two join without a step.
              return path(Path().M(-6, -40).L(6, -40).L(4, -32).L(-4, -32).Z(), S(c, 1.6)) +
                     path(Path().M(-4, -32).L(4, -32).L(9, 4).L(0, 12).L(-9, 4).Z(), S(c, 1.6)) +
                     line(-5, -14, 7, -20, Ln(shade(c, 0.3), 2).alpha(0.6));
          }}},
        {"bowtie",
         {Slot::Neck, "#D94A4A",
          [](const Look&, double, const std::string& c) {
              // The loops mirror each other and meet at (0, -36); the round knot comes last to
              // cover that point.
              return path(Path().M(0, -36).L(-15, -44).Q(-18, -36, -15, -28).Z(), S(c, 1.6)) +
                     path(Path().M(0, -36).L(15, -44).Q(18, -36, 15, -28).Z(), S(c, 1.6)) +
                     circle(0, -36, 4, S(c, 1.4));
          }}},
        {"scarf",
         {Slot::Neck, "#E8574E",
          [](const Look&, double, const std::string& c) {
              // The band is drawn first so that the hanging end, from y = -30 down, lies over it.
              // The two gold stripes cross only that end and keep their colour whatever c is.
              return path(Path().M(-34, -42).Q(0, -30, 34, -42).L(34, -32).Q(0, -18, -34, -32).Z(),
                          S(c)) +
                     path(Path().M(14, -30).L(26, -30).L(28, 4).L(16, 2).Z(), S(c)) +
                     line(16, -8, 27, -8, Ln(kGold, 3)) + line(16, -2, 27, -2, Ln(kGold, 3));
          }}},
        {"lanyard",
         {Slot::Neck, "#4F86D9",
          [](const Look& l, double, const std::string& c) {
              // The straps end at y = -6 and the card begins at -8, so the card, drawn later,
              // hides their ends. Only the straps take the item's colour; the strip on the card
              // comes from the kind colour and the round picture from the cat's coat.
              return path(Path().M(-22, -42).L(-4, -6), Ln(c, 3.5)) +
                     path(Path().M(22, -42).L(4, -6), Ln(c, 3.5)) +
                     rect(-11, -8, 22, 28, 4, Style::outlined(kWhite, "#9BA9BC", 1.6)) +
                     rect(-11, -8, 22, 7, 3, F(l.kindColour)) +
                     circle(0, 6, 5, F(tint(l.coat, 0.2))) +
                     line(-6, 15, 6, 15, Ln("#9BA9BC", 1.6));
          }}},
        {"bell",
         {Slot::Neck, "#E0484E",
          [](const Look&, double, const std::string& c) {
              return path(Path().M(-32, -40).Q(0, -30, 32, -40), Ln(c, 6)) +
                     circle(0, -30, 7, S(kGold, 1.6)) + line(-4, -28, 4, -28, Ln("#8A6A1A", 1.4));
          }}},
        {"pearls",
         {Slot::Neck, "#FFF8F0",
          [](const Look&, double, const std::string& c) {
              std::string g;
              for (int i = 0; i < 9; ++i) {
                  double x = -28 + i * 7;
                  // A parabola hangs the string: the ends at x = -28 and 28 stay at y = -38, and
                  // the middle pearl, i = 4 with x = 0, drops the full 10 to -28. For i = 2, x is
                  // -14 and y is -30.5. Because x is a double, x / 28 keeps its fraction.
                  double y = -38 + 10 * (1 - ((x / 28) * (x / 28)));
                  g += circle(x, y, 3.6, Style::outlined(c, "#C9B8A8", 1.2));
              }
              return g;
          }}},
        {"lei",
         {Slot::Neck, "#FF7FA8",
          [](const Look&, double, const std::string& c) {
              std::string g;
              // Only the first of the three flower colours follows the wear list: i % 3 gives c to
              // flowers 0, 3 and 6, and the fixed colours to the others.
              const std::string cols[] = {c, "#FFD23F", "#FF9A5A"};
              for (int i = 0; i < 9; ++i) {
                  double x = -30 + i * 7.5;
                  double y = -38 + 12 * (1 - ((x / 30) * (x / 30)));
                  g += circle(x, y, 5.5, S(cols[i % 3], 1.3));
              }
              return g;
          }}},
        {"medal",
         {Slot::Neck, "#3F7BD9",
          [](const Look&, double, const std::string& c) {
              // The ribbon's point at (0, -12) lies inside the disc, which covers y from -15 to 3,
              // so the disc has to come after it.
              return path(Path().M(-16, -42).L(0, -12).L(16, -42), Ln(c, 5)) +
                     circle(0, -6, 9, S(kGold)) + star(0, -6, 5, "#FFF3B0");
          }}},
        {"whistle",
         {Slot::Neck, "#E0484E",
          [](const Look&, double, const std::string& c) {
              return path(Path().M(-20, -42).Q(-6, -14, 0, -10).Q(6, -14, 20, -42), Ln(c, 2.4)) +
                     rect(-6, -12, 14, 8, 3, S(kSilver));
          }}},
        {"neckerchief",
         {Slot::Neck, "#E8A33C",
          [](const Look&, double, const std::string& c) {
              return path(Path().M(-30, -40).Q(0, -32, 30, -40).L(0, -8).Z(), S(c));
          }}},
        {"collar",
         {Slot::Neck, "#FFFFFF",
          [](const Look&, double, const std::string& c) {
              Style st = Style::outlined(c, "#B9B0A8", 1.8);
              return path(Path().M(-2, -40).L(-22, -42).L(-14, -26).Z(), st) +
                     path(Path().M(2, -40).L(22, -42).L(14, -26).Z(), st);
          }}},
        {"sailorcollar",
         {Slot::Neck, "#2F4A80",
          [](const Look&, double, const std::string& c) {
              return path(Path().M(-34, -42).L(34, -42).L(30, -22).L(0, -8).L(-30, -22).Z(), S(c)) +
                     path(Path().M(-28, -36).L(28, -36), Ln(kWhite, 2)) +
                     path(Path().M(0, -10).L(-8, 0).L(8, 0).Z(), S("#E0484E", 1.4));
          }}},
        // ---- on the body (torso units) ----
        {"hoodie",
         {Slot::Body, "#8FA8C8",
          [](const Look&, double, const std::string& c) {
              return looseTop(c, -40) +
                     path(Path().M(-26, -44).Q(0, -26, 26, -44), Ln(shade(c, 0.25), 6)) +
                     rect(-18, 16, 36, 16, 6, S(shade(c, 0.08), 1.6)) +
                     line(-6, -34, -7, -16, Ln(kWhite, 2)) + line(6, -34, 7, -16, Ln(kWhite, 2));
          }}},
        {"suit",
         {Slot::Body, "#3D4A66",
          [](const Look&, double, const std::string& c) { return jacket(c, "#FFFFFF", true); }}},
        {"labcoat",
         {Slot::Body, "#FFFFFF",
          [](const Look&, double, const std::string& c) {
              // Shares jacket() with the suit, tailcoat, vest and hawaiian shirt, which differ in
              // the second colour, the flag and what is added on top. The pen starts at y = 2 and
              // the pocket at 6, so the pen sticks out by 4.
              return jacket(c, "#BFE0F2", true) +
                     rect(18, 6, 12, 12, 2, Style::line("#B9B0A8", 1.5)) +
                     line(22, 2, 22, 10, Ln("#4F86D9", 2));
          }}},
        {"apron",
         {Slot::Body, "#F2A65A",
          [](const Look&, double, const std::string& c) {
              // The straps go down to y = -10 and the cloth starts at -12, so drawing the cloth
              // second hides their ends. The hem sags to y = 48 in the middle, because a quadratic
              // curve gets halfway from its ends, at 46, to its control point, at 50.
              return path(Path().M(-24, -42).L(-20, -10), Ln(shade(c, 0.2), 3)) +
                     path(Path().M(24, -42).L(20, -10), Ln(shade(c, 0.2), 3)) +
                     path(Path().M(-22, -12).L(22, -12).L(30, 46).Q(0, 50, -30, 46).Z(), S(c)) +
                     rect(-10, 12, 20, 12, 3, S(shade(c, 0.1), 1.5));
          }}},
        {"armor",
         {Slot::Body, "#C9D2DC",
          [](const Look&, double, const std::string& c) {
              return path(Path().M(-34, -38).Q(0, -46, 34, -38).L(38, 10).Q(0, 26, -38, 10).Z(),
                          S(c)) +
                     path(Path().M(-36, 0).Q(0, 14, 36, 0), Ln(shade(c, 0.3), 2)) +
                     line(0, -40, 0, 18, Ln(shade(c, 0.3), 2)) +
                     circle(-20, -24, 2.5, F(shade(c, 0.4))) +
                     circle(20, -24, 2.5, F(shade(c, 0.4)));
          }}},
        {"tanktop",
         {Slot::Body, "#E8574E",
          [](const Look&, double, const std::string& c) {
              return path(Path()
                              .M(-26, -42)
                              .L(-18, -42)
                              .Q(0, -22, 18, -42)
                              .L(26, -42)
                              .Q(42, -10, 40, 24)
                              .Q(0, 32, -40, 24)
                              .Q(-42, -10, -26, -42)
                              .Z(),
                          S(c));
          }}},
        {"robe",
         {Slot::Body, "#3F8F5A",
          [](const Look&, double, const std::string& c) {
              // One gold band runs down to y = 6 and the other stops at y = -18, where it meets
              // the first, which gives the crossed front. The belt comes last so that it lies over
              // the cloth. Bands and belt keep their colours when c changes.
              return path(Path()
                              .M(-32, -42)
                              .C(-50, -20, -50, 30, -46, 46)
                              .L(46, 46)
                              .C(50, 30, 50, -20, 32, -42)
                              .Q(0, -36, -32, -42)
                              .Z(),
                          S(c)) +
                     path(Path().M(-18, -42).L(14, 6), Ln(kGold, 5)) +
                     path(Path().M(18, -42).L(2, -18), Ln(kGold, 5)) +
                     rect(-44, 12, 88, 8, 3, S("#C2374B", 1.6));
          }}},
        {"hanbok",
         {Slot::Body, "#F7A8C4",
          [](const Look&, double, const std::string& c) {
              return path(Path()
                              .M(-30, -42)
                              .C(-46, -30, -46, 0, -44, 12)
                              .Q(0, 20, 44, 12)
                              .C(46, 0, 46, -30, 30, -42)
                              .Q(0, -36, -30, -42)
                              .Z(),
                          S(c)) +
                     path(Path().M(-16, -42).L(10, -4), Ln(kWhite, 5)) +
                     path(Path().M(16, -42).L(0, -20), Ln(kWhite, 5)) +
                     path(Path().M(6, -6).Q(14, 10, 8, 24), Ln("#D8383E", 4)) +
                     path(Path().M(6, -6).Q(20, 6, 20, 20), Ln("#D8383E", 4));
          }}},
        {"tutu",
         {Slot::Body, "#FFB3D1",
          [](const Look&, double, const std::string& c) {
              // One colour sets the whole outfit: the skirt takes c and the bodice a tint of it.
              return path(Path()
                              .M(-46, 20)
                              .L(-54, 34)
                              .L(-40, 32)
                              .L(-34, 44)
                              .L(-20, 36)
                              .L(-10, 46)
                              .L(0, 38)
                              .L(10, 46)
                              .L(20, 36)
                              .L(34, 44)
                              .L(40, 32)
                              .L(54, 34)
                              .L(46, 20)
                              .Q(0, 30, -46, 20)
                              .Z(),
                          S(c)) +
                     path(Path().M(-30, -40).Q(0, -30, 30, -40).L(36, 20).Q(0, 28, -36, 20).Z(),
                          S(tint(c, 0.3)));
          }}},
        {"poncho",
         {Slot::Body, "#E0843C",
          [](const Look&, double, const std::string& c) {
              // The lower edge is 104 wide against a torso of about 80, so the cloth hangs clear
              // of the sides. The stripes ignore c.
              return path(Path().M(-26, -42).Q(0, -34, 26, -42).L(52, 22).Q(0, 40, -52, 22).Z(),
                          S(c)) +
                     path(Path().M(-44, 10).Q(0, 26, 44, 10), Ln("#F2D25A", 4)) +
                     path(Path().M(-36, -6).Q(0, 8, 36, -6), Ln("#3F8F8A", 4));
          }}},
        {"hawaiian",
         {Slot::Body, "#4FC3C8",
          [](const Look&, double, const std::string& c) {
              std::string g = jacket(c, "#FFF6E0", false);
              // Blossom centres, placed by hand at least 24 to either side of x = 0, so the middle
              // of the shirt front stays free of them.
              const double pts[][2] = {{-28, -18}, {-24, 14}, {26, -10}, {30, 22}, {-34, 34}};
              for (const auto& p : pts) {
                  g += circle(p[0], p[1], 4.5, F("#FF8FB0")) + circle(p[0], p[1], 1.6, F(kGold));
              }
              return g;
          }}},
        {"jersey",
         {Slot::Body, "#3F6FD9",
          [](const Look&, double, const std::string& c) {
              return looseTop(c, -42) +
                     path(Path().M(-12, -40).L(0, -28).L(12, -40), Ln(kWhite, 4)) +
                     rect(-14, -6, 28, 6, 3, F(kWhite)) + rect(-10, 4, 20, 6, 3, F(kWhite));
          }}},
        {"tailcoat",
         {Slot::Body, "#2C2833",
          [](const Look&, double, const std::string& c) {
              // The tails reach y = 52, below the seat at 46, and use the same c as the jacket so
              // that they look like one piece.
              return jacket(c, "#FFFFFF", true) +
                     path(Path().M(-40, 30).L(-48, 52).L(-30, 46).Z(), S(c)) +
                     path(Path().M(40, 30).L(48, 52).L(30, 46).Z(), S(c));
          }}},
        {"vest",
         {Slot::Body, "#8A5A44",
          [](const Look&, double, const std::string& c) { return jacket(c, "#FFF6E9", false); }}},
        {"dress",
         {Slot::Body, "#D94545",
          [](const Look&, double, const std::string& c) {
              // The white trims come last because they run along the hem and the neckline and
              // cover the dress's own outline there.
              return path(Path()
                              .M(-28, -40)
                              .Q(0, -32, 28, -40)
                              .L(34, 6)
                              .L(50, 46)
                              .Q(0, 54, -50, 46)
                              .L(-34, 6)
                              .Z(),
                          S(c)) +
                     path(Path().M(-50, 44).Q(0, 54, 50, 44), Ln(kWhite, 6)) +
                     path(Path().M(-28, -40).Q(0, -30, 28, -40), Ln(kWhite, 5));
          }}},
        {"overalls",
         {Slot::Body, "#5A8FD0",
          [](const Look&, double, const std::string& c) {
              // The straps end at y = -8, just under the bib's top edge at -10, so the bib covers
              // their ends and the gold buttons at y = -6 seem to fasten them.
              return line(-20, -42, -16, -8, Ln(c, 5)) + line(20, -42, 16, -8, Ln(c, 5)) +
                     path(Path()
                              .M(-22, -10)
                              .L(22, -10)
                              .L(40, 30)
                              .Q(40, 48, 0, 48)
                              .Q(-40, 48, -40, 30)
                              .Z(),
                          S(c)) +
                     circle(-15, -6, 2.5, F(kGold)) + circle(15, -6, 2.5, F(kGold));
          }}},
        {"sheet",
         {Slot::Body, "#FBFBFF",
          [](const Look&, double, const std::string& c) {
              // The hem is five curves, each 20 wide, with control points at y = 38 above ends at
              // 44 or 46, so the cloth is scooped up between its points. The outline has its own
              // colour because the default cloth is nearly white.
              return path(Path()
                              .M(-40, -42)
                              .Q(0, -50, 40, -42)
                              .L(50, 44)
                              .Q(40, 38, 30, 46)
                              .Q(20, 38, 10, 46)
                              .Q(0, 38, -10, 46)
                              .Q(-20, 38, -30, 46)
                              .Q(-40, 38, -50, 44)
                              .Z(),
                          Style::outlined(c, "#B8B8D0", 2.2));
          }}},
        {"sash",
         {Slot::Body, "#E0484E",
          [](const Look&, double, const std::string& c) {
              return path(Path().M(-30, -40).L(40, 26), Ln(c, 10)) + star(-2, -10, 6, kGold);
          }}},
        {"emblem",
         {Slot::Body, "#FFD23F",
          [](const Look&, double, const std::string& c) {
              // Shows on top of another body item only if it comes later in the wear list, since
              // drawWear() adds the items of a slot in list order.
              return circle(0, -6, 14, S(c)) + star(0, -6, 9, "#E0484E");
          }}},
        // ---- on the back (torso units, behind the cat) ----
        {"cape",
         {Slot::Back, "#C2374B",
          [](const Look&, double, const std::string& c) {
              // Widens from 60 at the neck to 116 at the hem, so it shows on both sides of a torso
              // of about 80 although it is behind the cat.
              return path(Path()
                              .M(-30, -42)
                              .Q(0, -48, 30, -42)
                              .L(58, 46)
                              .Q(30, 38, 0, 48)
                              .Q(-30, 38, -58, 46)
                              .Z(),
                          S(c));
          }}},
        {"wings",
         {Slot::Back, "#FFFFFF",
          [](const Look&, double, const std::string& c) {
              std::string g;
              // One wing is described and k mirrors it: 92 * k is 92 on one side and -92 on the
              // other, while y stays the same. The roots at x = 20 to 24 lie within the torso's
              // half width of about 40, so the cat hides where the wings begin.
              for (int s : {-1, 1}) {
                  double k = s;
                  g += path(Path()
                                .M(20 * k, -30)
                                .Q(70 * k, -70, 92 * k, -40)
                                .Q(80 * k, -30, 86 * k, -20)
                                .Q(70 * k, -14, 74 * k, -4)
                                .Q(50 * k, 0, 24 * k, 0)
                                .Z(),
                            Style::outlined(c, "#C8C0D8", 2.2));
              }
              return g;
          }}},
        {"batwings",
         {Slot::Back, "#4A2A4A",
          [](const Look&, double, const std::string& c) {
              std::string g;
              // Mirrored in the same way as the feathered wings; here the lower edge is three arcs
              // between points.
              for (int s : {-1, 1}) {
                  double k = s;
                  g += path(Path()
                                .M(20 * k, -30)
                                .L(86 * k, -60)
                                .L(80 * k, -30)
                                .Q(70 * k, -32, 66 * k, -16)
                                .Q(56 * k, -20, 50 * k, -4)
                                .Q(36 * k, -8, 24 * k, 0)
                                .Z(),
                            S(c));
              }
              return g;
          }}},
    };
    return table;
}

}  // namespace catcorp::artgen::items
