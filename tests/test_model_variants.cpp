// The joint and its variants in the model tree: layout, insertion of new parts, copies, removal,
// the error list and the items' own detail trees.

#include <string>
#include <vector>

#include "app/RTree.h"
#include "model/BackingPlate.h"
#include "model/BoltRow.h"
#include "model/BoltRowRootItem.h"
#include "model/EndPlate.h"
#include "model/ErrorItem.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/OSCBJoint.h"
#include "model/RootItem.h"
#include "model/WebPlate.h"
#include "model/WeldRootItem.h"
#include "tests/test_joint_fixture.h"

namespace {

using Labels = std::vector<std::string>;

// A joint as the wizard makes it, and variants added to it by hand (not calculated unless a
// test asks for it).
class Variants : public JointTest {
protected:
    // Each test starts from the same wizard-made joint with a plastic proof; variants added to it
    // start with a plastic bolt-force distribution, as TreeOfTheJointAndOfAVariant checks.
    void SetUp() override {
        JointTest::SetUp();
        makeJoint("IPE300", "HEB300", 15000, 0, 100, 7500, -400, 40, Girder::TypeOfProof::plastic);
    }

    // A variant with an end plate of web weld 0.5 and flange weld 0.7 and one two-bolt row at z
    // 20, so every test has rows[0]; it joins the joint's list before buildTree makes its items.
    OSCBJoint::Model* addVariant(const std::string& name) {
        auto* model = new OSCBJoint::Model(name, new EndPlate(2, 43, 20, 4.5, 0.5, 0.7, s235, "endplate1"), beam,
                                           column, joint);
        model->rows.push_back(new TwoBoltRow(grade109, m24, 20, 6, true, 0.2, model));
        joint->models.push_back(model);
        model->buildTree(nullptr);
        return model;
    }

    // The stiffener enters the list first and the tree after; the list keeps the order of the
    // calls, while the tree files the item among the other stiffeners.
    HStiffener* addStiffener(OSCBJoint::Model* model, double posz) {
        auto* stiffener = new HStiffener(1.2, 14, posz, 0.4, s235, beam, column);
        model->stiffeners.push_back(stiffener);
        model->insertComponentIntoTree(stiffener);
        return stiffener;
    }

};

TEST_F(Variants, TreeOfTheJointAndOfAVariant) {
    // The joint alone is one top item with column, beam and actions, and the forces item holds
    // three sets, the lowest of the column not editable; both items are open.
    EXPECT_EQ(topLabels(), Labels{"Einseitige Traeger-Stuetzen-Verbindung"});
    FX::FXTreeItem* root = workspace->modelTree()->getFirstItem();
    EXPECT_EQ(childLabels(root), (Labels{"Stuetze", "Traeger", "Einwirkungen"}));
    EXPECT_EQ(childLabels(joint->forcesItem), (Labels{"Traeger", "Stuetze", "Stuetze unten"}));
    EXPECT_FALSE(joint->columnBottomForces->editable);
    EXPECT_TRUE(root->isExpanded());
    EXPECT_TRUE(joint->forcesItem->isExpanded());

    OSCBJoint::Model* model = addVariant("A");
    model->haunch = new Haunch(15, 40, 18, 0.71, 1.07, s235, beam);
    model->insertComponentIntoTree(model->haunch);
    EXPECT_EQ(topLabels(), (Labels{"Einseitige Traeger-Stuetzen-Verbindung", "Modell: A"}));
    // The variant lists its parts, then its error item with the count and its result, which is
    // bold; the end plate holds the rows, the two T-stubs and the welds.
    EXPECT_EQ(childLabels(model), (Labels{"Stirnblech", "Voute", "Fehler und Warnungen (0)", "Ergebnis"}));
    EXPECT_EQ(childLabels(model->endPlate), (Labels{"Schraubenreihen", "T-Stummel - stuetzenseitig",
                                                    "T-Stummel - traegerseitig", "Schweissnaehte"}));
    EXPECT_EQ(childLabels(model->boltRowRootItem), Labels{"Schraubenreihe"});
    EXPECT_EQ(childLabels(model->weldRootItem),
              (Labels{"Flanschnaht Stirnblech-Traeger", "Stegnaht Stirnblech-Traeger"}));
    EXPECT_TRUE(model->result->isBold());
    EXPECT_EQ(model->distribution, BoltForceDistribution::plastic);

    // setName takes the bare name, while name() gives it with the prefix "Modell: " that the tree
    // shows.
    model->setName("B");
    EXPECT_EQ(model->name(), "Modell: B");
}

TEST_F(Variants, NewPartsKeepTheOrderOfTheVariantsItems) {
    OSCBJoint::Model* model = addVariant("A");
    addStiffener(model, 14.5);
    model->webPlate = new WebPlate(WebPlate::Position::bothSides, 1.1, 0, 60, 0.5, s235, column);
    model->insertComponentIntoTree(model->webPlate);
    addStiffener(model, -14.5);
    model->haunch = new Haunch(15, 40, 18, 0.71, 1.07, s235, beam);
    model->insertComponentIntoTree(model->haunch);
    model->backingPlate = new BackingPlate(1.5, 16, 20, s235);
    model->insertComponentIntoTree(model->backingPlate);
    auto* row = new TwoBoltRow(Config::getBoltSteel("(10.9)"), Config::getBold("M24"), 8.5, 6, true, 0.2, model);
    model->rows.push_back(row);
    model->insertComponentIntoTree(row);
    addStiffener(model, 0);

    // The parts were added as stiffener, web plate, stiffener, haunch, backing plate, row,
    // stiffener, yet the items stand by kind: stiffeners, web plate, backing plate, haunch, then
    // errors and result.
    EXPECT_EQ(childLabels(model),
              (Labels{"Stirnblech", "Horizontalsteife", "Horizontalsteife", "Horizontalsteife",
                      "zusaetzliches Stegblech", "Unterlagsblech", "Voute", "Fehler und Warnungen (0)", "Ergebnis"}));
    // The new row becomes the last item under the end plate's first child, and the third
    // stiffener, at posz 0, follows the second at -14.5 rather than being sorted by height.
    EXPECT_EQ(model->endPlate->getFirst()->getLast(), row);
    EXPECT_EQ(model->stiffeners.back()->getPrev(), model->stiffeners[1]);
}

TEST_F(Variants, CopyHasPartsOfItsOwn) {
    OSCBJoint::Model* model = addVariant("A");
    addStiffener(model, 14.5);
    addStiffener(model, -14.5);
    model->haunch = new Haunch(15, 40, 18, 0.71, 1.07, s235, beam);
    model->insertComponentIntoTree(model->haunch);

    // copy() gives a base pointer, cast back to the variant type; newModel adds the copy to the
    // joint.
    auto* copy = static_cast<OSCBJoint::Model*>(model->copy());
    joint->newModel(copy);
    // The copy keeps the name A and gets curve number 1, and all its parts, welds included, are
    // new objects; its row points back to the copy and the copy to the same joint.
    EXPECT_EQ(copy->getName(), "A");
    EXPECT_EQ(copy->curveNumber, 1);
    ASSERT_EQ(copy->stiffeners.size(), 2u);
    ASSERT_NE(copy->haunch, nullptr);
    EXPECT_NE(copy->haunch, model->haunch);
    EXPECT_NE(copy->stiffeners[0], model->stiffeners[0]);
    EXPECT_NE(copy->endPlate->flangeweld, model->endPlate->flangeweld);
    ASSERT_EQ(copy->rows.size(), 1u);
    EXPECT_EQ(copy->rows[0]->model, copy);
    EXPECT_EQ(copy->joint(), joint);
    copy->haunch->h = 25;
    EXPECT_DOUBLE_EQ(model->haunch->h, 15);
    // The copy was calculated and shown.
    EXPECT_EQ(workspace->activeModel(), copy);
    EXPECT_EQ(childLabels(copy).size(), childLabels(model).size());
}

TEST_F(Variants, RemovingPartsAndVariants) {
    OSCBJoint::Model* first = addVariant("A");
    OSCBJoint::Model* second = addVariant("B");
    HStiffener* stiffener = addStiffener(first, 14.5);
    first->haunch = new Haunch(15, 40, 18, 0.71, 1.07, s235, beam);
    first->insertComponentIntoTree(first->haunch);

    // removeHaunch with nullptr still removes the variant's haunch, as the checks below show; the
    // removed parts also leave the tree, the rows' item included, and the variant stays active.
    first->removeHStiffener(stiffener);
    first->removeHaunch(nullptr);
    first->removeBoltRow(first->rows[0]);
    EXPECT_TRUE(first->stiffeners.empty());
    EXPECT_EQ(first->haunch, nullptr);
    EXPECT_TRUE(first->rows.empty());
    EXPECT_EQ(childLabels(first), (Labels{"Stirnblech", "Fehler und Warnungen (0)", "Ergebnis"}));
    EXPECT_EQ(first->boltRowRootItem->getFirst(), nullptr);
    EXPECT_EQ(workspace->activeModel(), first);

    // Removing the active variant makes the remaining one active; removing the last leaves none
    // and only the joint's item at the top.
    joint->removeModel(first);
    EXPECT_EQ(joint->models, std::vector<BaseModel*>{second});
    EXPECT_EQ(workspace->activeModel(), second);
    joint->removeModel(second);
    EXPECT_TRUE(joint->models.empty());
    EXPECT_EQ(workspace->activeModel(), nullptr);
    EXPECT_EQ(topLabels(), Labels{"Einseitige Traeger-Stuetzen-Verbindung"});
}

TEST_F(Variants, ErrorListAndItsItem) {
    OSCBJoint::Model* model = addVariant("A");
    ErrorItem* item = model->errorItem;
    // A warning alone already counts, turns the item red and bold, and leaves "Keine" under the
    // errors.
    model->addError("Zugaenglichkeit", "Abstand evt. zu gering", false, model->rows[0]);
    EXPECT_EQ(item->name(), "Fehler und Warnungen (1)");
    EXPECT_EQ(item->textColour(), FXRGB(255, 0, 0));
    EXPECT_TRUE(item->isBold());

    EXPECT_EQ(lines(item->details()),
              (Labels{"Fehler:", "  Keine", "Warnungen:", "  Zugaenglichkeit: Abstand evt. zu gering"}));
    // An error goes under its own heading above the warnings, and its line links to the part given
    // with it.
    model->addError("Steife", "Kollision", true, model->endPlate);
    EXPECT_EQ(lines(item->details()), (Labels{"Fehler:", "  Steife: Kollision", "Warnungen:",
                                              "  Zugaenglichkeit: Abstand evt. zu gering"}));
    // Each line leads to the part at fault, also once the result tree shows it.
    EXPECT_EQ(item->details().lines()[1].link, model->endPlate);
    // The error lines are shown in a result tree on a window of its own; the click goes straight
    // to the tree's handler with the line, made current first, and must select the end plate in
    // the model tree.
    FX::FXMainWindow shell(FX::FXApp::instance(), "Ergebnisse");
    RTree* results = new RTree(&shell);
    results->show(item->details());
    FX::FXTreeItem* errorLine = results->getFirstItem()->getFirst();
    results->setCurrentItem(errorLine);
    results->handle(nullptr, FXSEL(FX::SEL_CLICKED, 0), errorLine);
    EXPECT_EQ(workspace->modelTree()->getCurrentItem(), model->endPlate);

    model->clearErrors();
    EXPECT_EQ(item->name(), "Fehler und Warnungen (0)");
    EXPECT_EQ(item->textColour(), FXRGB(0, 0, 0));
    EXPECT_FALSE(item->isBold());
}

// The error list reads each finding by its row or part; findings that read alike are one line with
// their number, under it the parts they concern where these differ, each line leading to its part.
TEST_F(Variants, ErrorListGroupsAlikeFindings) {
    OSCBJoint::Model* model = addVariant("A");
    BoltRow* row = model->rows[0];
    const std::string rowName = row->name();
    // A finding with a label and a detail is listed by them, "Reihe 1: Randabstand 20 mm", not by
    // title and text; two alike give one line with their number, and 25 mm makes a line of its
    // own.
    model->addError(JointError("Randabstand", "Randabstand zu gering", row, true, "Reihe 1", "Randabstand 20 mm"));
    model->addError(JointError("Randabstand", "Randabstand zu gering", row, true, "Reihe 1", "Randabstand 20 mm"));
    model->addError(JointError("Randabstand", "Randabstand zu gering", row, true, "Reihe 1", "Randabstand 25 mm"));
    // The same title and text on the row and on the end plate form one counted line, with the two
    // parts named one level deeper; the row's name is read rather than written out.
    model->addError("Kopfplatten-T-Stummel", "Keine Schrauben", true, row);
    model->addError("Kopfplatten-T-Stummel", "Keine Schrauben", true, model->endPlate);
    model->addError("Zugaenglichkeit", "Abstand evt. zu gering", false, model->endPlate);
    const Outline shown = model->errorItem->details();
    EXPECT_EQ(lines(shown), (Labels{"Fehler:", "  Reihe 1: Randabstand 20 mm (2-mal)", "  Reihe 1: Randabstand 25 mm",
                                    "  Kopfplatten-T-Stummel: Keine Schrauben (2-mal)", "    " + rowName,
                                    "    Stirnblech", "Warnungen:", "  Zugaenglichkeit: Abstand evt. zu gering"}));
    const std::vector<OutlineLine>& all = shown.lines();
    // A grouped line links to its first part, the row, and each name under it to its own part.
    EXPECT_EQ(all[1].link, row);
    EXPECT_EQ(all[3].link, row);
    EXPECT_EQ(all[4].link, row);
    EXPECT_EQ(all[5].link, model->endPlate);
    EXPECT_EQ(model->errorItem->name(), "Fehler und Warnungen (6)") << "the item still counts every finding";
}

TEST_F(Variants, DetailTreesOfTheJointAndTheVariant) {
    OSCBJoint::Model* model = addVariant("A");
    // The joint shows its transfer parameter beta, the variant its distribution of bolt forces.
    EXPECT_EQ(lines(joint->rootItem->details()), (Labels{"Allgemeines:", "  beta (Uebertragungsparameter): 1.0"}));
    EXPECT_EQ(lines(model->details()), (Labels{"Allgemeines:", "  plastische Verteilung der Schraubenkraefte"}));
    // details() reflects the distribution at the time of the call, with no other step in between.
    model->distribution = BoltForceDistribution::elastic;
    EXPECT_EQ(lines(model->details()), (Labels{"Allgemeines:", "  elastische Verteilung der Schraubenkraefte"}));
}

}  // namespace
