// The calculation of a whole variant: T-stubs into the tree, proofs, the colour of the result
// item, unusable rows without NaN, and the forces of the column below the joint.

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <sstream>

#include "calc/TStub.h"
#include "calc/Utilization.h"
#include "model/Result.h"
#include "model/TStubItem.h"
#include "model/TStubRootItem.h"
#include "results/Checker.h"
#include "results/JsonFields.h"
#include "results/OutlineText.h"
#include "test_calc2_fixture.h"

namespace {

// The numbers of the object's fields in the checker's JSON that are not finite; a ratio may also be
// that of a check without resistance (infinite, shown as "kein Widerstand"), but never NaN or negative.
template <typename T>
void nonFinite(std::ostringstream& out, const std::string& object, const std::vector<JsonField<T>>& fields,
               T const* value) {
    if (!value) return;
    for (const JsonField<T>& field : fields) {
        const JsonValue v = field.value(*value);
        const bool wrong = v.kind == JsonValue::Kind::number   ? !std::isfinite(v.number)
                           : v.kind == JsonValue::Kind::ratio ? std::isnan(v.number) || v.number < 0
                                                              : false;
        if (wrong) out << object << field.name << "=" << v.number << " ";
    }
}

// Every number the checker reports of the variant, its proofs, rows and T-stubs, and its curve.
std::string nonFinite(const OSCBJoint::Model& m) {
    std::ostringstream out;
    nonFinite(out, "", JsonFields::results, &m);
    nonFinite(out, "classification.", JsonFields::classification, &m.classification);
    for (GirderProof const* proof : {m.beamProof, m.columnProof, m.lowerColumnProof})
        nonFinite(out, "proof.", JsonFields::proof, proof);
    for (BoltRow const* r : m.rows) nonFinite(out, "row.", JsonFields::row, r);
    for (auto const* list : {&m.columnTStubs, &m.endPlateTStubs})
        for (TStub const* t : *list) nonFinite(out, "tstub.", JsonFields::tstub, t);
    MPhiCurve curve;
    m.curve(curve);
    for (size_t i = 0; i < curve.rotation.size(); ++i) {
        if (!std::isfinite(curve.rotation[i])) out << "curve.rotation=" << curve.rotation[i] << " ";
        if (!std::isfinite(curve.moment[i])) out << "curve.moment=" << curve.moment[i] << " ";
    }
    return out.str();
}

// Lines of an outline that show a number printed from NaN or infinity.
void collectNonFinite(const Outline& outline, std::ostringstream& out) {
    static const std::regex printed("(^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$)");
    for (const OutlineLine& line : outline.lines())
        if (std::regex_search(line.text, printed)) out << "'" << line.text << "' ";
}

// What the result item, the rows and the T-stubs show in the result tree.
std::string nonFiniteLines(const OSCBJoint::Model& m) {
    std::ostringstream out;
    std::vector<Component const*> shown{m.result};
    for (BoltRow const* r : m.rows) shown.push_back(r);
    for (auto const* list : {&m.columnTStubs, &m.endPlateTStubs})
        for (TStub const* t : *list) shown.push_back(static_cast<Component const*>(t->treeItem));
    for (Component const* c : shown) {
        if (!c) continue;
        collectNonFinite(c->details(), out);
    }
    return out.str();
}

// Whether the item's outline holds the line in red (the checker's "! " mark).
bool showsInRed(Component const* item, const std::string& text) {
    std::istringstream outline(OutlineText::plain(item->details()));
    for (std::string line; std::getline(outline, line);)
        if (line.substr(line.find_first_not_of(' ')) == "! " + text) return true;
    return false;
}

int childCount(FX::FXTreeItem const* item) {
    int n = 0;
    for (FX::FXTreeItem const* c = item->getFirst(); c; c = c->getNext()) ++n;
    return n;
}

}  // namespace

class Calc2Sequence : public Calc2Joint {
public:
    void SetUp() override {
        Calc2Joint::SetUp();
        makeJoint("IPE300", "HEB300", 5000, 0, 50);
        makeModel();
    }
};

TEST_F(Calc2Sequence, UnusableRowsLeaveNoNaN) {
    // IPE 300: flanges from 13.93 to 15 and from -15 to -13.93; end plate from -18 to 22, 15 wide.
    struct Case {
        const char* name;
        std::function<void(Calc2Sequence&)> build;
    };
    const Case cases[] = {
        {"no rows", [](Calc2Sequence&) {}},
        {"one ordinary row", [](Calc2Sequence& t) { t.addRow(8); }},
        {"row below the lower flange",
         [](Calc2Sequence& t) {
             t.addRow(8);
             t.addRow(-16.5);
         }},
        {"only a row below the lower flange", [](Calc2Sequence& t) { t.addRow(-16.5); }},
        {"two rows above the beam",
         [](Calc2Sequence& t) {
             t.addRow(19.5);
             t.addRow(17);
             t.addRow(8);
         }},
        {"row inside the flange", [](Calc2Sequence& t) { t.addRow(14.5); }},
        {"row inside the flange and one below it",
         [](Calc2Sequence& t) {
             t.addRow(14.5);
             t.addRow(8);
         }},
        {"no row transmits moment",
         [](Calc2Sequence& t) {
             t.addRow(8, 4.5, nullptr, false);
             t.addRow(0, 4.5, nullptr, false);
         }},
        {"one row without moment", [](Calc2Sequence& t) { t.addRow(8, 4.5, nullptr, false); }},
        {"four-bolt row with its outer bolts at the plate edge",
         [](Calc2Sequence& t) { t.addFourBoltRow(8, 4.0, 7.5); }},
        {"four-bolt row at the edge with a second row",
         [](Calc2Sequence& t) {
             t.addFourBoltRow(8, 4.0, 7.5);
             t.addRow(0);
         }},
        {"haunch and rows in the haunch",
         [](Calc2Sequence& t) {
             t.addHaunch(15, 30);
             t.addRow(8);
             t.addRow(-20);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.build(*this);
        model->calc();
        EXPECT_EQ(nonFinite(*model), "");
        EXPECT_EQ(nonFiniteLines(*model), "");
    }
}

TEST_F(Calc2Sequence, EndPlateWiderThanTheColumnFlangeGainsNothing) {
    // HEB 300's flange is 30 cm wide: a plate of 30 cm, 60 cm or 10 m gives the same end-plate T-stubs,
    // as its edge distance counts only to the flange's edge (a 10 m plate raised Mj,Rd by 18 %).
    std::vector<double> moments;
    for (double width : {30.0, 60.0, 1000.0}) {
        SCOPED_TRACE(width);
        TearDown();
        SetUp();
        endPlate->b = width;
        addRow(18.5, 10.0);  // on the extension
        addRow(8.0, 10.0);
        addRow(-10.0, 10.0, nullptr, false);
        model->calc();
        ASSERT_FALSE(model->endPlateTStubs.empty());
        // e = 30 / 2 - 10 = 5 cm for the row below the flange.
        EXPECT_DOUBLE_EQ(model->endPlateTStubs.back()->e, 5.0);
        moments.push_back(model->mjRd);
    }
    EXPECT_GT(moments[0], 0);
    EXPECT_DOUBLE_EQ(moments[1], moments[0]);
    EXPECT_DOUBLE_EQ(moments[2], moments[0]);
}

TEST_F(Calc2Sequence, ARowWithoutItsOwnTStubCarriesNothing) {
    BoltRow* inFlange = addRow(14.5);
    BoltRow* ordinary = addRow(8);
    inFlange->ftRdTStub = inFlange->ftEd = 55;
    model->calc();
    EXPECT_EQ(inFlange->ftRdTStub, 0);
    EXPECT_EQ(inFlange->ftEd, 0);
    EXPECT_GT(ordinary->ftRdTStub, 0);
}

TEST_F(Calc2Sequence, EveryKeptTStubGetsItsItemAndFatalErrorsAreReported) {
    addRow(8);
    addRow(0);
    // Twice: the items of the first calculation are replaced, not added to.
    for (int pass = 0; pass < 2; ++pass) {
        model->clearErrors();
        model->calc();
        ASSERT_FALSE(model->endPlateTStubs.empty());
        ASSERT_FALSE(model->columnTStubs.empty());
        for (auto const& [group, list] : {std::make_pair(model->columnTStubItem, &model->columnTStubs),
                                           std::make_pair(model->endPlateTStubItem, &model->endPlateTStubs)}) {
            ASSERT_NE(group, nullptr);
            ASSERT_EQ(childCount(group), static_cast<int>(list->size()));
            FX::FXTreeItem* child = group->getFirst();
            for (TStub* t : *list) {
                EXPECT_EQ(t->treeItem, child);
                EXPECT_EQ(static_cast<TStubItem*>(child)->tstub(), t);
                child = child->getNext();
            }
        }
    }

    // Two rows on the extension: the upper one's end-plate T-stub cannot be built.
    TearDown();
    SetUp();
    addRow(19.5);
    addRow(17);
    model->calc();
    bool reported = false;
    for (const JointError& e : model->errors()) {
        if (e.title != "Kopfplatten-T-Stummel") continue;
        EXPECT_EQ(e.text, "Zwei Schraubenreihen ausserhalb des Traegerflansches sind nicht moeglich.");
        EXPECT_TRUE(e.isError);
        bool ofAKeptTStub = false;
        for (TStub* t : model->endPlateTStubs) ofAKeptTStub = ofAKeptTStub || (t->treeItem == e.item && t->fatalError);
        EXPECT_TRUE(ofAKeptTStub);
        reported = true;
    }
    EXPECT_TRUE(reported);
}

TEST_F(Calc2Sequence, AxialForceCountsOnlyAboveFivePercentOfTheResistance) {
    addRow(8);
    addRow(0);
    model->calc();
    const double ntRd = model->ntRd;
    const double ncRd = model->ncRd;
    const double mjRd = model->mjRd;
    ASSERT_GT(ntRd, 0);
    ASSERT_GT(mjRd, 0);
    struct Case {
        const char* name;
        double n;
        bool counted;
        double utilization;
    };
    const Case cases[] = {
        {"tension at 5 %", 0.05 * ntRd, false, 5000 / mjRd},
        {"tension above 5 %", 0.05 * ntRd + 0.01, true, 5000 / mjRd + (0.05 * ntRd + 0.01) / ntRd},
        {"compression at 5 %", -0.05 * ncRd, false, 5000 / mjRd},
        {"compression above 5 %", -0.05 * ncRd - 0.01, true, 5000 / mjRd + (0.05 * ncRd + 0.01) / ncRd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        beamForces->nsd = beamForces->nsdCut = c.n;
        model->calc();
        ASSERT_EQ(model->ntRd, ntRd);
        EXPECT_EQ(model->withAxialForce, c.counted);
        EXPECT_NEAR(model->mnUtilization, c.utilization, 1e-12);
    }
}

TEST_F(Calc2Sequence, StiffenedCompressionZoneHasNoWebCompressionCheck) {
    addRow(8);
    model->calc();
    EXPECT_TRUE(model->columnWebCompressionChecked);
    EXPECT_FALSE(model->compressionZoneStiffened);
    EXPECT_GT(model->beffCwc, 0);
    EXPECT_LT(model->k2, 1e9);
    const double utilization = model->fcwcUtilization;

    // A stiffener at the IPE 300 lower flange centre -14.465.
    addStiffener(-14.465);
    model->calc();
    EXPECT_FALSE(model->columnWebCompressionChecked);
    EXPECT_TRUE(model->compressionZoneStiffened);
    EXPECT_EQ(model->beffCwc, 0);
    EXPECT_EQ(model->k2, 1e9);  // rigid: 1/k2 is practically nothing
    EXPECT_EQ(model->fcwcUtilization, utilization);  // not computed again
}

TEST_F(Calc2Sequence, ResultItemIsRedExactlyWhileAProofFails) {
    addRow(8);
    addRow(0);
    ASSERT_NE(model->result, nullptr);
    beamForces->msd = 2000;
    beamForces->recalc();
    model->calc();
    EXPECT_EQ(model->result->textColour(), FXRGB(0, 0, 0));
    EXPECT_LE(model->mnUtilization, 1);

    beamForces->msd = 500000;
    beamForces->recalc();
    model->calc();
    EXPECT_GT(model->mnUtilization, 1);
    EXPECT_EQ(model->result->textColour(), FXRGB(255, 0, 0));

    beamForces->msd = 2000;
    beamForces->recalc();
    model->calc();
    EXPECT_EQ(model->result->textColour(), FXRGB(0, 0, 0));
}

TEST_F(Calc2Sequence, WebPanelShearCountsWhicheverWayItActs) {
    addRow(8);
    addRow(0);
    // No moment at the node and a large shear: at the face (15 cm from the node) the moment is
    // -1500 * 15 = -22500 kNcm, and with columns free of shear VwpEd = |-22500 / z|.
    beamForces->msd = 0;
    beamForces->vsd = 1500;
    beamForces->recalc();
    model->calc();
    ASSERT_GT(model->z, 0);
    EXPECT_NEAR(model->vwpEd, 22500 / model->z, 1e-9);
    EXPECT_NEAR(model->vwpUtilization, model->vwpEd / model->vwpRd, 1e-12);
    EXPECT_GT(model->vwpUtilization, 1);
    EXPECT_EQ(model->result->textColour(), FXRGB(255, 0, 0));
}

TEST_F(Calc2Sequence, ACheckWithoutResistanceFails) {
    // IPE 300 on HEB 300, S235; Msd = 5000 kNcm, Vsd = 50 kN; rows of two M20 8.8, 45 mm from the web.
    struct Case {
        const char* name;
        std::function<void(Calc2Sequence&)> build;
        std::function<double(const Calc2Sequence&)> ratio;
        std::function<Component const*(const Calc2Sequence&)> shownBy;
        const char* line;
    };
    auto result = [](const Calc2Sequence& t) -> Component const* { return t.model->result; };
    const Case cases[] = {
        {"no bolt row under a moment", [](Calc2Sequence&) {},
         [](const Calc2Sequence& t) { return t.model->mnUtilization; }, result, "Msd/Mrd: kein Widerstand (Mrd = 0)"},
        // Rows 15 mm apart, closer than 0.75 d0 = 16.5 mm: αb = 1.5/(3 * 2.2) - 0.25 = -0.0227273. The
        // column flange (tfc 19 mm, fu 36): e2 = 150 - 45 = 105 mm and p2 = 90 mm give k1 = 2.5;
        // 2 * 2.5 * -0.0227273 * 36 * 2.0 * 1.9 / 1.25 = -12.4364 kN: no bearing resistance, FbRd = 0.
        {"bolts too close for bearing",
         [](Calc2Sequence& t) {
             t.addRow(8);
             t.addRow(6.5);
         },
         [](const Calc2Sequence& t) { return t.model->rows.front()->bearingUtilizationColumn; },
         [](const Calc2Sequence& t) -> Component const* { return t.model->rows.front(); },
         "Stuetze Lochleibung: FvEd/FbRd: kein Widerstand (FbRd = 0)"},
        // The column above under N = -8000 kN: σ = 8000/149.08 = 53.66 > 1.7 fy = 39.95, so kwc = 0.
        {"column web without compression resistance",
         [](Calc2Sequence& t) {
             t.addRow(8);
             t.columnForces->nsd = t.columnForces->nsdCut = -8000;
         },
         [](const Calc2Sequence& t) { return t.model->fcwcUtilization; }, result,
         "FcwcEd/FcwcRd: kein Widerstand (FcwcRd = 0)"},
        // The beam under N = -3000 kN: σ >= 3000/53.81 = 55.75 > 39.95, kwc = 0 in the web at the haunch,
        // while Fc,Ed = Mcut/z + 1500 > 0 pushes the haunch flange into it.
        {"beam web at the haunch without resistance",
         [](Calc2Sequence& t) {
             t.addHaunch(15, 30);
             t.addRow(8);
             t.beamForces->nsd = t.beamForces->nsdCut = -3000;
         },
         [](const Calc2Sequence& t) { return t.model->haunchUtilization; }, result,
         "Druck (Voute)/Widerstand Druck (Voute): kein Widerstand (Widerstand Druck (Voute) = 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.build(*this);
        model->calc();
        EXPECT_TRUE(withoutResistance(c.ratio(*this)));
        EXPECT_EQ(model->result->textColour(), FXRGB(255, 0, 0));
        EXPECT_TRUE(showsInRed(c.shownBy(*this), c.line)) << OutlineText::plain(c.shownBy(*this)->details());
    }
}

TEST_F(Calc2Sequence, NoDemandGivesNoRatioAndADirectionCountsByItsMagnitude) {
    struct Case {
        const char* name;
        std::function<void(Calc2Sequence&)> build;
        std::function<double(const Calc2Sequence&)> ratio;
        double expected;
    };
    const Case cases[] = {
        // Vsd = -50 kN over two rows of two bolts: FvEd = 50 * 2/4 = 25 kN a row;
        // FvRd = 2 * 0.6 * 80 * 2.45 / 1.25 = 188.16 kN (shear through the thread: the stress area),
        // 25 / 188.16 = 0.132866.
        {"shear acting upwards",
         [](Calc2Sequence& t) {
             t.addRow(8);
             t.addRow(0);
             t.beamForces->vsd = t.beamForces->vsdCut = -50;
             t.beamForces->recalc();
         },
         [](const Calc2Sequence& t) { return t.model->rows.back()->fvUtilization; }, 0.132866},
        // No shear: the bolts closer than 0.75 d0 have nothing to bear.
        {"no shear on bolts without bearing resistance",
         [](Calc2Sequence& t) {
             t.addRow(8);
             t.addRow(6.5);
             t.beamForces->vsd = t.beamForces->vsdCut = 0;
             t.beamForces->recalc();
         },
         [](const Calc2Sequence& t) { return t.model->rows.front()->bearingUtilizationColumn; }, 0},
        // A tensile N = 3000 kN: Fc,Ed = (5000 - 50 * 15)/z - 1500 < 0 for any lever arm above 2.9 cm.
        {"tension leaves no compression in the column web",
         [](Calc2Sequence& t) {
             t.addRow(8);
             t.beamForces->nsd = t.beamForces->nsdCut = 3000;
         },
         [](const Calc2Sequence& t) { return t.model->fcwcUtilization; }, 0},
        {"tension leaves no compression at the beam flange",
         [](Calc2Sequence& t) {
             t.addRow(8);
             t.beamForces->nsd = t.beamForces->nsdCut = 3000;
         },
         [](const Calc2Sequence& t) { return t.model->fcfbUtilization; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.build(*this);
        model->calc();
        EXPECT_NEAR(c.ratio(*this), c.expected, 1e-6);
    }
}

TEST_F(Calc2Sequence, NegativeBeamMomentIsAnErrorAndItsRatioTakesTheMagnitude) {
    const std::string atNode = "Negatives Traegermoment: Zug unten ist mit diesem Modell nicht nachweisbar";
    const std::string atFace =
        "Negatives Traegermoment am Anschnitt: Zug unten ist mit diesem Modell nicht nachweisbar";
    struct Case {
        double msd;
        const std::string* finding;
        double momentShare;  // the moment that enters Msd/Mrd: the larger of |M| at the node and at the face
    };
    // Vsd = 50 kN on a HEB 300: the moment at the face is Msd - 50 * 30 / 2 = Msd - 750.
    const Case cases[] = {
        {5000, nullptr, 5000},
        // Tension at the bottom: not provable, and |M| at the face, 5750, enters the ratio.
        {-5000, &atNode, 5750},
        // A positive or no moment at the node turns negative at the face: 0 - 750, 600 - 750.
        {0, &atFace, 750},
        {600, &atFace, 600},
        {750, nullptr, 750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msd);
        TearDown();
        SetUp();
        addRow(8);
        addRow(0);
        beamForces->msd = c.msd;
        beamForces->recalc();
        model->calc();
        ASSERT_GT(model->mjRd, 0);
        EXPECT_FALSE(model->withAxialForce);
        EXPECT_NEAR(model->mnUtilization, c.momentShare / model->mjRd, 1e-12);
        EXPECT_EQ(findings("Schnittgroessen"),
                  c.finding ? std::vector<std::string>{*c.finding} : std::vector<std::string>{});
        EXPECT_EQ(Checker::variantFails(model), c.finding != nullptr);
    }

    // Its place in the list: after the warning of the slender web panel (HEA 1000 in S460:
    // dc/tw = (99 - 2 * 3.1 - 2 * 3) / 1.65 = 52.6 > 69 * sqrt(23.5/46) = 49.3), before the detailing
    // findings (the plate 14 cm wide is narrower than the beam's flange), and linked to the beam's forces.
    TearDown();
    Calc2Joint::SetUp();
    makeJoint("IPE300", "HEA1000", -5000, 0, 50);
    column->material = Config::getBaseSteel("S460");
    makeModel(2.0, 40.0, 14.0);
    addRow(8);
    addRow(0);
    model->calc();
    std::vector<std::string> titles;
    for (const JointError& e : model->errors()) titles.push_back(e.title);
    auto at = [&titles](const std::string& title) {
        return std::find(titles.begin(), titles.end(), title) - titles.begin();
    };
    ASSERT_LT(at("Stegblech - Schubnachweis"), static_cast<long>(titles.size()));
    ASSERT_LT(at("Schnittgroessen"), static_cast<long>(titles.size()));
    ASSERT_LT(at("Stirnblech"), static_cast<long>(titles.size()));
    EXPECT_LT(at("Stegblech - Schubnachweis"), at("Schnittgroessen"));
    EXPECT_LT(at("Schnittgroessen"), at("Stirnblech"));
    EXPECT_TRUE(model->errors()[at("Schnittgroessen")].isError);
    EXPECT_EQ(model->errors()[at("Schnittgroessen")].item, beamForces);
}

TEST_F(Calc2Sequence, ARowInTheBeamFlangeShowsNoEffectiveLengthOnTheEndPlate) {
    // IPE 300 upper flange from 13.93 to 15: a row at 14.5 has no end-plate T-stub of its own.
    BoltRow* inFlange = addRow(14.5);
    addRow(8);
    model->calc();
    ASSERT_EQ(inFlange->mBeam, 0);
    const std::string outline = OutlineText::plain(inFlange->details());
    EXPECT_NE(outline.find("  Traeger:\n    m:   0 mm\n    leff(min): -\n"), std::string::npos) << outline;
}

TEST_F(Calc2Sequence, ColumnBelowTheJointIsDerivedFromTheColumnAboveAndTheBeam) {
    Forces a(1000, 50, 20, 30, "Stuetze oben", "a");
    Forces b(400, 10, 60, 36, "Traeger", "b");
    std::unique_ptr<Forces> f(OSCBJoint::result(&a, &b));
    EXPECT_EQ(f->name(), "Stuetze unten");
    EXPECT_EQ(f->distance, 30);
    EXPECT_EQ(f->msd, 1000 - 400);
    // At its face, half the beam's height (distance 30) below the node: 600 + (20 - 10) * 30 / 2.
    EXPECT_EQ(f->msdCut, 600 + 10 * 15);
    EXPECT_EQ(f->nsd, 50 - 60);        // the beam's shear enters the column axially
    EXPECT_EQ(f->nsdCut, 50 - 60);
    EXPECT_EQ(f->vsd, 20 - 10);        // and its normal force as shear
    EXPECT_EQ(f->vsdCut, 20 - 10);
}

TEST_F(Calc2Sequence, RecalculatedJointReplacesTheLowerColumnForcesInPlace) {
    Forces* old = joint->columnBottomForces;
    ASSERT_NE(old, nullptr);
    FX::FXTreeItem* parent = old->getParent();
    FX::FXTreeItem* before = old->getPrev();
    FX::FXTreeItem* after = old->getNext();
    columnForces->msd = 2000;
    columnForces->vsd = 30;
    beamForces->nsd = 12;
    joint->reCalcJoint();
    Forces* now = joint->columnBottomForces;
    ASSERT_NE(now, old);
    EXPECT_EQ(now->getParent(), parent);
    EXPECT_EQ(now->getPrev(), before);
    EXPECT_EQ(now->getNext(), after);
    EXPECT_EQ(now->name(), "Stuetze unten");
    EXPECT_FALSE(now->editable);
    EXPECT_EQ(now->msd, 2000 - 5000);
    EXPECT_EQ(now->vsd, 30 - 12);
    // The beam's moment at the cut is taken at the face of the HEB 300 column: 5000 - 50 * 30/2.
    EXPECT_EQ(beamForces->msdCut, 5000 - 50 * 15);
}
