// Joint files through the document: the examples read, written and read again; files refused as
// a whole with their reason; files that hold anything at all; the project data; the results report.

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "files/BaseSteel.h"
#include "files/Bolt.h"
#include "files/BoltSteel.h"
#include "files/BaseSteel.h"
#include "files/Profile.h"
#include "files/XML.h"
#include "files/XMLBlock.h"
#include "model/BackingPlate.h"
#include "model/BoltRow.h"
#include "model/Document.h"
#include "model/EndPlate.h"
#include "model/ErrorItem.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/OSCBJoint.h"
#include "model/ProjectData.h"
#include "model/WebPlate.h"
#include "model/Weld.h"
#include "model/Workspace.h"
#include "results/Report.h"
#include "test_model_fixture.h"
#include "tests/test_golden_files.h"

namespace fs = std::filesystem;

namespace {

// Stands in for the user in front of the workspace: keeps the warnings shown, gives the answer
// to every question and otherwise hands everything to the workspace of the test run.
class Listening : public Workspace {
public:
    explicit Listening(bool answer = false) : answer(answer), inner(workspace) { useWorkspace(this); }
    ~Listening() override { useWorkspace(inner); }
    FX::FXTreeList* modelTree() const override { return inner->modelTree(); }
    void showModel(BaseModel* model) override { inner->showModel(model); }
    void showNoModel() override { inner->showNoModel(); }
    BaseModel* activeModel() const override { return inner->activeModel(); }
    void warning(const std::string& title, const std::string& text) const override {
        warnings.push_back(title + " | " + text);
    }
    bool question(const std::string&, const std::string&) const override {
        ++questions;
        return answer;
    }

    mutable std::vector<std::string> warnings;
    mutable int questions = 0;

private:
    bool answer;
    Workspace* inner;
};

void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Replaces the first occurrence of `from` after the first occurrence of `after`.
std::string replaced(std::string text, const std::string& from, const std::string& to, const std::string& after = "") {
    std::size_t start = after.empty() ? 0 : text.find(after);
    std::size_t at = text.find(from, start == std::string::npos ? 0 : start);
    if (at == std::string::npos) ADD_FAILURE() << "no '" << from << "' in the file";
    else text.replace(at, from.size(), to);
    return text;
}

// Gives the element the first "<from>" after `after` opens (and its end) another name.
std::string renamed(const std::string& text, const std::string& from, const std::string& to,
                    const std::string& after = "") {
    std::size_t start = after.empty() ? 0 : text.find(after);
    std::size_t open = text.find("<" + from + ">", start == std::string::npos ? 0 : start);
    std::size_t close = text.find("</" + from + ">", open);
    if (open == std::string::npos || close == std::string::npos) {
        ADD_FAILURE() << "no element '" << from << "' in the file";
        return text;
    }
    std::string result = text;
    result.replace(close, from.size() + 3, "</" + to + ">");
    result.replace(open, from.size() + 2, "<" + to + ">");
    return result;
}

// "Zeile L, Spalte C: " of the place just after the text's last character.
std::string endOfText(const std::string& text) {
    const std::size_t lines = std::count(text.begin(), text.end(), '\n');
    const std::size_t lastLineStart = text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1;
    return "Zeile " + std::to_string(lines + 1) + ", Spalte " + std::to_string(text.size() - lastLineStart + 1) + ": ";
}

std::string number(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

// Everything of a joint that its file holds, one line per part in the order of the joint.
std::vector<std::string> describe(const Joint* joint) {
    std::vector<std::string> lines;
    auto* j = dynamic_cast<const OSCBJoint*>(joint);
    if (!j) return lines;
    auto member = [&](const char* what, const Girder* g) {
        lines.push_back(std::string(what) + " " + g->profile()->name + " " + g->steel()->name + " " +
                        Girder::typeofProof(g->typeofproof));
    };
    auto forces = [&](const Forces* f) {
        lines.push_back(f->name() + " " + f->elementName + " " + number(f->msd) + " " + number(f->vsd) + " " +
                        number(f->nsd) + " cut " + number(f->msdCut));
    };
    for (const ProjectData::Field& field : ProjectData::fields())
        lines.push_back(std::string("project ") + field.tag + " " + j->project.*field.text);
    member("beam", j->beam);
    member("column", j->column);
    forces(j->beamForces);
    forces(j->columnForces);
    forces(j->columnBottomForces);
    for (const BaseModel* base : j->models) {
        auto* m = static_cast<const OSCBJoint::Model*>(base);
        lines.push_back("model " + m->getName() + " curve " + std::to_string(m->curveNumber));
        const EndPlate* p = m->endPlate;
        lines.push_back("endplate " + p->material->name + " " + number(p->t) + " " + number(p->h) + " " +
                        number(p->b) + " " + number(p->posz) + " " + number(p->webweld->thickness) + " " +
                        number(p->flangeweld->thickness));
        for (const BoltRow* r : m->rows) {
            std::string y = number(r->posY());
            if (auto* four = dynamic_cast<const FourBoltRow*>(r)) y += " " + number(four->posy2);
            lines.push_back("row " + std::to_string(r->numberOfBolts()) + " " + r->material->name + " " +
                            r->bolt->name + " " + number(r->posz) + " " + y + " " + std::to_string(r->bendingmoment) +
                            " " + number(r->holediff));
        }
        for (const HStiffener* s : m->stiffeners)
            lines.push_back("stiffener " + s->material->name + " " + number(s->t) + " " + number(s->b) + " " +
                            number(s->posz) + " " + number(s->weld->thickness));
        if (const WebPlate* w = m->webPlate)
            lines.push_back("webplate " + w->material->name + " " + number(w->t) + " " + number(w->h) + " " +
                            number(w->posz) + " " + WebPlate::positionText(w->position) + std::string(" ") + number(w->weld->thickness));
        if (const BackingPlate* b = m->backingPlate)
            lines.push_back("backingplate " + b->material->name + " " + number(b->t) + " " + number(b->h) + " " +
                            number(b->posz));
        if (const Haunch* h = m->haunch)
            lines.push_back("haunch " + h->material->name + " " + number(h->tf) + " " + number(h->tw) + " " +
                            number(h->w) + " " + number(h->h) + " " + number(h->b));
    }
    return lines;
}

class DocumentFiles : public ModelFilesTest {};

TEST_F(DocumentFiles, EveryExampleReadsWritesAndReadsBackTheSame) {
    const std::vector<std::string> names = Golden::examples();
    ASSERT_GE(names.size(), 4u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Listening user;
        ASSERT_TRUE(doc.openDoc(example(name))) << doc.lastError();
        EXPECT_TRUE(user.warnings.empty());
        const std::vector<std::string> first = describe(doc.joint());
        auto* joint = static_cast<OSCBJoint*>(doc.joint());
        ASSERT_FALSE(joint->models.empty());
        EXPECT_EQ(workspace->activeModel(), joint->models.front());
        for (std::size_t i = 0; i < joint->models.size(); ++i) EXPECT_EQ(joint->models[i]->curveNumber, int(i));

        doc.saveDoc(file(name), false);
        EXPECT_EQ(doc.fileName(), file(name));
        ASSERT_TRUE(doc.openDoc(file(name))) << doc.lastError();
        EXPECT_EQ(describe(doc.joint()), first);
        // Only the joint read last is in the tree.
        EXPECT_EQ(topLabels().size(), 1 + static_cast<OSCBJoint*>(doc.joint())->models.size());
    }
}

// The names of the elements and tags in the order a file holds them.
std::vector<std::string> openingNames(const std::string& text) {
    std::vector<std::string> names;
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        std::size_t end = text.find('>', at);
        if (end == std::string::npos) break;
        if (text[at + 1] != '/') names.push_back(text.substr(at + 1, end - at - 1));
    }
    return names;
}

TEST_F(DocumentFiles, WritingKeepsTheOrderOfTheExamples) {
    for (const std::string& name : Golden::examples()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(doc.openDoc(example(name))) << doc.lastError();
        doc.saveDoc(file(name), false);
        EXPECT_EQ(openingNames(Golden::readFile(file(name))), openingNames(Golden::readFile(example(name))));
    }
}

// No example holds every part; a variant that has them all, given in another order, is written in
// the order of the file format and laid out in the model tree in the order of a variant's items.
TEST_F(DocumentFiles, EveryPartOfAVariantHasItsPlace) {
    std::string text = Golden::readFile(example("haunched_webplate.xml"));
    text = replaced(text, "<boltrow>",
                    "<backingplate>\n<material>S235</material>\n<t>1.5</t>\n<h>20.0</h>\n<posz>8.0</posz>\n"
                    "</backingplate>\n<boltrow>");
    text = replaced(text, "</webplate>",
                    "</webplate>\n<stiffener>\n<material>S235</material>\n<t>1.5</t>\n<b>14.0</b>\n"
                    "<posz>-18.5</posz>\n<weld>0.5</weld>\n</stiffener>");
    const std::string path = file("all_parts.xml");
    writeText(path, text);
    ASSERT_TRUE(doc.openDoc(path)) << doc.lastError();
    auto* model = static_cast<OSCBJoint::Model*>(static_cast<OSCBJoint*>(doc.joint())->models.front());
    std::vector<std::string> items = childLabels(model);
    ASSERT_EQ(items.size(), 7u);
    items.resize(5);
    // The stiffener at -18.5 cm sits at neither of the IPE's flanges: it is named by its height.
    EXPECT_EQ(items, (std::vector<std::string>{"Stirnblech", "Horizontalsteife (z = -185 mm)", "zusaetzliches Stegblech",
                                               "Unterlagsblech", "Voute"}));
    EXPECT_EQ(model->getLast()->getPrev(), model->errorItem);

    doc.saveDoc(path, false);
    std::vector<std::string> elements;
    for (const std::string& name : openingNames(Golden::readFile(path)))
        if (name == "endplate1" || name == "boltrow" || name == "haunch" || name == "backingplate" ||
            name == "stiffener" || name == "webplate")
            elements.push_back(name);
    EXPECT_EQ(elements, (std::vector<std::string>{"endplate1", "boltrow", "boltrow", "boltrow", "boltrow", "haunch",
                                                  "backingplate", "stiffener", "webplate"}));
}

// A declined overwrite or a failed write keeps the old name: a later plain save, which does not ask,
// must not replace the file the user refused to replace. Only a written file counts as saved.
TEST_F(DocumentFiles, OnlyAWrittenFileBecomesTheDocumentsName) {
    const std::string opened = example("flush_endplate.xml");
    ASSERT_TRUE(doc.openDoc(opened));
    doc.setModified(true);
    const std::string kept = file("kept.xml");
    writeText(kept, "keep");
    {
        Listening user(false);
        EXPECT_FALSE(doc.saveDoc(kept, true));
        EXPECT_EQ(user.questions, 1);
    }
    EXPECT_EQ(Golden::readFile(kept), "keep");
    EXPECT_EQ(doc.fileName(), opened);
    EXPECT_TRUE(doc.isModified());

    const std::string nowhere = file("no/such/dir/joint.xml");
    std::ostringstream console;
    std::streambuf* previous = std::cout.rdbuf(console.rdbuf());
    EXPECT_FALSE(doc.saveDoc(nowhere, false));
    std::cout.rdbuf(previous);
    EXPECT_FALSE(console.str().empty());
    EXPECT_FALSE(fs::exists(nowhere));
    EXPECT_EQ(doc.fileName(), opened);
    EXPECT_TRUE(doc.isModified());

    const std::string written = file("written.xml");
    EXPECT_TRUE(doc.saveDoc(written, false));
    EXPECT_EQ(doc.fileName(), written);
    EXPECT_FALSE(doc.isModified());
}

TEST_F(DocumentFiles, RefusedFilesLeaveNothingBehind) {
    const std::string base = Golden::readFile(example("variants_compared.xml"));
    const std::string haunched = Golden::readFile(example("haunched_webplate.xml"));
    const std::string stiffened = Golden::readFile(example("extended_endplate_stiffened.xml"));
    const std::string flush = Golden::readFile(example("flush_endplate.xml"));
    const std::string fourBolt = Golden::readFile(example("fourbolt_backingplate.xml"));
    const std::string row = flush.substr(flush.find("<boltrow>"), flush.find("</boltrow>") + 10 - flush.find("<boltrow>"));
    std::string crowded = flush;  // three rows and eighteen more
    for (int i = 0; i < 18; ++i) crowded = replaced(crowded, "</endplate1>", row + "</endplate1>");
    struct Case {
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {renamed(base, "beam1", "beam2"), "Element 'beam1' fehlt (joint/beam1)"},
        {renamed(base, "column", "pillar"), "Element 'column' fehlt (joint/column)"},
        {renamed(base, "forces", "force"), "Element 'forces' fehlt (joint/forces)"},
        {renamed(base, "beam1", "beam", "<forces>"), "Element 'beam1' fehlt (joint/forces/beam1)"},
        {renamed(base, "column", "col", "<forces>"), "Element 'column' fehlt (joint/forces/column)"},
        {replaced(base, "IPE300", "IPE999"), "Profil 'IPE999' ist nicht im Katalog (joint/beam1/profile)"},
        {replaced(base, "<material>S235</material>", "", "<column>"), "Element 'material' fehlt (joint/column/material)"},
        {replaced(base, "<material>S235</material>", "<material>S999</material>", "<column>"),
         "Stahl 'S999' ist nicht im Katalog (joint/column/material)"},
        {replaced(base, "<name>Stirnblech ueberstehend</name>", ""), "Element 'name' fehlt (joint/model[2]/name)"},
        {renamed(base, "endplate1", "endplate2", "Stirnblech ueberstehend mit"),
         "Element 'endplate1' fehlt (joint/model[3]/endplate1)"},
        {replaced(base, "<material>S235</material>", "<material></material>", "<endplate1>"),
         "Element 'material' ist leer (joint/model[1]/endplate1/material)"},
        {replaced(base, "<bolt>M20</bolt>", "", "Stirnblech ueberstehend mit"),
         "Element 'bolt' fehlt (joint/model[3]/endplate1/boltrow[1]/bolt)"},
        {replaced(base, "(10.9)", "(9.9)", "Stirnblech ueberstehend mit"),
         "Schraubenguete '(9.9)' ist nicht im Katalog (joint/model[3]/endplate1/boltrow[1]/material)"},
        {replaced(base, "M20", "M99", "<name>Stirnblech ueberstehend</name>"),
         "Schraube 'M99' ist nicht im Katalog (joint/model[2]/endplate1/boltrow[1]/bolt)"},
        {replaced(stiffened, "<material>S235</material>", "<material>235</material>", "</stiffener>"),
         "Element 'material' enthaelt keinen Text (joint/model/stiffener[2]/material)"},
        {replaced(haunched, "<w>45.0</w>", "<w>weit</w>"),
         "Wert 'weit' ist keine Zahl (joint/model/endplate1/haunch/w)"},
        {replaced(haunched, "<t>1.2</t>", "<t>1.0e999</t>", "<webplate>"),
         "Wert '1.0e999' ist keine Zahl (joint/model/webplate/t)"},
        {replaced(haunched, "<material>S235</material>", "<material>S275x</material>", "<webplate>"),
         "Stahl 'S275x' ist nicht im Katalog (joint/model/webplate/material)"},
        // numbers are numbers as a whole and lie in their range
        {replaced(flush, "<t>1.5</t>", "<t>1,5</t>"), "Wert '1,5' ist keine Zahl (joint/model/endplate1/t)"},
        {replaced(flush, "<t>1.5</t>", "<t>1.5mm</t>"), "Wert '1.5mm' ist keine Zahl (joint/model/endplate1/t)"},
        {replaced(flush, "<t>1.5</t>", "<t>12e3</t>"),
         "Wert '12000' liegt nicht im Bereich 0 bis 20 (joint/model/endplate1/t)"},
        {replaced(flush, "<t>1.5</t>", "<t>-1.0</t>"), "Wert '-1' liegt nicht im Bereich 0 bis 20 (joint/model/endplate1/t)"},
        {replaced(flush, "<h>38.0</h>", "<h>-38.0</h>"),
         "Wert '-38' liegt nicht im Bereich 0 bis 1000 (joint/model/endplate1/h)"},
        {replaced(flush, "<webweld>0.4</webweld>", "<webweld>-0.4</webweld>"),
         "Wert '-0.4' liegt nicht im Bereich 0 bis 1000 (joint/model/endplate1/webweld)"},
        {replaced(flush, "<posz>0.0</posz>", "<posz>1.0e6</posz>"),
         "Wert '1000000' liegt nicht im Bereich -1000 bis 1000 (joint/model/endplate1/posz)"},
        {replaced(flush, "<holediff>0.2</holediff>", "<holediff>-0.1</holediff>"),
         "Wert '-0.1' liegt nicht im Bereich 0 bis 1000 (joint/model/endplate1/boltrow[1]/holediff)"},
        {replaced(flush, "<msd>9000.0</msd>", "<msd>2e8</msd>"),
         "Wert '200000000' liegt nicht im Bereich -100000000 bis 100000000 (joint/forces/beam1/msd)"},
        {replaced(flush, "<nsd>-300.0</nsd>", "<nsd>-3e6</nsd>"),
         "Wert '-3000000' liegt nicht im Bereich -1000000 bis 1000000 (joint/forces/column/nsd)"},
        {replaced(fourBolt, "<posy2>11.0</posy2>", "<posy2>5.0</posy2>"),
         "Wert '5' muss mindestens posy1 (5.5) sein (joint/model[1]/endplate1/boltrow[1]/posy2)"},
        // a row of another number of bolts is not left out silently
        {replaced(flush, "<numbers>2</numbers>", "<numbers>3</numbers>", "<posz>10.5</posz>"),
         "Schraubenanzahl '3' ist nicht moeglich, nur 2 oder 4 (joint/model/endplate1/boltrow[2]/numbers)"},
        {replaced(flush, "<numbers>2</numbers>", "<numbers>2.5</numbers>"),
         "Wert '2.5' ist keine ganze Zahl (joint/model/endplate1/boltrow[1]/numbers)"},
        {replaced(flush, "<numbers>2</numbers>", ""),
         "Schraubenanzahl '0' ist nicht moeglich, nur 2 oder 4 (joint/model/endplate1/boltrow[1]/numbers)"},
        {crowded, "Mehr als 20 Schraubenreihen in einer Variante sind nicht moeglich (joint/model/endplate1/boltrow[21])"},
        {replaced(base, "onesidecolumnbeamjoint", "spliceplate"),
         "Verbindungsart 'spliceplate' ist unbekannt (joint/configuration)"},
        {replaced(base, "<configuration>onesidecolumnbeamjoint</configuration>", ""),
         "Element 'configuration' fehlt (joint/configuration)"},
        // the file ends in the middle, between two elements: the parser stops at the last character there is
        {base.substr(0, base.find("\t<model>")), endOfText(base.substr(0, base.find("\t<model>"))) + "no element found"},
        {replaced(flush, "<b>18.0</b>", "<b>18.0</h>"),
         "Zeile 32, Spalte 13: mismatched tag"},  // "\t\t\t<b>18.0</h>": the end tag's name is the 13th character
        // numbers in messages never take hundreds of digits
        {replaced(flush, "<t>1.5</t>", "<t>1e300</t>"),
         "Wert '1e+300' liegt nicht im Bereich 0 bis 20 (joint/model/endplate1/t)"},
        {replaced(flush, "<msd>9000.0</msd>", "<msd>-1.5e300</msd>"),
         "Wert '-1.5e+300' liegt nicht im Bereich -100000000 bis 100000000 (joint/forces/beam1/msd)"},
        // no text longer than a window can draw, wherever it stands
        {replaced(flush, "Stirnblech buendig", std::string(201, 'n')),
         "Text mit 201 Zeichen ist laenger als 200 Zeichen (joint/model/name)"},
        {replaced(base, "IPE300", std::string(260000, 'I')),
         "Text mit 260000 Zeichen ist laenger als 200 Zeichen (joint/beam1/profile)"},
        {replaced(flush, "</joint>", "<note><text>" + std::string(300, 'x') + "</text></note></joint>"),
         "Text mit 300 Zeichen ist laenger als 200 Zeichen (joint/note/text)"},
        // two variants of one name could not be told apart in any output
        {replaced(base, "<name>Stirnblech ueberstehend</name>", "<name>Stirnblech buendig</name>"),
         "Ein Modell mit diesem Namen gibt es schon: 'Stirnblech buendig' (joint/model[2]/name)"},
        // also where the names are numbers (as written: "2" and "2.0" are two names)
        {replaced(replaced(base, "<name>Stirnblech buendig</name>", "<name>2.5</name>"),
                  "<name>Stirnblech ueberstehend mit Steifen</name>", "<name>2.5</name>"),
         "Ein Modell mit diesem Namen gibt es schon: '2.5' (joint/model[3]/name)"},
    };
    const std::string path = file("refused.xml");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A document that holds a joint loses it to the refused file.
        ASSERT_TRUE(doc.openDoc(example("flush_endplate.xml")));
        writeText(path, c.text);
        Listening user;
        EXPECT_FALSE(doc.openDoc(path));
        EXPECT_EQ(doc.lastError(), c.message);
        EXPECT_EQ(user.warnings, std::vector<std::string>{"Datei nicht geoeffnet | Datei '" + path + "': " + c.message});
        EXPECT_EQ(doc.joint(), nullptr);
        EXPECT_TRUE(doc.fileName().empty());
        EXPECT_EQ(workspace->modelTree()->getNumItems(), 0);
        EXPECT_EQ(workspace->activeModel(), nullptr);
    }
    Listening user;
    EXPECT_FALSE(doc.openDoc(file("missing.xml")));
    EXPECT_EQ(doc.lastError(), "Datei nicht gefunden");
    EXPECT_FALSE(doc.openDoc(dir.string()));
    EXPECT_EQ(doc.lastError(), "ist ein Ordner");
}

// The part dialogs start their spinners at 0, and such parts are calculated and reported: a joint
// saved with one opens again and saves the same, so no edit is lost to a refusal at opening.
TEST_F(DocumentFiles, PartsAtTheDialogsLeastValuesOpenAgain) {
    const std::string flush = Golden::readFile(example("flush_endplate.xml"));
    const std::string fourBolt = Golden::readFile(example("fourbolt_backingplate.xml"));
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"end plate 0 mm thick and high", replaced(replaced(flush, "<t>1.5</t>", "<t>0.0</t>"), "<h>38.0</h>", "<h>0.0</h>")},
        {"row at y1 0", replaced(flush, "<posy1>5.5</posy1>", "<posy1>0.0</posy1>")},
        {"four-bolt row with y2 = y1", replaced(fourBolt, "<posy2>11.0</posy2>", "<posy2>5.5</posy2>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = file("least.xml");
        const std::string first = file("least-saved.xml");
        const std::string second = file("least-saved-again.xml");
        writeText(path, c.text);
        ASSERT_TRUE(doc.openDoc(path)) << doc.lastError();
        ASSERT_TRUE(doc.saveDoc(first, false));
        ASSERT_TRUE(doc.openDoc(first)) << doc.lastError();
        ASSERT_TRUE(doc.saveDoc(second, false));
        EXPECT_EQ(Golden::readFile(second), Golden::readFile(first));
    }
}

// Numbers written otherwise than the program writes them, but whole numbers all the same.
TEST_F(DocumentFiles, NumbersInAnyStrictDecimalForm) {
    std::string text = Golden::readFile(example("flush_endplate.xml"));
    text = replaced(text, "<numbers>2</numbers>", "<numbers>2.0</numbers>");
    text = replaced(text, "<t>1.5</t>", "<t>15e-1</t>");
    text = replaced(text, "<posz>1.5</posz>", "<posz>+1.5</posz>");
    text = replaced(text, "<msd>9000.0</msd>", "<msd>9000</msd>");
    const std::string path = file("numbers.xml");
    writeText(path, text);
    ASSERT_TRUE(doc.openDoc(path)) << doc.lastError();
    auto* joint = static_cast<OSCBJoint*>(doc.joint());
    auto* model = static_cast<OSCBJoint::Model*>(joint->models.front());
    ASSERT_EQ(model->rows.size(), 3u);
    EXPECT_EQ(model->rows[0]->numberOfBolts(), 2);
    EXPECT_DOUBLE_EQ(model->rows[1]->posz, 1.5);
    EXPECT_DOUBLE_EQ(model->endPlate->t, 1.5);
    EXPECT_DOUBLE_EQ(joint->beamForces->msd, 9000.0);
}

TEST_F(DocumentFiles, BeamSpliceOpensEmptyAndIsNotWritten) {
    const std::string path = file("splice.xml");
    writeText(path, "<joint>\n\t<configuration>beambeamjoint</configuration>\n</joint>\n");
    Listening user;
    ASSERT_TRUE(doc.openDoc(path));
    EXPECT_EQ(user.warnings, std::vector<std::string>{"Verbindung nicht berechnet | Datei '" + path +
                                                      "': Verbindungsart 'Traegerstoss' wird nicht berechnet"});
    ASSERT_NE(doc.joint(), nullptr);
    EXPECT_EQ(doc.joint()->configuration(), "Traegerstoss");
    EXPECT_EQ(workspace->modelTree()->getNumItems(), 0);
    EXPECT_FALSE(doc.saveDoc(file("saved.xml"), false));
    EXPECT_FALSE(fs::exists(file("saved.xml")));
    EXPECT_EQ(doc.fileName(), path);
}

TEST_F(DocumentFiles, VariantNamesThatTheFileCannotHoldAsText) {
    std::string text = Golden::readFile(example("flush_endplate.xml"));
    const std::string path = file("names.xml");
    struct Case {
        const char* written;
        const char* read;
    };
    // A name starting with a digit comes back as a number, an empty one as an empty element.
    // Either keeps its text as the file wrote it.
    const std::string longest(200, 'n');  // the longest text a joint file may hold
    const std::string longestElement = "<name>" + longest + "</name>";
    const Case cases[] = {{"<name>2</name>", "2"},
                          {"<name>2.5</name>", "2.5"},
                          {"<name></name>", ""},
                          {"<name>1.0</name>", "1.0"},
                          {"<name>007</name>", "007"},
                          {"<name>+3</name>", "+3"},
                          {longestElement.c_str(), longest.c_str()}};
    for (const Case& c : cases) {
        writeText(path, replaced(text, "<name>Stirnblech buendig</name>", c.written));
        ASSERT_TRUE(doc.openDoc(path)) << doc.lastError();
        EXPECT_EQ(static_cast<OSCBJoint*>(doc.joint())->models.front()->getName(), c.read);
    }
}

TEST_F(DocumentFiles, WhateverAFileHoldsNothingCrashes) {
    const std::string base = Golden::readFile(example("fourbolt_backingplate.xml"));
    std::string deep = "<joint><configuration>onesidecolumnbeamjoint</configuration>";
    for (int i = 0; i < 5000; ++i) deep += "<model>";
    std::string junk;
    for (int i = 0; i < 70000; ++i) junk += static_cast<char>((i * 7919) % 256);
    const std::string huge(3 << 20, 'x');
    std::string zeros = base;
    for (const char* tag : {"t", "h", "b", "posz", "posy1", "posy2", "webweld", "flangeweld", "holediff", "msd",
                            "vsd", "nsd"}) {
        std::string open = std::string("<") + tag + ">";
        for (std::size_t at = zeros.find(open); at != std::string::npos; at = zeros.find(open, at + 1)) {
            std::size_t end = zeros.find('<', at + open.size());
            zeros.replace(at + open.size(), end - at - open.size(), "0.0");
        }
    }
    const std::vector<std::string> files = {
        deep,
        junk,
        "<joint>" + huge + "</joint>",
        replaced(base, "Vierschraubenreihe mit Unterlagsblech", huge),
        replaced(base, "<posz>28.5</posz>", "<posz>1.0e300</posz>"),
        replaced(replaced(base, "<t>2.5</t>", "<t>-2.5</t>"), "<h>58.5</h>", "<h>-1.0e-300</h>"),
        zeros,
        "<joint><configuration>onesidecolumnbeamjoint</configuration><beam1>text<profile>IPE300</profile></beam1>"
        "</joint>",
    };
    const std::string path = file("odd.xml");
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        writeText(path, files[i]);
        Listening user;
        if (doc.openDoc(path)) {
            EXPECT_TRUE(user.warnings.empty());
            doc.saveDoc(file("again.xml"), false);
        } else {
            EXPECT_FALSE(doc.lastError().empty());
            EXPECT_EQ(user.warnings.size(), 1u);
            EXPECT_EQ(workspace->modelTree()->getNumItems(), 0);
        }
    }
}

// The project data is an element of its own that a file needs only when a field is given: a joint
// without it is written exactly as before it existed; every field comes back as it was typed, also
// one that looks like a number, with markup characters or over several lines.
TEST_F(DocumentFiles, ProjectDataIsOptionalAndComesBackAsTyped) {
    for (const std::string& name : Golden::examples()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(doc.openDoc(example(name))) << doc.lastError();
        const bool given = !doc.joint()->project.empty();
        ASSERT_TRUE(doc.saveDoc(file(name), false));
        EXPECT_EQ(Golden::readFile(file(name)), Golden::readFile(example(name))) << "written byte for byte as it was read";
        EXPECT_EQ(Golden::readFile(file(name)).find("<project>") != std::string::npos, given);
    }

    ASSERT_TRUE(doc.openDoc(example("flush_endplate.xml")));
    const std::string original = Golden::readFile(example("flush_endplate.xml"));
    ProjectData typed;
    typed.project = "Halle 4 <Neubau> & Buero";
    typed.position = "3.10";
    typed.client = "M\xc3\xbcller GmbH";  // UTF-8 from the dialog
    typed.author = "007";
    typed.checker = "Pr\xfc" "fer";      // a Latin-1 byte as older files hold them
    typed.revision = "1.0";
    typed.remark = "erste Zeile\nzweite Zeile";
    doc.joint()->project = typed;
    const std::vector<std::string> before = describe(doc.joint());
    ASSERT_TRUE(doc.saveDoc(file("project.xml"), false));
    const std::string written = Golden::readFile(file("project.xml"));
    EXPECT_EQ(written.find("<joint>\n\t<configuration>onesidecolumnbeamjoint</configuration>\n\t<project>\n"), 0u)
        << "the title block's data opens the joint";
    EXPECT_NE(written.find("<name>Halle 4 &lt;Neubau&gt; &amp; Buero</name>"), std::string::npos);
    ASSERT_TRUE(doc.openDoc(file("project.xml"))) << doc.lastError();
    EXPECT_TRUE(doc.joint()->project == typed);
    EXPECT_EQ(describe(doc.joint()), before);

    // Only the fields given are written; none given, no element.
    doc.joint()->project = ProjectData();
    doc.joint()->project.position = "12";
    ASSERT_TRUE(doc.saveDoc(file("position.xml"), false));
    EXPECT_NE(Golden::readFile(file("position.xml")).find("\t<project>\n\t\t<position>12</position>\n\t</project>\n"),
              std::string::npos);
    doc.joint()->project = ProjectData();
    ASSERT_TRUE(doc.saveDoc(file("none.xml"), false));
    EXPECT_EQ(Golden::readFile(file("none.xml")), original);

    // A text longer than a joint file may hold would refuse the whole file: the data tells so first.
    ProjectData longRemark;
    longRemark.remark = std::string(200, 'r');
    EXPECT_EQ(longRemark.refusal(), "");
    longRemark.remark += "r";
    EXPECT_EQ(longRemark.refusal(), "Bemerkung: Text mit 201 Zeichen ist laenger als 200 Zeichen");
    doc.joint()->project = longRemark;
    ASSERT_TRUE(doc.saveDoc(file("long.xml"), false));
    Listening user;
    EXPECT_FALSE(doc.openDoc(file("long.xml")));
}

// A reader passes by the elements it does not know, as readers before the project data pass by it:
// a joint file of a later version with more than ours opens with everything ours knows.
TEST_F(DocumentFiles, ElementsAReaderDoesNotKnowArePassedBy) {
    const std::string text = Golden::readFile(example("flush_endplate.xml"));
    writeText(file("later.xml"),
              replaced(text, "<beam1>", "<drawing>\n<scale>20</scale>\n</drawing>\n<project>\n<name>P</name>\n"
                                        "<sheet>4</sheet>\n</project>\n<beam1>"));
    ASSERT_TRUE(doc.openDoc(file("later.xml"))) << doc.lastError();
    EXPECT_EQ(doc.joint()->project.project, "P");
    ASSERT_TRUE(doc.openDoc(example("flush_endplate.xml")));
    const std::vector<std::string> plain = describe(doc.joint());
    ASSERT_TRUE(doc.openDoc(file("later.xml")));
    std::vector<std::string> later = describe(doc.joint());
    later[0] = plain[0];  // the project's name
    EXPECT_EQ(later, plain);
}

TEST_F(DocumentFiles, CurveNumbersFollowTheFileAndThenTheCount) {
    ASSERT_TRUE(doc.openDoc(example("variants_compared.xml")));
    auto* joint = static_cast<OSCBJoint*>(doc.joint());
    ASSERT_EQ(joint->models.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(joint->models[i]->curveNumber, i);
    joint->newModel(joint->models[1]->copy());
    EXPECT_EQ(joint->models.back()->curveNumber, 3);
    EXPECT_EQ(topLabels().back(), "Modell: Stirnblech ueberstehend");
}

// The report replaces an existing file only when the user agrees, and then as a whole.
TEST_F(DocumentFiles, ResultsReportAsksBeforeItReplacesAFile) {
    ASSERT_TRUE(doc.openDoc(example("flush_endplate.xml")));
    const std::string report = file("report.txt");
    {
        Listening user(false);
        EXPECT_TRUE(Report::save(doc, report));
        EXPECT_EQ(user.questions, 0);
        EXPECT_NE(Golden::readFile(report).find("Modell 1: "), std::string::npos);
    }
    writeText(report, "keep");
    {
        Listening user(false);
        EXPECT_FALSE(Report::save(doc, report));
        EXPECT_EQ(user.questions, 1);
        EXPECT_EQ(Golden::readFile(report), "keep");
    }
    {
        Listening user(true);
        EXPECT_TRUE(Report::save(doc, report));
        EXPECT_EQ(user.questions, 1);
        EXPECT_NE(Golden::readFile(report).find("Modell 1: "), std::string::npos);
    }
    {
        writeText(report, "keep");
        Listening user(false);
        EXPECT_TRUE(Report::save(doc, report, false)) << "told not to ask, as the checker is";
        EXPECT_EQ(user.questions, 0);
        EXPECT_NE(Golden::readFile(report), "keep");
    }
}

// A report that cannot be written warns with the file and the reason, on the console as before
// and in a box, and leaves the file that was there as it was.
TEST_F(DocumentFiles, ResultsReportThatCannotBeWrittenWarnsAndKeepsTheOldFile) {
    ASSERT_TRUE(doc.openDoc(example("flush_endplate.xml")));
    const std::string nowhere = file("no/such/dir/report.txt");
    {
        Listening user(true);
        std::ostringstream console;
        std::streambuf* previous = std::cout.rdbuf(console.rdbuf());
        EXPECT_FALSE(Report::save(doc, nowhere));
        std::cout.rdbuf(previous);
        EXPECT_EQ(console.str(), "Konnte Datei '" + nowhere + "' nicht speichern: " + std::strerror(ENOENT) + "\n");
        ASSERT_EQ(user.warnings.size(), 1u);
        EXPECT_EQ(user.warnings[0], "Datei nicht gespeichert | Datei '" + nowhere + "': " + std::strerror(ENOENT));
    }

    // A disk that fills up while the report is written: the process may write no more than a
    // few bytes into any file.
    const std::string report = file("report.html");
    writeText(report, "the report of yesterday");
    struct rlimit previousLimit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
    void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previousLimit;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool written;
    std::vector<std::string> warnings;
    {
        Listening user(true);
        std::ostringstream console;
        std::streambuf* previous = std::cout.rdbuf(console.rdbuf());
        written = Report::save(doc, report);
        std::cout.rdbuf(previous);
        warnings = user.warnings;
    }
    setrlimit(RLIMIT_FSIZE, &previousLimit);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Datei nicht gespeichert | Datei '" + report + "': " + std::strerror(EFBIG));
    EXPECT_EQ(Golden::readFile(report), "the report of yesterday");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"report.html"}) << "no half-written file stays behind";
}

}  // namespace

namespace {

std::string stateOf(const Document& doc) {
    std::unique_ptr<XMLBlock> root(doc.joint()->getXMLBlock());
    return XML::text(root.get());
}

}  // namespace

// Undo reads the state before a command back as a file is opened; the saved state is known by its
// text, so undo back to it is unmodified; a command after undoing drops what was undone.
TEST_F(DocumentFiles, UndoAndRedoWalkTheStatesAndKnowTheSavedOne) {
    ASSERT_TRUE(doc.openDoc((fs::path(NODRIN_SOURCE_DIR) / "examples" / "flush_endplate.xml").string()));
    const std::string opened = stateOf(doc);
    const std::vector<std::string> openedParts = describe(doc.joint());
    const double mjRd = static_cast<OSCBJoint::Model*>(doc.joint()->models[0])->mjRd;
    EXPECT_FALSE(doc.canUndo());

    // An edit that changes nothing is no step.
    doc.changed();
    EXPECT_FALSE(doc.canUndo());
    EXPECT_FALSE(doc.isModified());

    auto thicken = [&](double t) {
        auto* m = static_cast<OSCBJoint::Model*>(doc.joint()->models[0]);
        m->endPlate->t = t;
        m->reCalc();
        doc.changed();
    };
    thicken(2.5);
    const std::string thicker = stateOf(doc);
    thicken(3.0);
    EXPECT_TRUE(doc.isModified());

    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(stateOf(doc), thicker);
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(stateOf(doc), opened);
    EXPECT_EQ(describe(doc.joint()), openedParts);
    // The joint read back is calculated as an opened one.
    EXPECT_EQ(static_cast<OSCBJoint::Model*>(doc.joint()->models[0])->mjRd, mjRd);
    EXPECT_FALSE(doc.isModified());
    EXPECT_FALSE(doc.undo());
    EXPECT_EQ(doc.fileName(), (fs::path(NODRIN_SOURCE_DIR) / "examples" / "flush_endplate.xml").string());

    ASSERT_TRUE(doc.redo());
    EXPECT_EQ(stateOf(doc), thicker);
    EXPECT_TRUE(doc.isModified());
    // Saved here: this is now the unmodified state, the opened one is not.
    ASSERT_TRUE(doc.saveDoc(file("saved.xml"), false));
    EXPECT_FALSE(doc.isModified());
    ASSERT_TRUE(doc.undo());
    EXPECT_TRUE(doc.isModified());
    ASSERT_TRUE(doc.redo());
    EXPECT_FALSE(doc.isModified());

    // A new command drops the step that was undone.
    EXPECT_TRUE(doc.canRedo());
    thicken(1.5);
    EXPECT_FALSE(doc.canRedo());
    EXPECT_FALSE(doc.redo());

    // Clearing the document forgets the history.
    doc.clearDoc();
    EXPECT_FALSE(doc.canUndo());
}
