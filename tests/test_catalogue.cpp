// The catalogue file: the shipped catalogue, the reading rules, failures, and the resistance
// formulas of its records.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "files/BaseSteel.h"
#include "files/Bolt.h"
#include "files/BoltSteel.h"
#include "files/Config.h"
#include "files/Profile.h"

namespace {

const std::string shippedCatalogue = std::string(NODRIN_SOURCE_DIR) + "/data/nodrin.cfg";
const std::string loadFailed = "Konnte cfg nicht laden!";

// The catalogue is process-wide; every test leaves it as it found it (the shipped one if any was
// loaded, otherwise empty), so tests of other parts that rely on it are not disturbed.
class CatalogueTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (!file.empty()) std::filesystem::remove(file);
        if (wasBuilt)
            Config::loadFile(shippedCatalogue);
        else
            Config::clear();
    }

    // Writes the text to a file of this test and reads it as the catalogue.
    bool loadText(const std::string& text) {
        file = (std::filesystem::temp_directory_path() /
                ("nodrin_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".cfg"))
                   .string();
        std::ofstream(file, std::ios::binary) << text;
        return Config::loadFile(file);
    }

    bool wasBuilt = Config::built;
    std::string file;
};

IProfile const* iProfile(const std::string& name) {
    return dynamic_cast<IProfile const*>(Config::getProfile(name));
}

TEST_F(CatalogueTest, ShippedCatalogueReadsCompletely) {
    ASSERT_TRUE(Config::load(std::string(NODRIN_SOURCE_DIR) + "/data")) << Config::lastError();
    EXPECT_TRUE(Config::built);
    EXPECT_EQ(Config::lastError(), "");
    EXPECT_EQ(Config::profile_map.size(), 109u);
    EXPECT_EQ(Config::basesteel_map.size(), 5u);
    EXPECT_EQ(Config::boltsteel_map.size(), 4u);
    EXPECT_EQ(Config::bolt_map.size(), 8u);
    for (const auto& entry : Config::profile_map) {
        SCOPED_TRACE(entry.first);
        EXPECT_NE(dynamic_cast<IProfile const*>(entry.second), nullptr);
        EXPECT_EQ(entry.second->name, entry.first);
    }
}

TEST_F(CatalogueTest, ShippedProfilesWithDerivedValues) {
    ASSERT_TRUE(Config::loadFile(shippedCatalogue)) << Config::lastError();
    // dc = h - 2 (tf + r1); Av = A - 2 b tf + (tw + 2 r1) tf, which exceeds tw dc for all three.
    // INP200's sloped flanges shorten the web by 2 * 0.14 * (b/4 - tw/2 - r1 (1 - sin(atan 0.14))).
    struct Case {
        const char* name;
        double h, b, tw, tf, r1, r2, area, slope, iy, wyElastic, wyPlastic, dc, shearArea;
    } cases[] = {
        {"IPE300", 30, 15, 0.71, 1.07, 1.5, 0, 53.81, 0, 8356, 557.1, 628.4, 24.86, 25.6797},
        {"HEB300", 30, 30, 1.1, 1.9, 2.7, 0, 149.08, 0, 25170, 1678, 1869, 20.8, 47.43},
        {"INP200", 20, 9, 0.75, 1.13, 0.75, 0.45, 33.4, 0.14, 2140, 214, 250, 15.910371, 15.6025},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IProfile const* p = iProfile(c.name);
        ASSERT_NE(p, nullptr);
        EXPECT_DOUBLE_EQ(p->h, c.h);
        EXPECT_DOUBLE_EQ(p->b, c.b);
        EXPECT_DOUBLE_EQ(p->tw, c.tw);
        EXPECT_DOUBLE_EQ(p->tf, c.tf);
        EXPECT_DOUBLE_EQ(p->r1(), c.r1);
        EXPECT_DOUBLE_EQ(p->r2(), c.r2);
        EXPECT_DOUBLE_EQ(p->area, c.area);
        EXPECT_DOUBLE_EQ(p->flangeSlope, c.slope);
        EXPECT_DOUBLE_EQ(p->iy, c.iy);
        EXPECT_DOUBLE_EQ(p->wyElastic, c.wyElastic);
        EXPECT_DOUBLE_EQ(p->wyPlastic, c.wyPlastic);
        EXPECT_NEAR(p->dc(), c.dc, 1e-6);
        EXPECT_NEAR(p->shearArea, c.shearArea, 1e-9);
    }
    // The values that no calculation reads are kept in their column (IPE300: iy Iz Wel,z Wpl,z It).
    Profile const* ipe = Config::getProfile("IPE300");
    EXPECT_DOUBLE_EQ(ipe->radiusY, 12.46);
    EXPECT_DOUBLE_EQ(ipe->iz, 603.8);
    EXPECT_DOUBLE_EQ(ipe->wzElastic, 80.5);
    EXPECT_DOUBLE_EQ(ipe->wzPlastic, 125.2);
    EXPECT_DOUBLE_EQ(ipe->it, 20.12);
}

TEST_F(CatalogueTest, ShippedMaterialsAndBolts) {
    ASSERT_TRUE(Config::loadFile(shippedCatalogue)) << Config::lastError();
    BaseSteel const* s355 = Config::getBaseSteel("S355");
    ASSERT_NE(s355, nullptr);
    EXPECT_DOUBLE_EQ(s355->fyThin, 35.5);
    EXPECT_DOUBLE_EQ(s355->fuThin, 49);
    EXPECT_DOUBLE_EQ(s355->fyThick, 33.5);
    EXPECT_DOUBLE_EQ(s355->fuThick, 47);
    EXPECT_DOUBLE_EQ(s355->betaW, 0.9);

    BoltSteel const* g109 = Config::getBoltSteel("(10.9)");
    ASSERT_NE(g109, nullptr);
    EXPECT_EQ(g109->grade, "10.9");
    EXPECT_DOUBLE_EQ(g109->fyb, 90);
    EXPECT_DOUBLE_EQ(g109->fub, 100);
    EXPECT_DOUBLE_EQ(g109->alphaV, 0.5);
    EXPECT_DOUBLE_EQ(Config::getBoltSteel("(8.8)")->alphaV, 0.6);

    Bolt const* m20 = Config::getBold("M20");
    ASSERT_NE(m20, nullptr);
    const double expected[] = {2, 3.1416, 2.45, 1.6, 1.3, 3.3515, 3.3515, 3.2, 3.503, 3.7, 0.4};
    const double actual[] = {m20->d,      m20->A,     m20->As, m20->m, m20->k, m20->dmHead,
                             m20->dmNut,  m20->s,     m20->e,  m20->washerDiameter, m20->washerThickness};
    for (int i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ(actual[i], expected[i]) << "value " << i + 1;
    EXPECT_EQ(Config::getBold(2.0), m20);
    EXPECT_EQ(Config::getBold(2.05), nullptr);

    EXPECT_EQ(Config::getProfile("IPE 300"), nullptr);
    EXPECT_EQ(Config::getProfile("ipe300"), nullptr);
}

TEST_F(CatalogueTest, ReadingRules) {
    ASSERT_TRUE(loadText("S999 1 2 3 4 5\n"
                         "no numbers before any section\n"
                         "[base-material] the rest of a header line is ignored\n"
                         "// name fy fu fy fu betaW\n"
                         "//\n"
                         "\n"
                         "   \t \n"
                         "S235 23.5 36 21.5 36 0.8\n"
                         "//x 1 2 3 4 0.95\n"
                         "[steel] 10 20 30 40 0.7\n"
                         "S355 1 1 1 1 1\n"
                         "S355 +3.55e1 49 33.5 47 0.9 tokens after the numbers are ignored\r\n"
                         "[bolt-material]\n"
                         "(8.8) 64 80\n"
                         "[bolts]\n"
                         "Mb 2 3.1 2.4 1.6 1.3 3.3 3.4 3.2 3.5 3.7 0.4\n"
                         "Ma 2 3.1 2.4 1.6 1.3 3.3 3.4 3.2 3.5 3.7 0.4\n"
                         "[profiles]\n"
                         "P 30 15 0.7 1 1.5 0 50 0 8000 12 550 620 600 80 125 20\n"))
        << Config::lastError();
    EXPECT_EQ(Config::getBaseSteel("S999"), nullptr);
    EXPECT_EQ(Config::basesteel_map.size(), 4u);
    EXPECT_NE(Config::getBaseSteel("S235"), nullptr);
    ASSERT_NE(Config::getBaseSteel("//x"), nullptr);
    EXPECT_DOUBLE_EQ(Config::getBaseSteel("//x")->betaW, 0.95);
    ASSERT_NE(Config::getBaseSteel("[steel]"), nullptr);
    BaseSteel const* s355 = Config::getBaseSteel("S355");
    ASSERT_NE(s355, nullptr);
    EXPECT_DOUBLE_EQ(s355->fyThin, 35.5);
    EXPECT_DOUBLE_EQ(s355->betaW, 0.9);
    EXPECT_NE(Config::getBoltSteel("(8.8)"), nullptr);
    // Both bolts have d = 2; the lookup by diameter takes the first in name order.
    EXPECT_EQ(Config::getBold(2.0), Config::getBold("Ma"));
    EXPECT_NE(Config::getProfile("P"), nullptr);
}

TEST_F(CatalogueTest, GradeKeyAndShearFactor) {
    struct Case {
        const char* name;
        const char* grade;
        double alphaV;
    } cases[] = {
        {"(4.6)", "4.6", 0.6}, {"(5.6)", "5.6", 0.6}, {"(8.8)", "8.8", 0.6}, {"<8.8>", "8.8", 0.6},
        {"(10.9)", "10.9", 0.5}, {"(6.8)", "6.8", 0.5}, {"8.8", ".", 0.5},   {"()", "", 0.5},
    };
    std::string text = "[bolt-material]\n";
    for (const Case& c : cases) text += std::string(c.name) + " 64 80\n";
    ASSERT_TRUE(loadText(text)) << Config::lastError();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoltSteel const* g = Config::getBoltSteel(c.name);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->grade, c.grade);
        EXPECT_DOUBLE_EQ(g->alphaV, c.alphaV);
    }
}

TEST_F(CatalogueTest, BadRecordLineStopsReadingWithItsNumber) {
    const std::string start = "[base-material]\nS235 23.5 36 21.5 36 0.8\n";
    struct Case {
        const char* section;
        const char* line;
    } cases[] = {
        {"[bolt-material]", "(8.8) 64"},            // too few numbers
        {"[bolt-material]", "(8.8) 64 8O"},         // unreadable number
        {"[bolt-material]", "(8.8) 64 80,5"},       // decimal comma
        {"[bolt-material]", "(8.8) 64 +-80"},
        {"[bolt-material]", "(8.8) 64 nan"},
        {"[bolt-material]", "X 64 80"},             // one character: no grade key
        // values that make no physical sense
        {"[bolt-material]", "(8.8) 64 0"},
        {"[bolt-material]", "(8.8) 64 -80"},
        {"[bolt-material]", "(8.8) 64 1e9"},
        {"[base-material]", "S355 35.5 49 33.5 47 0"},
        {"[bolts]", "M20 0 3.1416 2.45 1.6 1.3 3.3515 3.3515 3.2 3.503 3.7 0.4"},
        {"[bolts]", "M20 2 3.1416 -2.45 1.6 1.3 3.3515 3.3515 3.2 3.503 3.7 0.4"},
        {"[bolts]", "M20 2 3.1416 2.45 1.6 1.3 3.3515 3.3515 3.2 3.503 3.7 -0.4"},
        {"[profiles]", "IPE80 8 4.6 0 0.52 0.5 0 7.64 0 80.14 3.24 20.03 23.22 8.49 3.69 5.82 0.7"},
        {"[profiles]", "IPE80 8 4.6 0.38 25 0.5 0 7.64 0 80.14 3.24 20.03 23.22 8.49 3.69 5.82 0.7"},
        {"[profiles]", "IPE80 8 4.6 0.38 0.52 -0.5 0 7.64 0 80.14 3.24 20.03 23.22 8.49 3.69 5.82 0.7"},
        {"[profiles]", "IPE80 8 4.6 0.38 0.52 0.5 0 7.64 2 80.14 3.24 20.03 23.22 8.49 3.69 5.82 0.7"},
        {"[profiles]", "IPE80 8 4.6 0.38 0.52 0.5 0 0 0 80.14 3.24 20.03 23.22 8.49 3.69 5.82 0.7"},
        {"[profiles]", "IPE80 8 4.6 0.38 0.52 0.5 0 7.64 0 80.14 3.24 20.03 23.22 8.49 3.69 5.82 1e10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_FALSE(loadText(start + c.section + "\n" + c.line + "\r\n(10.9) 90 100\n"));
        EXPECT_EQ(Config::lastError(), loadFailed + "\nZeile 4: " + c.line);
        EXPECT_FALSE(Config::built);
        // What was read before the fault stays listed, but nothing can be looked up.
        EXPECT_EQ(Config::basesteel_map.count("S235"), 1u);
        EXPECT_EQ(Config::boltsteel_map.size(), 0u);
        EXPECT_EQ(Config::getBaseSteel("S235"), nullptr);
    }
}

// Records whose numbers are each in range but contradict each other would turn failing joints
// into passing ones: refused with the line and the column at fault.
TEST_F(CatalogueTest, SelfContradictingRecordsAreRefusedWithLineAndField) {
    const std::string steel = "[base-material]\nS235 23.5 36 21.5 36 0.8\n";
    const std::string m12 = "[bolts]\nM12 1.2 1.1310 0.843 1 0.8 2.2955 2.2955 2.2 2.391 2.4 0.3\n";
    // IPE 80 but for the numbers the cases change: h b tw tf r1.
    auto ipe80 = [](const char* hbTwTfR1) {
        return std::string("IPE80 ") + hbTwTfR1 + " 0 7.64 0 80.14 3.24 20.03 23.22 8.49 3.69 5.82 0.7";
    };
    const std::string longName(260000, 'x');
    const std::string noRoom = ipe80("8 4.6 0.38 0.52 0.95").replace(0, 5, "IPE81");
    const std::string noRoomForM12 =
        "Feld r1: Ausrundung 0.95 laesst neben dem Steg keinen Platz fuer die Schraube M12 (b/2 - tw/2 - d = 0.91)";
    struct Case {
        std::string text;     // after the steel's two lines
        int line;
        std::string shown;    // the line as the message shows it
        std::string field;    // "Feld ...: why"
    } cases[] = {
        {"S355 50 49 33.5 47 0.9\n", 3, "S355 50 49 33.5 47 0.9",
         "Feld fy(t<=4cm): Streckgrenze 50 ueber der Zugfestigkeit 49"},
        {"S355 35.5 49 48 47 0.9\n", 3, "S355 35.5 49 48 47 0.9",
         "Feld fy(t>4cm): Streckgrenze 48 ueber der Zugfestigkeit 47"},
        {"S355 35.5 49 33.5 47 0.69\n", 3, "S355 35.5 49 33.5 47 0.69",
         "Feld betaW: Wert 0.69 liegt nicht im Bereich 0.7 bis 1.1"},
        {"S355 35.5 49 33.5 47 1.15\n", 3, "S355 35.5 49 33.5 47 1.15",
         "Feld betaW: Wert 1.15 liegt nicht im Bereich 0.7 bis 1.1"},
        {"[bolt-material]\n(8.8) 90 80\n", 4, "(8.8) 90 80", "Feld fyb: Streckgrenze 90 ueber der Zugfestigkeit 80"},
        {"[bolts]\nM20 2 3.1416 3.2 1.6 1.3 3.3515 3.3515 3.2 3.503 3.7 0.4\n", 4,
         "M20 2 3.1416 3.2 1.6 1.3 3.3515 3.3515 3.2 3.503 3.7 0.4",
         "Feld As: Spannungsquerschnitt 3.2 groesser als der Schaftquerschnitt 3.1416"},
        // tf = 4.5 > h / 2 = 4
        {"[profiles]\n" + ipe80("8 4.6 0.38 4.5 0.5") + "\n", 4, ipe80("8 4.6 0.38 4.5 0.5"),
         "Feld tf: Flansch 4.5 dicker als die halbe Hoehe 4"},
        // h - 2 tf - 2 r1 = 2 - 1 - 1 = 0: no web is left
        {"[profiles]\n" + ipe80("2 4.6 0.38 0.5 0.5") + "\n", 4, ipe80("2 4.6 0.38 0.5 0.5"),
         "Feld r1: Flansche und Ausrundungen lassen keinen Steg (h - 2 tf - 2 r1 = 0)"},
        {"[profiles]\n" + ipe80("8 0.3 0.38 0.52 0.5") + "\n", 4, ipe80("8 0.3 0.38 0.52 0.5"),
         "Feld b: Flansch 0.3 nicht breiter als der Steg 0.38"},
        // b/2 - tw/2 - d = 2.3 - 0.19 - 1.2 = 0.91 < r1 = 0.95, with the bolts before or after the
        // profiles; the shipped IPE 80 (r1 = 0.5) passes.
        {m12 + "[profiles]\n" + ipe80("8 4.6 0.38 0.52 0.5") + "\n" + noRoom + "\n", 7, noRoom, noRoomForM12},
        {"[profiles]\n" + noRoom + "\n" + m12, 4, noRoom, noRoomForM12},
        // A name no window can draw; the message shows the start of the line only.
        {"[bolt-material]\n" + longName + " 64 80\n", 4, longName.substr(0, 200) + "...",
         "Feld Name: Name mit 260000 Zeichen ist laenger als 200 Zeichen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.substr(0, 60));
        EXPECT_FALSE(loadText(steel + c.text));
        EXPECT_EQ(Config::lastError(),
                  loadFailed + "\nZeile " + std::to_string(c.line) + ": " + c.shown + "\n" + c.field);
        EXPECT_FALSE(Config::built);
    }
    // The bounds themselves are sane values: fy = fu, betaW 0.7 and 1.1, As = A.
    ASSERT_TRUE(loadText(steel + "S1 36 36 36 36 0.7\nS2 35.5 49 33.5 47 1.1\n[bolts]\n"
                                 "M20 2 3.1416 3.1416 1.6 1.3 3.3515 3.3515 3.2 3.503 3.7 0.4\n"))
        << Config::lastError();
}

TEST_F(CatalogueTest, MissingFileLeavesCatalogueEmpty) {
    ASSERT_TRUE(Config::loadFile(shippedCatalogue));
    EXPECT_FALSE(Config::load(std::string(NODRIN_SOURCE_DIR) + "/no-such-directory"));
    EXPECT_EQ(Config::lastError(), loadFailed);
    EXPECT_FALSE(Config::built);
    EXPECT_TRUE(Config::profile_map.empty());
    EXPECT_TRUE(Config::bolt_map.empty());
    EXPECT_EQ(Config::getBold(2.0), nullptr);
}

TEST(CatalogueRecords, StrengthsChangeOnlyAboveFourCentimetres) {
    const BaseSteel s355("S355", 35.5, 49, 33.5, 47, 0.9);
    struct Case {
        double t, fy, fu;
    } cases[] = {{1.0, 35.5, 49}, {4.0, 35.5, 49}, {4.01, 33.5, 47}, {8.0, 33.5, 47}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_DOUBLE_EQ(s355.fy(c.t), c.fy);
        EXPECT_DOUBLE_EQ(s355.fu(c.t), c.fu);
    }
    EXPECT_DOUBLE_EQ(s355.epsilon(), std::sqrt(23.5 / 35.5));
    EXPECT_DOUBLE_EQ(BaseSteel("S235", 23.5, 36, 21.5, 36, 0.8).epsilon(), 1.0);
}

TEST(CatalogueRecords, BoltResistances) {
    const Bolt m20("M20", 2, 3.1416, 2.45, 1.6, 1.3, 3.3515, 3.3515, 3.2, 3.503, 3.7, 0.4);
    const BoltSteel g88("(8.8)", 64, 80);
    const BoltSteel g109("(10.9)", 90, 100);
    const BaseSteel s235("S235", 23.5, 36, 21.5, 36, 0.8);
    const BaseSteel s355("S355", 35.5, 49, 33.5, 47, 0.9);

    // αv belongs to a shear plane through the thread: it multiplies the stress area As, not A.
    EXPECT_NEAR(m20.fvRd(&g88), 0.6 * 80 * 2.45 / 1.25, 1e-9);  // 94.08 kN
    EXPECT_NEAR(m20.fvRd(&g109), 98.0, 1e-9);                     // 0.5 * 100 * 2.45 / 1.25
    EXPECT_NEAR(m20.ftRd(&g88), 141.12, 1e-9);
    EXPECT_NEAR(m20.ftRd(&g109), 176.4, 1e-9);
    // The same fub: 10.9's smaller shear factor gives 5/6 of the 8.8 value.
    const BoltSteel g109at80("(10.9)", 90, 80);
    EXPECT_NEAR(m20.fvRd(&g109at80) / m20.fvRd(&g88), 5.0 / 6.0, 1e-12);

    EXPECT_NEAR(m20.bpRd(2, &s235), 363.883891225, 1e-6);
    EXPECT_NEAR(m20.bpRd(5, &s355) / m20.bpRd(5, &s235), 47.0 / 36.0, 1e-12);  // fu of the thick plate
    // The smaller of head and nut punches through.
    const Bolt wideHead("X", 2, 3.1416, 2.45, 1.6, 1.3, 4.0, 3.3515, 3.2, 3.503, 3.7, 0.4);
    const Bolt wideNut("Y", 2, 3.1416, 2.45, 1.6, 1.3, 3.3515, 4.0, 3.2, 3.503, 3.7, 0.4);
    EXPECT_DOUBLE_EQ(wideHead.bpRd(2, &s235), m20.bpRd(2, &s235));
    EXPECT_DOUBLE_EQ(wideNut.bpRd(2, &s235), m20.bpRd(2, &s235));
}

}  // namespace
