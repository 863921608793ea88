// The moment-rotation diagram without a display: which curves a variant puts into the diagram,
// in which pens, and the diagram of a joint file written as SVG.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/BaseModel.h"
#include "model/Document.h"
#include "model/Joint.h"
#include "model/MPhiCurve.h"
#include "results/Diagram.h"
#include "test_model_fixture.h"

namespace fs = std::filesystem;

namespace {

// The diagram as the variants see it: the box's choice, and the curves they put into it.
class DiagramWatch : public Workspace {
public:
    DiagramWatch() : inner(workspace) { useWorkspace(this); }
    ~DiagramWatch() override { useWorkspace(inner); }
    FX::FXTreeList* modelTree() const override { return inner->modelTree(); }
    void showModel(BaseModel* model) override { inner->showModel(model); }
    void showNoModel() override { inner->showNoModel(); }
    BaseModel* activeModel() const override { return inner->activeModel(); }
    bool showAllModels() const override { return all; }
    void showCurves(const std::vector<BaseModel*>& models) override {
        shown.clear();
        for (const MPhiCurve& c : Diagram::curves(models)) shown.push_back(c.label + " #" + std::to_string(c.number));
        ++refills;
    }

    bool all = true;
    std::vector<std::string> shown;
    int refills = 0;

private:
    Workspace* inner;
};

const char* const firstName = "Stirnblech buendig";
const char* const secondName = "Stirnblech ueberstehend";
const char* const thirdName = "Stirnblech ueberstehend mit Steifen";

class DiagramOfVariants : public ModelTest {};

TEST_F(DiagramOfVariants, AllVariantsInFileOrderOrTheOneShown) {
    DiagramWatch watch;
    Document document;
    ASSERT_TRUE(document.openDoc(example("variants_compared.xml"))) << document.lastError();
    const std::vector<BaseModel*>& models = document.joint()->models;
    ASSERT_EQ(models.size(), 3u);

    // Showing a variant refills the diagram; in "Alle Modelle" with every variant's curve,
    // numbered by their place in the file.
    // After the curves the boundaries of the classification (the beam spans 6 m), dashed, and the
    // design moment of the joint (12000 kNcm), double-dashed.
    const std::string rigid = "starr (Grenze) #19", pinned = "gelenkig (Grenze) #20", msd = "Msd #46";
    const std::vector<std::string> all = {std::string(firstName) + " #0", std::string(secondName) + " #1",
                                          std::string(thirdName) + " #2", rigid, pinned, msd};
    watch.refills = 0;
    models[1]->setScene();
    EXPECT_EQ(watch.refills, 1);
    EXPECT_EQ(watch.shown, all);

    watch.all = false;
    models[1]->setCurves();
    EXPECT_EQ(watch.shown, (std::vector<std::string>{std::string(secondName) + " #1", rigid, pinned, msd}));
    models[2]->setScene();
    EXPECT_EQ(watch.shown, (std::vector<std::string>{std::string(thirdName) + " #2", rigid, pinned, msd}));

    watch.all = true;
    models[2]->setCurves();
    EXPECT_EQ(watch.shown, all);

    // A change of a member or of the forces recalculates every variant; the diagram follows.
    watch.refills = 0;
    document.joint()->reCalc();
    EXPECT_EQ(watch.refills, 1);
    EXPECT_EQ(watch.shown, all);
}

// The diagram of variants_compared.xml as SVG: three lines in black, red and blue, the names in
// the legend, the axes with their titles.
TEST_F(DiagramOfVariants, JointDiagramAsSvg) {
    Document document;
    ASSERT_TRUE(document.openDoc(example("variants_compared.xml"))) << document.lastError();
    const std::string svg = Diagram::jointSvg(*document.joint());

    int lines = 0;
    for (std::size_t at = svg.find("<polyline"); at != std::string::npos; at = svg.find("<polyline", at + 1)) ++lines;
    EXPECT_EQ(lines, 6);  // three variants, two boundaries and the design moment
    for (const char* colour : {"#000000", "#ff0000", "#0000ff"})
        EXPECT_NE(svg.find("\" fill=\"none\" stroke=\"" + std::string(colour)), std::string::npos) << colour;
    for (const char* text : {firstName, secondName, thirdName, "Verdrehung [rad]", "Mjrd [kNcm]"})
        EXPECT_NE(svg.find(">" + std::string(text) + "</text>"), std::string::npos) << text;
}

TEST_F(DiagramOfVariants, WritingTheDiagramOfAJointFile) {
    char pattern[] = "/tmp/nodrin_diagram_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    std::string error;

    const fs::path picture = dir / "diagram.svg";
    ASSERT_TRUE(Diagram::writeJointFile(example("variants_compared.xml"), picture.string(), error)) << error;
    std::ifstream in(picture);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(">" + std::string(thirdName) + "</text>"), std::string::npos);

    // An unreadable joint leaves a picture that is there alone.
    const fs::path kept = dir / "kept.svg";
    std::ofstream(kept) << "before";
    EXPECT_FALSE(Diagram::writeJointFile((dir / "missing.xml").string(), kept.string(), error));
    EXPECT_FALSE(error.empty());
    std::ifstream keptIn(kept);
    std::string keptText;
    std::getline(keptIn, keptText);
    EXPECT_EQ(keptText, "before");

    // A picture in a folder that does not exist is reported, not claimed as written.
    error.clear();
    EXPECT_FALSE(Diagram::writeJointFile(example("variants_compared.xml"), (dir / "no" / "d.svg").string(), error));
    EXPECT_FALSE(error.empty());
    fs::remove_all(dir);
}

}  // namespace
