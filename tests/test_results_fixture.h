#ifndef NODRIN_TEST_RESULTS_FIXTURE_H
#define NODRIN_TEST_RESULTS_FIXTURE_H

// The shared joint with one variant that is never calculated: the tests set the results they want
// to see directly, record the checks from them and read the outlines the tree items build.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "calc/GirderProof.h"
#include "files/Config.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/OSCBJoint.h"
#include "model/Outline.h"
#include "model/Workspace.h"
#include "results/OutlineText.h"
#include "tests/test_joint_fixture.h"

// An outline as the checker prints it, one string per line.
inline std::vector<std::string> printedLines(const Outline& outline) {
    std::vector<std::string> lines;
    std::istringstream text(OutlineText::plain(outline));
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

    // The variant's checks, recorded from the results the test set as the calculation records them.
    std::vector<std::string> resultLines() {
        model->recordChecks();
        return printedLines(model->result->details());
    }

    // What the result tree shows for the item, kept for the questions below.
    void show(const Component& item) {
        model->recordChecks();
        shown = item.details();
    }
    std::vector<std::string> shownLines() const { return printedLines(shown); }
    // The shown line with this text, or none.
    const OutlineLine* shownLine(const std::string& text) const {
        for (const OutlineLine& line : shown.lines())
            if (line.text == text) return &line;
        return nullptr;
    }
    // The texts of the lines directly under the shown line with this text.
    std::vector<std::string> shownChildren(const std::string& text) const {
        std::vector<std::string> children;
        const std::vector<OutlineLine>& lines = shown.lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].text != text) continue;
            for (std::size_t k = i + 1; k < lines.size() && lines[k].depth > lines[i].depth; ++k)
                if (lines[k].depth == lines[i].depth + 1) children.push_back(lines[k].text);
            break;
        }
        return children;
    }

    Outline shown;
};

#endif
