// The part dialogs' value rules without a window: typed numbers, millimetres against stored
// centimetres, the linked plate extent, the proposed web plate, bolt clearances, stiffener and haunch
// dimensions, the order of catalogue names and their type-ahead, and where a dialog stands.

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <string>

#include "dialogs/DialogValues.h"
#include "results/Checker.h"
#include "test_calc2_fixture.h"

using namespace DIALOG_VALUES;

// Comparisons and printing for the tables, found by argument lookup.
namespace DIALOG_VALUES {

bool operator==(const Extent& a, const Extent& b) {
    return a.height == b.height && a.z == b.z && a.upper == b.upper && a.lower == b.lower;
}

std::ostream& operator<<(std::ostream& out, const Extent& e) {
    return out << "{h " << e.height << ", z " << e.z << ", upper " << e.upper << ", lower " << e.lower << "}";
}

bool operator==(const HaunchDimensions& a, const HaunchDimensions& b) {
    return a.widthAxis == b.widthAxis && a.widthAll == b.widthAll && a.heightAxis == b.heightAxis &&
           a.heightAll == b.heightAll && a.flangeThickness == b.flangeThickness && a.angle == b.angle;
}

std::ostream& operator<<(std::ostream& out, const HaunchDimensions& d) {
    return out << "{w " << d.widthAxis << ", W " << d.widthAll << ", h " << d.heightAxis << ", H " << d.heightAll
               << ", tf " << d.flangeThickness << ", angle " << d.angle << "}";
}

}  // namespace DIALOG_VALUES

TEST(DialogValues, TypedNumbersTakeACommaOrAPointAndNothingElse) {
    struct Case {
        const char* text;
        bool number;
        double value;
    };
    const Case cases[] = {
        {"12,5", true, 12.5},     {"12.5", true, 12.5},   {" -7 ", true, -7},       {"+3", true, 3},
        {",5", true, 0.5},        {"5,", true, 5},        {"1000000", true, 1e6},   {"", false, 0},
        {"   ", false, 0},        {"-", false, 0},        {",", false, 0},          {"1.000,5", false, 0},
        {"12,5,0", false, 0},     {"12 5", false, 0},     {"1e3", false, 0},        {"abc", false, 0},
        {"12a", false, 0},        {"--1", false, 0},      {"0x10", false, 0},       {"inf", false, 0},
    };
    for (const Case& c : cases) {
        double value = -999;
        EXPECT_EQ(typedNumber(c.text, value), c.number) << "'" << c.text << "'";
        if (c.number) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
}

TEST(DialogValues, EntriesOutsideWhatTheFieldTakesAreRefusedWithTheRange) {
    const FieldRule height{0, 5000, true, "Hoehe", "mm"};
    const FieldRule moment{-1e8, 1e8, false, "Msd", "kNcm"};
    struct Case {
        const char* text;
        const FieldRule& rule;
        Entry entry;
        const char* message;  // the whole message for the kept value "300"
    };
    const Case cases[] = {
        {"4999", height, Entry::valid, ""},
        {"0", height, Entry::valid, ""},
        {"5000", height, Entry::valid, ""},
        {"5001", height, Entry::outOfRange,
         "Hoehe: 5001 mm liegt nicht im Bereich 0 bis 5000 mm.\nEs bleibt der bisherige Wert 300 mm."},
        {"-1", height, Entry::outOfRange,
         "Hoehe: -1 mm liegt nicht im Bereich 0 bis 5000 mm.\nEs bleibt der bisherige Wert 300 mm."},
        {"12,5", height, Entry::notWhole,
         "Hoehe: 12,5 mm: hier sind nur ganze Zahlen von 0 bis 5000 mm moeglich.\nEs bleibt der bisherige Wert 300 mm."},
        {"12,0", height, Entry::valid, ""},
        {"zwoelf", height, Entry::notANumber,
         "Hoehe: 'zwoelf' ist keine Zahl. Moeglich sind Zahlen von 0 bis 5000 mm.\nEs bleibt der bisherige Wert 300 mm."},
        {"12,5", moment, Entry::valid, ""},
        {"-100000000", moment, Entry::valid, ""},
        {"100000000,5", moment, Entry::outOfRange,
         "Msd: 100000000,5 kNcm liegt nicht im Bereich -100000000 bis 100000000 kNcm.\nEs bleibt der bisherige Wert 300 kNcm."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double value = -1;
        Entry entry = checkEntry(c.text, c.rule, value);
        EXPECT_EQ(entry, c.entry);
        EXPECT_EQ(entryMessage(entry, c.text, c.rule, "300"), c.message);
        // A refused entry leaves the value as it was.
        if (entry != Entry::valid) {
            EXPECT_EQ(value, -1);
        }
    }
}

TEST(DialogValues, CatalogueNamesBySeriesThenSize) {
    std::vector<std::string> names = {"HEA1000", "IPE80",  "HEB100", "HEA120", "HEA100", "M8",   "M36",
                                      "IPE600",  "INP80",  "HEA900", "M12",    "S355",   "S235", "IPE100"};
    std::sort(names.begin(), names.end(), catalogueOrder);
    EXPECT_EQ(names, (std::vector<std::string>{"HEA100", "HEA120", "HEA900", "HEA1000", "HEB100", "INP80", "IPE80",
                                               "IPE100", "IPE600", "M8", "M12", "M36", "S235", "S355"}));
    // Names without a size and with something after it keep a strict order.
    EXPECT_TRUE(catalogueOrder("HEA", "HEA100"));
    EXPECT_TRUE(catalogueOrder("HEA100", "HEA100A"));
    EXPECT_FALSE(catalogueOrder("HEA100", "HEA100"));
}

TEST(DialogValues, TypeAheadFindsTheFirstNameThatBeginsSo) {
    const std::vector<std::string> names = {"HEA100", "HEA120", "HEB100", "HEB300", "HEB320", "IPE300"};
    struct Case {
        const char* typed;
        int index;
    };
    for (const Case& c : {Case{"h", 0}, Case{"heb", 2}, Case{"HEB3", 3}, Case{"heb32", 4}, Case{"i", 5},
                          Case{"x", -1}, Case{"HEB3000", -1}, Case{"", -1}})
        EXPECT_EQ(typeAhead(names, c.typed), c.index) << c.typed;
}

TEST(DialogValues, PartDialogsStandBesideTheView) {
    const ScreenBox screen{0, 0, 1280, 900};
    struct Case {
        const char* what;
        ScreenBox view;
        int width, height;
        ScreenBox expected;
    };
    const Case cases[] = {
        // The view on the right of the window: the dialog on its left, at its top.
        {"room on the left", {700, 80, 580, 800}, 400, 300, {300, 80, 400, 300}},
        // A narrow left side: on the right of the view.
        {"room on the right", {100, 80, 600, 800}, 400, 300, {700, 80, 400, 300}},
        // The view fills the screen: at its left edge, away from the joint in its middle.
        {"no room beside it", {0, 40, 1280, 860}, 400, 300, {0, 40, 400, 300}},
        // A dialog as tall as the rest of the screen below the view's top stays on the screen.
        {"kept on the screen", {700, 700, 580, 200}, 400, 300, {300, 600, 400, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenBox box = dialogBesideView(c.view, screen, c.width, c.height);
        EXPECT_EQ(std::vector<int>({box.x, box.y, box.w, box.h}),
                  std::vector<int>({c.expected.x, c.expected.y, c.expected.w, c.expected.h}));
        // Never over the view, where there is room beside it.
        if (c.view.x >= c.width || screen.w - c.view.x - c.view.w >= c.width) {
            EXPECT_TRUE(box.x + box.w <= c.view.x || box.x >= c.view.x + c.view.w);
        }
    }
}

TEST(DialogValues, StoredLengthsRoundToTheSpinnerAndComeBackUnchanged) {
    struct Case {
        double cm;
        Range range;
        int mm;
    } cases[] = {
        {2.3, {0, 100}, 23},       // the 23 mm plate
        {0.57, {0, 100}, 6},       // 5.7 mm: the nearest whole millimetre, not the cut-off one
        {0.54, {0, 100}, 5},
        {-1.25, {-100, 100}, -13},  // half a millimetre away from zero
        {12.0, {0, 100}, 100},      // clamped to the range
        {-0.1, {0, 100}, 0},
        {INFINITY, {0, 100}, 100},
        {-INFINITY, {0, 100}, 0},
        {NAN, {0, 100}, 0},
        {1e300, {-100, 100}, 100},
    };
    for (const Case& c : cases) EXPECT_EQ(roundedMillimetres(c.cm, c.range), c.mm) << c.cm;

    // Whole millimetres stored as centimetres read back as the same spinner value.
    for (int mm = -1000; mm <= 1000; ++mm) ASSERT_EQ(roundedMillimetres(centimetres(mm), Range{-1000, 1000}), mm);
    EXPECT_DOUBLE_EQ(centimetres(23), 2.3);
}

TEST(DialogValues, TruncatedMillimetresCutTheFractionButKeepAWholeMillimetre) {
    const Range range{-1000, 1000};
    EXPECT_EQ(truncatedMillimetres(1.07, range), 10);   // IPE 300 flange
    EXPECT_EQ(truncatedMillimetres(0.71, range), 7);
    EXPECT_EQ(truncatedMillimetres(-2.85185, range), -28);  // toward zero
    // 15.0 - 14.3 is 0.6999999999999993 in doubles: still 7 whole millimetres
    EXPECT_EQ(truncatedMillimetres(15.0 - 14.3, range), 7);
    EXPECT_EQ(truncatedMillimetres(-(15.0 - 14.3), range), -7);
    EXPECT_EQ(truncatedMillimetres(500.0, range), 1000);
    EXPECT_EQ(truncatedMillimetres(NAN, range), -1000);
}

TEST(DialogValues, LinkedExtentFollowsTheChangedSpinner) {
    struct Case {
        const char* name;
        Extent before;
        ExtentControl changed;
        Extent after;
    } cases[] = {
        {"101 mm height on z 0", {101, 0, 0, 0}, ExtentControl::height, {101, 0, 50, -50}},
        {"odd height, negative z", {101, -7, 0, 0}, ExtentControl::height, {101, -7, 43, -57}},
        {"z moves both edges", {200, 30, 100, -100}, ExtentControl::z, {200, 30, 130, -70}},
        {"upper 3 lower -6", {0, 0, 3, -6}, ExtentControl::lower, {9, -1, 3, -6}},
        {"upper moved", {100, 0, 80, -50}, ExtentControl::upper, {130, 15, 80, -50}},
        {"upper below lower", {100, 0, -60, -50}, ExtentControl::upper, {0, -60, -60, -60}},
        {"lower above upper", {100, 0, 50, 70}, ExtentControl::lower, {0, 70, 70, 70}},
        {"edges clamped", {5000, 1000, 0, 0}, ExtentControl::z, {5000, 1000, 3500, -1500}},
        {"height and z clamped", {0, 0, 10000, 4000}, ExtentControl::lower, {5000, 1000, 10000, 4000}},
        {"other control links nothing", {100, 0, 7, 7}, ExtentControl::other, {100, 0, 7, 7}},
    };
    for (const Case& c : cases) {
        Extent e = c.before;
        linkExtent(e, c.changed);
        EXPECT_EQ(e, c.after) << c.name;
    }

    // Typing 150 into "Oberkante:" above a lower edge at 80: neither 1 nor 15 drags the lower edge.
    Extent e{120, 140, 200, 80};
    for (int typed : {1, 15, 150}) {
        e.upper = typed;
        linkExtent(e, ExtentControl::upper, true);
    }
    EXPECT_EQ(e, (Extent{70, 115, 150, 80}));
    e.upper = 15;
    linkExtent(e, ExtentControl::upper, true);
    EXPECT_EQ(e, (Extent{0, 47, 15, 80}));  // crossed while typing: no height
    linkExtent(e, ExtentControl::upper);     // the entry finished below the lower edge
    EXPECT_EQ(e, (Extent{0, 15, 15, 15}));
}

TEST(DialogValues, StoredExtentShowsBothEdges) {
    // An end plate of height 40 at posz 2 reaches from -18 to 22 cm.
    EXPECT_EQ(storedExtent(40.0, 2.0), (Extent{400, 20, 220, -180}));
    EXPECT_EQ(storedExtent(10.1, 0.0), (Extent{101, 0, 51, -51}));  // 50.5 rounds away from zero
}

TEST(DialogValues, ClearanceEntriesAndTheirTexts) {
    EXPECT_EQ(clearanceEntry(0.03), 0);
    EXPECT_EQ(clearanceEntry(0.2), 1);
    EXPECT_EQ(clearanceEntry(0.3), 2);
    EXPECT_EQ(clearanceEntry(0.15), -1);
    EXPECT_EQ(clearanceEntry(0.0), -1);
    EXPECT_EQ(clearanceText(0.03), "0.3mm");
    EXPECT_EQ(clearanceText(0.2), "2mm");
    EXPECT_EQ(clearanceText(0.15), "1.5mm");
    EXPECT_EQ(clearanceText(0.0), "0mm");
}

TEST(DialogValues, FourBoltDistancesSmallerFirst) {
    double inner = 12.0, outer = 6.0;
    orderBoltDistances(inner, outer);
    EXPECT_EQ(inner, 6.0);
    EXPECT_EQ(outer, 12.0);
    orderBoltDistances(inner, outer);
    EXPECT_EQ(inner, 6.0);
    EXPECT_EQ(outer, 12.0);
}

TEST(DialogValues, HaunchAxisAndOverallDimensionsThroughTheInclination) {
    struct Case {
        const char* name;
        HaunchDimensions before;
        HaunchControl changed;
        HaunchDimensions after;
    } cases[] = {
        // atan(200/400) = 26.57 deg; 10/(2 sin) = 11.18, 10/(2 cos) = 5.59
        {"axis 400/200, tf 10", {400, 0, 200, 0, 10, 0}, HaunchControl::axis, {400, 411, 200, 205, 10, 26}},
        // atan(205/411) = 26.51 deg; 10/(2 sin) = 11.20, 10/(2 cos) = 5.59
        {"overall 411/205 back", {0, 411, 0, 205, 10, 0}, HaunchControl::overall, {400, 411, 200, 205, 10, 26}},
        // tf 20 on the overall inclination: 20/(2 sin) = 22.40, 20/(2 cos) = 11.17
        {"flange 20 mm", {400, 411, 200, 205, 20, 26}, HaunchControl::flangeThickness, {400, 422, 200, 211, 20, 26}},
        {"other sender: angle only", {400, 500, 200, 100, 10, 0}, HaunchControl::other, {400, 500, 200, 100, 10, 11}},
        // 45 deg: 10/(2 sin 45) = 7.07 both ways
        {"equal legs", {100, 0, 100, 0, 10, 0}, HaunchControl::axis, {100, 107, 100, 107, 10, 45}},
        // Axis height 0: flat, the overall width would be infinite and stays; the height gets tf/2.
        {"axis height 0", {400, 411, 0, 205, 10, 26}, HaunchControl::axis, {400, 411, 0, 5, 10, 0}},
        {"no flange thickness", {400, 411, 0, 205, 0, 26}, HaunchControl::axis, {400, 400, 0, 0, 0, 0}},
        // Overall width 0: 90 deg, nothing derived.
        {"overall width 0", {400, 0, 200, 205, 10, 26}, HaunchControl::overall, {400, 0, 200, 205, 10, 90}},
        {"overall height 0", {400, 411, 200, 0, 10, 26}, HaunchControl::overall, {400, 411, 200, 0, 10, 0}},
        {"overall both 0", {400, 0, 200, 0, 10, 26}, HaunchControl::overall, {400, 0, 200, 0, 10, 26}},
        {"flange on overall width 0", {400, 0, 200, 205, 20, 26}, HaunchControl::flangeThickness,
         {400, 0, 200, 205, 20, 90}},
        // Steep overall, atan(10000/5) = 89.97 deg: 100/(2 sin) = 50 takes the axis width below its 1 mm
        // minimum, 100/(2 cos) = 100000 the axis height below 0.
        {"axis clamped", {50, 5, 200, 10000, 100, 0}, HaunchControl::overall, {1, 5, 0, 10000, 100, 89}},
        // Shallow axis: 100/(2 sin(atan(1/10000))) = 500000, clamped.
        {"overall clamped", {10000, 0, 1, 0, 100, 0}, HaunchControl::axis, {10000, 10000, 1, 51, 100, 0}},
    };
    for (const Case& c : cases) {
        HaunchDimensions d = c.before;
        linkHaunch(d, c.changed);
        EXPECT_EQ(d, c.after) << c.name;
    }
}

class DialogValuesJoint : public Calc2Joint {
public:
    void SetUp() override {
        Calc2Joint::SetUp();
        makeJoint("IPE300", "HEB300", 5000, 0, 50);
        makeModel();  // end plate 20 mm, from -18 to 22 cm, flange weld 6 mm
    }
};

TEST_F(DialogValuesJoint, NewWebPlateReachesBeyondBothFlangesOrTheHaunch) {
    // IPE 300 on HEB 300: beff = tfb + 2 sqrt2 af + 5 (tfc + s) + sp
    //   = 1.07 + 2 * 1.41421 * 0.6 + 5 * (1.9 + 2.7) + (2 + min(3, 2)) = 29.76706 cm.
    // Flange centres +-14.465, lower flange's lower edge -15.
    // Without haunch: H = 28.93 + 29.76706 + 0.2 = 58.89706, top T = 14.465 + 14.88353 + 0.1 = 29.44853,
    //   z = T - H/2 = 0.
    EXPECT_EQ(newWebPlateExtent(column, beam, endPlate, nullptr), (Extent{588, 0, 294, -294}));
    // Haunch 20 cm deep: H = 14.465 + 15 + 20 + 29.76706 + 0.2 = 79.43206, z = 29.44853 - 39.71603 = -10.2675;
    // the same top, the lower end z - H/2 = -49.98 cm.
    Haunch haunch(20.0, 40.0, 15.0, 0.71, 1.07, s235, beam);
    EXPECT_EQ(newWebPlateExtent(column, beam, endPlate, &haunch), (Extent{794, -102, 294, -499}));
}

TEST_F(DialogValuesJoint, StiffenerAsFlangeComparesTheStoredValues) {
    // IPE 300 flange 150 x 10.7 mm, HEB 300 web 11 mm: one plate (15 - 1.1) / 2 = 6.95 cm.
    EXPECT_DOUBLE_EQ(stiffenerWidthAsFlange(beam, column), 6.95);
    EXPECT_DOUBLE_EQ(2 * stiffenerWidthAsFlange(beam, column) + column->webThickness(), 15.0);
    EXPECT_TRUE(stiffenerSizeAsFlange(1.07, stiffenerWidthAsFlange(beam, column), beam, column));
    EXPECT_FALSE(stiffenerSizeAsFlange(1.0, stiffenerWidthAsFlange(beam, column), beam, column));
    EXPECT_FALSE(stiffenerSizeAsFlange(1.07, 6.9, beam, column));

    struct Case {
        double posz;
        FlangePosition position;
    } cases[] = {{14.465, FlangePosition::upper}, {-14.465, FlangePosition::lower}, {14.46, FlangePosition::free},
                 {0.0, FlangePosition::free}};
    for (const Case& c : cases) EXPECT_EQ(stiffenerPosition(c.posz, beam), c.position) << c.posz;
    EXPECT_EQ(stiffenerPositionAt(FlangePosition::upper, 3.0, beam), beam->profile()->upperFlangeCenter());
    EXPECT_EQ(stiffenerPositionAt(FlangePosition::lower, 3.0, beam), beam->profile()->lowerFlangeCenter());
    EXPECT_EQ(stiffenerPositionAt(FlangePosition::free, 3.0, beam), 3.0);
}

TEST_F(DialogValuesJoint, HaunchSpinnersOfANewAndOfAStoredHaunch) {
    // IPE 300: tf 10.7 mm, 10.7 / (2 sin 45) = 7.566, so 107 both ways; thickness 10.7 cut to 10.
    EXPECT_EQ(newHaunchDimensions(beam), (HaunchDimensions{100, 107, 100, 107, 10, 45}));
    // Stored 400 x 200, tf 10: widthAll 41.118, heightAll 20.559, 26.57 deg.
    Haunch stored(20.0, 40.0, 15.0, 0.71, 1.0, s235, beam);
    EXPECT_EQ(storedHaunchDimensions(&stored), (HaunchDimensions{400, 411, 200, 205, 10, 26}));
    // Without a width (a file may hold one): 90 deg, the overall height beyond any range.
    Haunch upright(20.0, 0.0, 15.0, 0.71, 1.0, s235, beam);
    EXPECT_EQ(storedHaunchDimensions(&upright), (HaunchDimensions{1, 5, 200, 10000, 10, 90}));
}

namespace {

// Lines of an outline that show a number printed from NaN or infinity.
void collectNonFinite(const Outline& outline, std::string& out) {
    static const std::regex printed("(^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$)", std::regex::icase);
    for (const OutlineLine& line : outline.lines())
        if (std::regex_search(line.text, printed)) out += "'" + line.text + "' ";
}

}  // namespace

// The dialogs refuse nothing: the least values their spinners take must calculate without NaN and be
// reported by the detailing checks.
TEST_F(DialogValuesJoint, LeastValuesTheDialogsAcceptAreCalculatedAndReported) {
    struct Case {
        const char* name;
        std::function<void(DialogValuesJoint&)> build;
        const char* findingTitle;  // a finding the detailing checks must give; none: the variant must fail
    };
    const Case cases[] = {
        {"end plate 0 mm thick",
         [](DialogValuesJoint& t) {
             t.endPlate->t = 0;
             t.addRow(8);
             t.addRow(0);
         },
         ""},
        {"end plate 0 mm high and wide",
         [](DialogValuesJoint& t) {
             t.endPlate->h = 0;
             t.endPlate->b = 0;
             t.addRow(8);
         },
         "Stirnblech"},
        {"welds 0 mm",
         [](DialogValuesJoint& t) {
             t.endPlate->flangeweld->thickness = 0;
             t.endPlate->webweld->thickness = 0;
             t.addRow(8);
         },
         "Stirnblech"},
        {"row at y1 0", [](DialogValuesJoint& t) { t.addRow(8, 0.0); }, "Zugaenglichkeit"},
        {"four-bolt row at y1 = y2 = 0", [](DialogValuesJoint& t) { t.addFourBoltRow(8, 0.0, 0.0); }, "Lochabstand"},
        {"haunch 1 mm wide",
         [](DialogValuesJoint& t) {
             t.addHaunch(20.0, 0.1);
             t.addRow(8);
         },
         "Voute"},
        {"haunch without height, flange or web",
         [](DialogValuesJoint& t) {
             t.addHaunch(0.0, 0.1, 0.0, 0.0, 0.0);
             t.addRow(8);
         },
         "Voute"},
        {"stiffener and plates 0 mm thick",
         [](DialogValuesJoint& t) {
             t.addRow(8);
             t.addStiffener(-14.465, 0.0, 0.0, 0.0);
             t.addBackingPlate(0.0, 0.0, 8.0);
             t.addWebPlate(WebPlate::Position::bothSides, 0.0, 0.0, 0.0, 0.0);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.build(*this);
        ASSERT_NO_FATAL_FAILURE(model->reCalc());
        std::string shown = Checker::variantText(model);
        std::string nonFinite;
        static const std::regex printed("(^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$)", std::regex::icase);
        EXPECT_FALSE(std::regex_search(shown, printed)) << shown;
        // Every part's details as well.
        for (FX::FXTreeItem* item = model; item; item = item->getBelow()) {
            if (auto* part = dynamic_cast<Component*>(item)) {
                collectNonFinite(part->details(), nonFinite);
            }
            if (item->getNext() == nullptr && item->getParent() == nullptr) break;
        }
        EXPECT_EQ(nonFinite, "");
        if (*c.findingTitle) {
            bool found = false;
            for (const JointError& e : model->errors()) found = found || e.title == c.findingTitle;
            EXPECT_TRUE(found) << shown;
        } else {
            EXPECT_TRUE(Checker::variantFails(model)) << shown;
        }
    }
}
