#ifndef NODRIN_TEST_RESULTS_FIXTURE_H
#define NODRIN_TEST_RESULTS_FIXTURE_H

// The shared joint with one variant that is never calculated: the tests set the results they want
// to see directly and read the outlines the tree items build from them.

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
#include "tests/test_joint_fixture.h"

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

class UncalculatedVariant : public JointTest {
protected:
    void SetUp() override {
        JointTest::SetUp();
        makeJoint("IPE300", "HEB300", 10000, 0, 100, 5000, -200, 50);
        makeModel(2, 40, 20, 0, 0.5, 0.7);
        model->beamProof = new GirderProof(beamForces, beam, nullptr, "Traegernachweis");
        std::vector<ProfileHole> holes;
        model->columnProof = new GirderProof(columnForces, column, holes, "Stuetzennachweis", nullptr);
    }

    TwoBoltRow* addTwoBoltRow(double posz, bool bendingmoment) {
        auto* row = new TwoBoltRow(grade109, m20, posz, 6, bendingmoment, 0.2, model);
        model->rows.push_back(row);
        model->insertComponentIntoTree(row);
        return row;
    }

    FourBoltRow* addFourBoltRow(double posz, bool bendingmoment) {
        auto* row = new FourBoltRow(grade109, m20, posz, 6, 12, bendingmoment, 0.2, model);
        model->rows.push_back(row);
        model->insertComponentIntoTree(row);
        return row;
    }

    std::vector<std::string> resultLines() {
        model->result->createTree();
        return shownLines();
    }
};

#endif
