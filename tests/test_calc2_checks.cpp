// Detailing checks of the end-plate side and of the column side: which finding, with which
// text and number, and where the limits lie.
//
// The joint: IPE 300 beam (b 15, tw 0.71, flanges 13.93..15 and -15..-13.93), HEB 300 column
// (b 30, tw 1.1, tf 1.9), end plate 2.0 x 40 x 15 from -18 to 22. M20: d0 = 2.2 with the
// 0.2 clearance, nut 3.3515 wide, c = min(0.9 * 2 + 2, 3.5) = 3.5. M12: d0 = 1.4, nut 2.2955,
// c = 0.9 * 1.2 + 2 = 3.08.

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <vector>

#include "calc/IntToString.h"
#include "model/Joint.h"
#include "test_calc2_fixture.h"

namespace {

enum Side { plateSide, columnSide };

class Calc2Checks : public Calc2Joint {
public:
    void SetUp() override {
        Calc2Joint::SetUp();
        makeModel();
    }

    void check(Side side) {
        model->clearErrors();
        if (side == plateSide)
            Joint::checkPlausibility(endPlate, beam, model->haunch, model->rows, model);
        else
            Joint::checkPlausibility(column, beam, endPlate, model->webPlate, model->haunch, model->backingPlate,
                                     model->stiffeners, model->rows, model);
    }

    // Findings with this text; a text ending in '*' stands for every text that begins with it.
    int count(const std::string& text, bool isError) const {
        bool prefix = !text.empty() && text.back() == '*';
        std::string stem = prefix ? text.substr(0, text.size() - 1) : text;
        int n = 0;
        for (const JointError& e : model->errors()) {
            bool match = prefix ? e.text.compare(0, stem.size(), stem) == 0 : e.text == text;
            if (match && e.isError == isError) ++n;
        }
        return n;
    }

    JointError const* find(const std::string& text) const {
        for (const JointError& e : model->errors())
            if (e.text == text) return &e;
        return nullptr;
    }
};

struct Case {
    const char* name;
    Side side;
    std::function<void(Calc2Checks&)> build;
    std::string text;
    bool isError;
    int expected;
};

const double halfBeamWeb = 0.71 / 2;
const double halfColumnWeb = 1.1 / 2;

}  // namespace

TEST_F(Calc2Checks, FindingsAndTheirLimits) {
    const char* holeAlong = "Lochabstand in Kraftrichtung zu gering";
    const char* webWarning = "Konstruktiver Abstand zum Traegersteg evt. zu gering";
    const char* webError = "Konstruktiver Abstand zum Traegersteg zu gering";
    const char* flangeError = "Konstruktiver Abstand zum Traegerflansch zu gering";
    const char* flangeWarning = "Konstruktiver Abstand zum Traegerflansch evt. zu gering";
    const char* steep = "Die Voute sollte nicht steiler als 45\xB0 sein";
    const Case cases[] = {
        // 2.2 * 2.2 = 4.84 cm between rows
        {"rows 4.84 apart", plateSide, [](Calc2Checks& t) { t.addRow(5, 4.5); t.addRow(0.16, 4.5); }, holeAlong,
         true, 0},
        {"rows 4.83 apart", plateSide, [](Calc2Checks& t) { t.addRow(5, 4.5); t.addRow(0.17, 4.5); }, holeAlong,
         true, 1},
        // 5 - 0.5 = 4.5 is too close as well: every later row is compared, not only the next one
        {"three rows, every pair too close", plateSide,
         [](Calc2Checks& t) { t.addRow(5, 4.5); t.addRow(2.5, 4.5); t.addRow(0.5, 4.5); }, holeAlong, true, 3},
        {"the larger hole counts", plateSide,
         [](Calc2Checks& t) { t.addRow(5, 4.5, t.m12); t.addRow(0.2, 4.5); }, holeAlong, true, 1},
        {"across: 2.4 d0 = 5.28 between the bolts", plateSide, [](Calc2Checks& t) { t.addFourBoltRow(5, 1.5, 6.77); },
         "Lochabstand quer zur Kraftrichtung zu gering", true, 1},
        {"edge across: 1.2 d0 = 2.64 to the plate edge", plateSide, [](Calc2Checks& t) { t.addRow(5, 4.87); },
         "Randabstand quer zur Kraftrichtung zu gering", true, 1},
        {"edge across at the limit", plateSide, [](Calc2Checks& t) { t.addRow(5, 4.86); },
         "Randabstand quer zur Kraftrichtung zu gering", true, 0},
        {"edge along: upper plate edge", plateSide, [](Calc2Checks& t) { t.addRow(19.37, 4.5); },
         "Randabstand in Kraftrichtung zu gering", true, 1},
        {"edge along: lower plate edge", plateSide, [](Calc2Checks& t) { t.addRow(-15.37, 4.5); },
         "Randabstand in Kraftrichtung zu gering", true, 1},

        // Room for the wrench beside the beam web: the nut half 1.676 (M20), 1.148 (M12).
        {"M20 at 3.49 from the web", plateSide, [](Calc2Checks& t) { t.addRow(5, 3.49 + halfBeamWeb); }, webWarning,
         false, 1},
        {"M20 at 3.51 from the web", plateSide, [](Calc2Checks& t) { t.addRow(5, 3.51 + halfBeamWeb); }, webWarning,
         false, 0},
        {"M20 at 3.6: c is cut to 3.5", plateSide, [](Calc2Checks& t) { t.addRow(5, 3.6 + halfBeamWeb); },
         webWarning, false, 0},
        {"M12 at 3.07 from the web", plateSide, [](Calc2Checks& t) { t.addRow(5, 3.07 + halfBeamWeb, t.m12); },
         webWarning, false, 1},
        {"M12 at 3.09 from the web", plateSide, [](Calc2Checks& t) { t.addRow(5, 3.09 + halfBeamWeb, t.m12); },
         webWarning, false, 0},
        {"M20 at 1.5 from the web", plateSide, [](Calc2Checks& t) { t.addRow(5, 1.5 + halfBeamWeb); }, webError, true,
         1},
        {"M20 at 1.5 from the web, no warning too", plateSide, [](Calc2Checks& t) { t.addRow(5, 1.5 + halfBeamWeb); },
         webWarning, false, 0},

        // Beam flanges
        {"row on the upper flange's upper edge", plateSide, [](Calc2Checks& t) { t.addRow(15, 4.5); }, flangeError,
         true, 1},
        {"... and no warning besides", plateSide, [](Calc2Checks& t) { t.addRow(15, 4.5); }, flangeWarning, false, 0},
        {"row 2 cm above the flange", plateSide, [](Calc2Checks& t) { t.addRow(17, 4.5); }, flangeWarning, false, 1},
        {"row c = 3.5 above the flange", plateSide, [](Calc2Checks& t) { t.addRow(18.5, 4.5); }, flangeWarning, false,
         0},
        {"row on the lower flange", plateSide, [](Calc2Checks& t) { t.addRow(-14, 4.5); }, flangeError, true, 1},

        // End plate, welds, haunch
        {"plate 0.55 narrower than the flange", plateSide, [](Calc2Checks& t) { t.endPlate->b = 14.45; },
         "Stirnblech um 5 mm zu schmall", true, 1},
        // 15.0 - 14.3 is 0.6999999999999993 in doubles: still 7 whole millimetres
        {"plate 0.7 narrower than the flange", plateSide, [](Calc2Checks& t) { t.endPlate->b = 14.3; },
         "Stirnblech um 7 mm zu schmall", true, 1},
        // 0.45 - 0.35 is 0.10000000000000003 in doubles: raised to 1 mm, not 2
        {"web weld exactly 1 mm too thin", plateSide,
         [](Calc2Checks& t) { t.endPlate->t = 2.5; t.endPlate->webweld->setThickness(0.35); },
         "Stegnaht um 1 mm zu schwach.", false, 1},
        {"plate as wide as the flange", plateSide, [](Calc2Checks& t) { t.endPlate->b = 15; },
         "Stirnblech um *", true, 0},
        // -15 - 0.5 * 0.6 / sqrt(2) + 14 = -1.212 cm
        {"plate short below the beam", plateSide,
         [](Calc2Checks& t) { t.endPlate->posz = 4; t.endPlate->h = 36; }, "Stirnblech unten um 12 mm zu kurz", true,
         1},
        // The plate's top must reach the tension flange's upper edge and its weld: 15 + 0.5 * 0.6 / sqrt(2)
        // = 15.212; a plate from -18 to 14.5 falls 7.12 mm short, one ending at 15.3 does not.
        {"plate short above the beam", plateSide,
         [](Calc2Checks& t) { t.endPlate->posz = -1.75; t.endPlate->h = 32.5; }, "Stirnblech oben um 7 mm zu kurz",
         true, 1},
        {"plate reaching above the weld", plateSide,
         [](Calc2Checks& t) { t.endPlate->posz = -1.35; t.endPlate->h = 33.3; }, "Stirnblech oben um *", true, 0},
        // with a haunch of h = 10: -14.465 - 10 - 0.212 + 18 = -6.677 cm
        {"plate short below the haunch", plateSide, [](Calc2Checks& t) { t.addHaunch(10, 30); },
         "Stirnblech unten um 66 mm zu kurz", true, 1},
        // 0.34 cm next to the 2.5 cm plate: (sqrt(25) - 0.5) / 10 - 0.34 = 0.11 cm, raised to 2 mm
        {"flange weld 0.11 too thin", plateSide,
         [](Calc2Checks& t) { t.endPlate->t = 2.5; t.endPlate->flangeweld->setThickness(0.34); },
         "Flanschnaht um 2 mm zu schwach.", false, 1},
        // 0.4 next to 2.5: 0.05 cm, raised to 1 mm
        {"web weld 0.05 too thin", plateSide, [](Calc2Checks& t) { t.endPlate->t = 2.5; },
         "Stegnaht um 1 mm zu schwach.", false, 1},
        {"haunch h 20 w 15", plateSide, [](Calc2Checks& t) { t.addHaunch(20, 15); }, steep, false, 1},
        {"haunch h 20 w 25", plateSide, [](Calc2Checks& t) { t.addHaunch(20, 25); }, steep, false, 0},
        {"haunch at 45 degrees", plateSide, [](Calc2Checks& t) { t.addHaunch(20, 20); }, steep, false, 0},
        {"haunch narrower than the flange", plateSide, [](Calc2Checks& t) { t.addHaunch(20, 30, 14); },
         "Die Voutenbreite muss mindestens der des Traegerflansch entsprechen", true, 1},
        {"haunch of another steel", plateSide, [](Calc2Checks& t) { t.addHaunch(20, 30)->material = t.s355; },
         "Voute und Traeger haben unterschiedliche Stahlgueten", true, 1},

        // Column side: flange edge, web and stiffeners
        {"column edge across", columnSide, [](Calc2Checks& t) { t.addRow(5, 12.37); },
         "Randabstand quer zur Kraftrichtung zu gering", true, 1},
        {"column edge across, outer bolt", columnSide, [](Calc2Checks& t) { t.addFourBoltRow(5, 4.5, 12.37); },
         "Randabstand quer zur Kraftrichtung zu gering", true, 1},
        {"nut 3.3515 does not fit beside the column web", columnSide,
         [](Calc2Checks& t) { t.addRow(5, 3.3 + halfColumnWeb); }, "Konstruktiver Abstand zum Stuetzensteg zu gering",
         true, 1},
        {"nut fits, clearance does not", columnSide, [](Calc2Checks& t) { t.addRow(5, 3.45 + halfColumnWeb); },
         "Konstruktiver Abstand zum Stuetzensteg evt. zu gering", false, 1},
        {"stiffener face 2.5 below the row", columnSide,
         [](Calc2Checks& t) { t.addRow(5, 4.5); t.addStiffener(2); },
         "Konstruktiver Abstand zu Horizontalsteife zu gering", true, 1},
        {"stiffener face 3.4 below the row", columnSide,
         [](Calc2Checks& t) { t.addRow(5, 4.5); t.addStiffener(1.1); },
         "Konstruktiver Abstand zu Horizontalsteife evt. zu gering", false, 1},
        {"stiffener face 4.5 below the row", columnSide,
         [](Calc2Checks& t) { t.addRow(5, 4.5); t.addStiffener(0); },
         "Konstruktiver Abstand zu Horizontalsteife evt. zu gering", false, 0},
        {"stiffener of another steel", columnSide, [](Calc2Checks& t) { t.addStiffener(-20, 1, 10, 0.5, t.s355); },
         "Steife und Stuetze haben unterschiedliche Stahlgueten", true, 1},
        // 0.1 cm next to the 1.9 cm column flange: (sqrt(19) - 0.5)/10 - 0.1 = 0.286 cm -> 2 mm
        {"stiffener weld too thin", columnSide, [](Calc2Checks& t) { t.addStiffener(-20, 1, 10, 0.1); },
         "Schweissnaht an horizontaler Steife um 2 mm zu schwach.", false, 1},

        // Backing plate from 0 to 10
        {"backing plate without rows", columnSide, [](Calc2Checks& t) { t.addBackingPlate(1, 10, 5); },
         "Unterlagsblech umfasst keine einzige Schraubenreihe", true, 1},
        {"backing plate beside the rows", columnSide,
         [](Calc2Checks& t) { t.addRow(-5, 4.5); t.addBackingPlate(1, 10, 5); },
         "Unterlagsblech umfasst keine einzige Schraubenreihe", true, 1},
        {"backing plate around its row", columnSide,
         [](Calc2Checks& t) { t.addRow(5, 4.5); t.addBackingPlate(1, 10, 5); },
         "Unterlagsblech umfasst keine einzige Schraubenreihe", true, 0},
        // 10 - 7.5 - 2 * 2 = -1.5 cm
        {"backing plate short above", columnSide,
         [](Calc2Checks& t) { t.addRow(7.5, 4.5); t.addBackingPlate(1, 10, 5); },
         "Unterlagsblech oben um 15 mm zu kurz", true, 1},
        // 0 + 2 * 2 - 2 = 2 cm
        {"backing plate short below", columnSide,
         [](Calc2Checks& t) { t.addRow(2, 4.5); t.addBackingPlate(1, 10, 5); },
         "Unterlagsblech unten um 20 mm zu kurz", true, 1},
        {"backing plate lower than a T-stub needs", columnSide,
         [](Calc2Checks& t) { t.addBackingPlate(1, 10, 5)->shortfall = 0.55; },
         "Hoehe des Unterlagsblech um 5 mm zu kurz", true, 1},
        {"stiffener upper face at the plate's upper edge, lower face inside", columnSide,
         [](Calc2Checks& t) { t.addBackingPlate(1, 10, 5); t.addStiffener(9, 2); }, "Kollision: Unterlagsblech-Steife",
         true, 1},
        {"stiffener enclosing the plate", columnSide,
         [](Calc2Checks& t) { t.addBackingPlate(1, 10, 5); t.addStiffener(5, 12); }, "Kollision: Unterlagsblech-Steife",
         true, 0},
        {"stiffener below the plate, touching it", columnSide,
         [](Calc2Checks& t) { t.addBackingPlate(1, 10, 5); t.addStiffener(-1, 2); }, "Kollision: Unterlagsblech-Steife",
         true, 0},

        // Web plate; the column web's effective width is 1.07 + 2 sqrt(2) 0.6 + 5 (1.9 + 2.7) + sp with
        // sp = tp + min(overhang 3, tp) = 2 + 2 of the 20 mm end plate: 29.767, so the plate must reach
        // 14.465 + 14.884 = 29.349 up and as far down.
        {"web plate 50 high: short above", columnSide,
         [](Calc2Checks& t) { t.addWebPlate(WebPlate::Position::front, 1.2, 0, 50, 0.6); }, "Stegblech oben um 43 mm zu kurz", true, 1},
        {"web plate 50 high: short below", columnSide,
         [](Calc2Checks& t) { t.addWebPlate(WebPlate::Position::front, 1.2, 0, 50, 0.6); }, "Stegblech unten um 43 mm zu kurz", true, 1},
        {"web plate 60 high", columnSide, [](Calc2Checks& t) { t.addWebPlate(WebPlate::Position::front, 1.2, 0, 60, 0.6); },
         "Stegblech *", true, 0},
        {"web plate thinner than the web", columnSide, [](Calc2Checks& t) { t.addWebPlate(WebPlate::Position::front, 1.0, 0, 60, 0.6); },
         "Zusaetzliches Stegblech darf nicht duenner als der Stuetzensteg sein.", true, 1},
        // 0.1 cm next to the 1.1 cm web: (sqrt(11) - 0.5)/10 - 0.1 = 0.182 cm -> 1 mm
        {"web plate weld too thin", columnSide, [](Calc2Checks& t) { t.addWebPlate(WebPlate::Position::front, 1.2, 0, 60, 0.1); },
         "Schweissnaht am zusaetzlichen Stegblech um 1 mm zu schwach.", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.build(*this);
        check(c.side);
        EXPECT_EQ(count(c.text, c.isError), c.expected);
    }
}

// What the error list reads: the row or part a finding concerns and by how much it misses, in mm.
// The checker's JSON keeps the kind of finding as it was (FindingsAndTheirLimits).
TEST_F(Calc2Checks, FindingsNameTheirRowOrPartAndByHowMuch) {
    auto numbered = [](BoltRow* row, int index) { row->rowIndex = index; };
    const struct {
        const char* name;
        Side side;
        std::function<void(Calc2Checks&)> build;
        const char* reading;
    } cases[] = {
        // 5 - 3.5 = 1.5 cm between the third and fourth row from the top, 2.2 * 2.2 = 4.84 cm needed
        {"rows 15 mm apart", plateSide,
         [&](Calc2Checks& t) { numbered(t.addRow(5, 4.5), 2); numbered(t.addRow(3.5, 4.5), 3); },
         "Reihe 3: Lochabstand in Kraftrichtung 15 mm < 2.2 d0 = 48 mm"},
        // 48.3 mm against 48.4 mm: whole millimetres would read "48 mm < 48 mm"
        {"rows 48.3 mm apart", plateSide, [](Calc2Checks& t) { t.addRow(5, 4.5); t.addRow(0.17, 4.5); },
         "Reihe 1: Lochabstand in Kraftrichtung 48.3 mm < 2.2 d0 = 48.4 mm"},
        // 6.77 - 1.5 = 5.27 cm against 2.4 * 2.2 = 5.28 cm
        {"bolts 52.7 mm apart across", plateSide, [](Calc2Checks& t) { t.addFourBoltRow(5, 1.5, 6.77); },
         "Reihe 1: Lochabstand quer zur Kraftrichtung 52.7 mm < 2.4 d0 = 52.8 mm"},
        // 15 / 2 - 4.87 = 2.63 cm against 1.2 * 2.2 = 2.64 cm
        {"end plate edge across", plateSide, [](Calc2Checks& t) { t.addRow(5, 4.87); },
         "Reihe 1: Randabstand quer zur Kraftrichtung am Stirnblech 26.3 mm < 1.2 d0 = 26.4 mm"},
        // 22 - 19.37 = 2.63 cm; -15.37 + 18 = 2.63 cm
        {"upper plate edge", plateSide, [](Calc2Checks& t) { t.addRow(19.37, 4.5); },
         "Reihe 1: Randabstand in Kraftrichtung zum oberen Stirnblechrand 26.3 mm < 1.2 d0 = 26.4 mm"},
        {"lower plate edge", plateSide, [](Calc2Checks& t) { t.addRow(-15.37, 4.5); },
         "Reihe 1: Randabstand in Kraftrichtung zum unteren Stirnblechrand 26.3 mm < 1.2 d0 = 26.4 mm"},
        // the nut's half 3.3515 / 2 = 1.676 cm beside the beam web, c = 3.5 cm
        {"nut beside the beam web", plateSide, [](Calc2Checks& t) { t.addRow(5, 1.5 + halfBeamWeb); },
         "Reihe 1: Konstruktiver Abstand zum Traegersteg 15 mm < dm/2 = 17 mm"},
        {"clearance beside the beam web", plateSide, [](Calc2Checks& t) { t.addRow(5, 3.49 + halfBeamWeb); },
         "Reihe 1: Konstruktiver Abstand zum Traegersteg 34.9 mm < c = 35.0 mm (evt. zu gering)"},
        // 17 - 15 = 2 cm above the upper flange
        {"clearance above the flange", plateSide, [](Calc2Checks& t) { t.addRow(17, 4.5); },
         "Reihe 1: Konstruktiver Abstand zum Traegerflansch 20 mm < c = 35 mm (evt. zu gering)"},
        // 30 / 2 - 12.37 = 2.63 cm to the column flange's edge
        {"column flange edge", columnSide, [](Calc2Checks& t) { t.addRow(5, 12.37); },
         "Reihe 1: Randabstand quer zur Kraftrichtung am Stuetzenflansch 26.3 mm < 1.2 d0 = 26.4 mm"},
        // the full nut 3.3515 cm beside the column web
        {"nut beside the column web", columnSide, [](Calc2Checks& t) { t.addRow(5, 3.3 + halfColumnWeb); },
         "Reihe 1: Konstruktiver Abstand zum Stuetzensteg 33 mm < dm = 34 mm"},
        // the stiffener's upper face at 2 + 0.5 = 2.5, 5 - 2.5 = 2.5 cm below the row
        {"nut above a stiffener", columnSide,
         [](Calc2Checks& t) {
             t.addRow(5, 4.5);
             t.addStiffener(2)->relabel(HStiffener::Place::upperFlange);
         },
         "Reihe 1: Konstruktiver Abstand zu Horizontalsteife oben 25 mm < dm = 34 mm"},
        {"stiffener of another steel", columnSide,
         [](Calc2Checks& t) { t.addStiffener(-20, 1, 10, 0.5, t.s355)->relabel(HStiffener::Place::lowerFlange); },
         "Horizontalsteife unten: Steife und Stuetze haben unterschiedliche Stahlgueten (S355 / S235)"},
        // (sqrt(19) - 0.5) / 10 - 0.1 = 0.286 cm, cut to 2 mm
        {"stiffener weld", columnSide,
         [](Calc2Checks& t) { t.addStiffener(-20, 1, 10, 0.1)->relabel(HStiffener::Place::elsewhere); },
         "Horizontalsteife (z = -200 mm): Schweissnaht um 2 mm zu schwach."},
        // 10 - 7.5 - 2 * 2 = -1.5 cm above the first row
        {"backing plate short above a row", columnSide,
         [](Calc2Checks& t) { t.addRow(7.5, 4.5); t.addBackingPlate(1, 10, 5); },
         "Unterlagsblech: Unterlagsblech oben um 15 mm zu kurz (Reihe 1)"},
        // Shortfalls below a millimetre in tenths, raised: 0.05 cm, 0.0001 cm, 0.04 cm
        {"plate 0.5 mm narrower", plateSide, [](Calc2Checks& t) { t.endPlate->b = 14.95; },
         "Stirnblech: Stirnblech um 0.5 mm zu schmall"},
        {"plate a thousandth of a mm narrower", plateSide, [](Calc2Checks& t) { t.endPlate->b = 14.9999; },
         "Stirnblech: Stirnblech um 0.1 mm zu schmall"},
        {"backing plate 0.4 mm low for its T-stub", columnSide,
         [](Calc2Checks& t) { t.addBackingPlate(1, 10, 5)->shortfall = 0.04; },
         "Unterlagsblech: Hoehe des Unterlagsblech um 0.4 mm zu kurz"},
        // atan(20 / 15) = 53.13 degrees
        {"steep haunch", plateSide, [](Calc2Checks& t) { t.addHaunch(20, 15); },
         "Voute: Die Voute sollte nicht steiler als 45\xB0 sein (53.1\xB0)"},
        {"narrow haunch", plateSide, [](Calc2Checks& t) { t.addHaunch(20, 30, 14); },
         "Voute: Voutenbreite 140 mm < Traegerflansch = 150 mm"},
        {"thin web plate", columnSide,
         [](Calc2Checks& t) { t.addWebPlate(WebPlate::Position::front, 1.0, 0, 60, 0.6); },
         "Zusaetzliches Stegblech: Zusaetzliches Stegblech duenner als der Stuetzensteg: t = 10 mm < tw = 11 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.build(*this);
        check(c.side);
        std::vector<std::string> read;
        for (const JointError& e : model->errors()) read.push_back(e.reading());
        EXPECT_NE(std::find(read.begin(), read.end(), c.reading), read.end()) << testing::PrintToString(read);
        for (const std::string& r : read) EXPECT_EQ(r.find("um 0 mm"), std::string::npos) << r;
    }
}

TEST_F(Calc2Checks, FindingsPointAtThePartAtFault) {
    BoltRow* row = addRow(15, 4.5);
    endPlate->t = 2.5;
    endPlate->flangeweld->setThickness(0.34);
    Haunch* haunch = addHaunch(20, 15);
    check(plateSide);
    ASSERT_NE(find("Konstruktiver Abstand zum Traegerflansch zu gering"), nullptr);
    EXPECT_EQ(find("Konstruktiver Abstand zum Traegerflansch zu gering")->item, row);
    ASSERT_NE(find("Flanschnaht um 2 mm zu schwach."), nullptr);
    EXPECT_EQ(find("Flanschnaht um 2 mm zu schwach.")->item, endPlate->flangeweld);
    JointError const* steep = find("Die Voute sollte nicht steiler als 45\xB0 sein");
    ASSERT_NE(steep, nullptr);
    EXPECT_EQ(steep->item, haunch);
    EXPECT_EQ(steep->title, "Voute");
    // The degree sign is the one Latin-1 byte 0xB0.
    EXPECT_EQ(steep->text.size(), std::string("Die Voute sollte nicht steiler als 45 sein").size() + 1);
    EXPECT_EQ(static_cast<unsigned char>(steep->text[37]), 0xB0);

    TearDown();
    SetUp();
    BackingPlate* plate = addBackingPlate(1, 10, 5);
    HStiffener* stiffener = addStiffener(9, 2);
    check(columnSide);
    ASSERT_NE(find("Kollision: Unterlagsblech-Steife"), nullptr);
    EXPECT_EQ(find("Kollision: Unterlagsblech-Steife")->item, stiffener);
    EXPECT_EQ(find("Kollision: Unterlagsblech-Steife")->title, "Steife");
    ASSERT_NE(find("Unterlagsblech umfasst keine einzige Schraubenreihe"), nullptr);
    EXPECT_EQ(find("Unterlagsblech umfasst keine einzige Schraubenreihe")->item, plate);
}

// The list shows the findings in the order of the checks: each row with all its tests before the
// next row, then the end plate, its welds and the haunch, then the column side.
TEST_F(Calc2Checks, FindingsInTheOrderOfTheChecks) {
    BoltRow* upper = addRow(17, 4.5);  // 2 cm above the flange, 4 cm above the next row
    BoltRow* lower = addRow(13, 4.5);  // 0.93 cm below the flange's lower face
    endPlate->b = 14.45;
    Haunch* haunch = addHaunch(20, 15);
    HStiffener* stiffener = addStiffener(-20, 1, 10, 0.5, s355);
    BackingPlate* plate = addBackingPlate(1, 4, -10);

    model->clearErrors();
    Joint::checkPlausibility(endPlate, beam, model->haunch, model->rows, model);
    Joint::checkPlausibility(column, beam, endPlate, model->webPlate, model->haunch, model->backingPlate,
                             model->stiffeners, model->rows, model);

    struct Expected {
        const char* title;
        const char* text;
        bool isError;
        FX::FXTreeItem const* item;
    };
    // Below the haunch: -14.465 - 20 - 0.5 * 0.6 / sqrt(2) - (2 - 20) = -16.677 cm
    const Expected expected[] = {
        {"Lochabstand", "Lochabstand in Kraftrichtung zu gering", true, upper},
        {"Zugaenglichkeit", "Konstruktiver Abstand zum Traegerflansch evt. zu gering", false, upper},
        {"Zugaenglichkeit", "Konstruktiver Abstand zum Traegerflansch zu gering", true, lower},
        {"Stirnblech", "Stirnblech unten um 166 mm zu kurz", true, endPlate},
        {"Stirnblech", "Stirnblech um 5 mm zu schmall", true, endPlate},
        {"Voute", "Die Voute sollte nicht steiler als 45\xB0 sein", false, haunch},
        {"Steife", "Steife und Stuetze haben unterschiedliche Stahlgueten", true, stiffener},
        {"Unterlagsblech", "Unterlagsblech umfasst keine einzige Schraubenreihe", true, plate},
    };
    const std::vector<JointError>& found = model->errors();
    ASSERT_EQ(found.size(), std::size(expected));
    for (size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(found[i].title, expected[i].title);
        EXPECT_EQ(found[i].text, expected[i].text);
        EXPECT_EQ(found[i].isError, expected[i].isError);
        EXPECT_EQ(found[i].item, expected[i].item);
    }
}

// The millimetres of a finding come from any length a calculation can produce: whole numbers
// beyond the int range are held at its ends and no number gives 0, never an undefined conversion.
TEST(MillimetreText, EveryLengthConvertsToADefinedWholeNumber) {
    const struct {
        double whole;
        int expected;
    } cases[] = {
        {166.0, 166},
        {-5.0, -5},
        {2147483647.0, 2147483647},
        {1e12, 2147483647},
        {-1e12, -2147483647 - 1},
        {std::numeric_limits<double>::infinity(), 2147483647},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.whole);
        EXPECT_EQ(saturatedInt(c.whole), c.expected);
    }
}
