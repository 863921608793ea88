#ifndef NODRIN_TEST_RESULTS_FIXTURE_H
#define NODRIN_TEST_RESULTS_FIXTURE_H

// A joint with one variant that is never calculated: the tests set the results they want to see
// directly and read the outlines the tree items build from them.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/LTree.h"
#include "app/RTree.h"
#include "calc/GirderProof.h"
#include "files/Config.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/OSCBJoint.h"
#include "model/Workspace.h"
#include "results/Checker.h"

inline void loadShippedCatalogue() {
    Config::clear();
    ASSERT_TRUE(Config::loadFile(NODRIN_SOURCE_DIR "/data/nodrin.cfg")) << Config::lastError();
}

// The result tree as the checker prints it, one string per line.
inline std::vector<std::string> shownLines() {
    std::vector<std::string> lines;
    std::istringstream text(Checker::outlineText(workspace->resultTree()));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

inline int countLine(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

inline bool hasLineContaining(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

class UncalculatedVariant : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loadShippedCatalogue(); }

    void SetUp() override {
        steel = Config::getBaseSteel("S235");
        beam = new Beam(Config::getProfile("IPE300"), steel, 1, "beam1");
        column = new Column(Config::getProfile("HEB300"), steel, 1);
        beamForces = new Forces(10000, 0, 100, 30, "Traeger", "beam1");
        columnForces = new Forces(5000, -200, 50, 30, "Stuetze", "column");
        joint = new OSCBJoint(beam, column, beamForces, columnForces);
        plate = new EndPlate(2, 40, 20, 0, 0.5, 0.7, steel, "endplate1");
        model = new OSCBJoint::Model("A", plate, beam, column, joint);
        joint->models.push_back(model);
        model->buildTree(nullptr);
        model->beamProof = new GirderProof(beamForces, beam, nullptr, "Traegernachweis");
        std::vector<ProfileHole> holes;
        model->columnProof = new GirderProof(columnForces, column, holes, "Stuetzennachweis", nullptr);
    }

    void TearDown() override {
        workspace->resultTree()->clearItems();
        workspace->modelTree()->clearItems();
        delete joint;
    }

    TwoBoltRow* addTwoBoltRow(double posz, bool bendingmoment) {
        auto* row = new TwoBoltRow(Config::getBoltSteel("(10.9)"), Config::getBold("M20"), posz, 6, bendingmoment,
                                   0.2, model);
        model->rows.push_back(row);
        model->insertComponentIntoTree(row);
        return row;
    }

    FourBoltRow* addFourBoltRow(double posz, bool bendingmoment) {
        auto* row = new FourBoltRow(Config::getBoltSteel("(10.9)"), Config::getBold("M20"), posz, 6, 12,
                                    bendingmoment, 0.2, model);
        model->rows.push_back(row);
        model->insertComponentIntoTree(row);
        return row;
    }

    std::vector<std::string> resultLines() {
        model->result->createTree();
        return shownLines();
    }

    BaseSteel const* steel = nullptr;
    Beam* beam = nullptr;
    Column* column = nullptr;
    Forces* beamForces = nullptr;
    Forces* columnForces = nullptr;
    OSCBJoint* joint = nullptr;
    EndPlate* plate = nullptr;
    OSCBJoint::Model* model = nullptr;
};

#endif
