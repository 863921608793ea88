// The PDF report as a reader sees it: the example with three variants turned into text by a PDF
// reader (pdftotext of poppler-utils) and compared with what must be there (title block, page
// numbers, header and footer, the summary, every variant, clauses, one unit system); its figures
// as vector graphics with embedded fonts; its pages rendered (pdftoppm) with their frame on every
// page and nothing beyond the margins. Skipped where poppler-utils is not installed.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "files/Config.h"
#include "model/Document.h"
#include "model/OSCBJoint.h"
#include "model/Workspace.h"
#include "results/Checker.h"
#include "results/Report.h"

namespace fs = std::filesystem;

namespace {

// The output of a command, and whether it ended well.
bool run(const std::string& command, std::string& output) {
    output.clear();
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    return pclose(pipe) == 0;
}

bool installed(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0; }

std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, at)) parts.push_back(part);
    return parts;
}

// A grey page as pdftoppm writes it (binary PGM).
struct Page {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    // Whether anything darker than light grey lies in the rectangle (pixels, right and bottom excluded).
    bool inked(int x0, int y0, int x1, int y1) const {
        for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width, x1); ++x)
                if (pixels[static_cast<std::size_t>(y) * width + x] < 200) return true;
        return false;
    }
};

bool readPgm(const fs::path& path, Page& page) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> page.width >> page.height >> maxValue;
    if (magic != "P5" || maxValue != 255 || page.width <= 0 || page.height <= 0) return false;
    in.get();
    page.pixels.resize(static_cast<std::size_t>(page.width) * page.height);
    in.read(reinterpret_cast<char*>(page.pixels.data()), static_cast<std::streamsize>(page.pixels.size()));
    return static_cast<bool>(in);
}

class PdfReport : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Config::clear();
        ASSERT_TRUE(Config::loadFile(NODRIN_SOURCE_DIR "/data/nodrin.cfg")) << Config::lastError();
    }
    void SetUp() override {
        if (!installed("pdftotext") || !installed("pdftoppm")) GTEST_SKIP() << "poppler-utils is not installed";
        char pattern[] = "/tmp/nodrin_pdf_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        previous = cwd;
        // In the source directory the report names the example as the checker's goldens do.
        ASSERT_EQ(chdir(NODRIN_SOURCE_DIR), 0);
        ASSERT_TRUE(doc.openDoc("examples/variants_compared.xml")) << doc.lastError();
        pdf = dir / "report.pdf";
        ASSERT_TRUE(Report::save(doc, pdf.string(), false));
    }
    void TearDown() override {
        doc.clearDoc();
        if (!previous.empty()) {
            EXPECT_EQ(chdir(previous.c_str()), 0);
        }
        if (!dir.empty()) fs::remove_all(dir);
    }

    // The text of each page, as pdftotext lays it out.
    std::vector<std::string> pages() {
        std::string text;
        EXPECT_TRUE(run("pdftotext -layout -enc UTF-8 " + pdf.string() + " -", text));
        std::vector<std::string> out = split(text, '\f');
        while (!out.empty() && out.back().find_first_not_of(" \n") == std::string::npos) out.pop_back();
        return out;
    }

    Document doc;
    fs::path dir;
    fs::path pdf;
    std::string previous;
};

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(PdfReport, TextHoldsTitleBlockPagesSummaryEveryVariantAndClauses) {
    std::string info;
    ASSERT_TRUE(run("pdfinfo " + pdf.string(), info));
    EXPECT_TRUE(has(info, "Page size:       595.276 x 841.89 pts (A4)")) << info;
    std::smatch count;
    ASSERT_TRUE(std::regex_search(info, count, std::regex("Pages: +([0-9]+)")));
    const std::vector<std::string> text = pages();
    ASSERT_EQ(std::to_string(text.size()), count[1].str());

    // Every page: the header with project and position, the footer with program and version, the
    // joint file, the date, and its number.
    const std::regex date("[0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{2}:[0-9]{2}");
    for (std::size_t i = 0; i < text.size(); ++i) {
        SCOPED_TRACE("Seite " + std::to_string(i + 1));
        EXPECT_TRUE(has(text[i], "Seite " + std::to_string(i + 1) + " von " + std::to_string(text.size())));
        EXPECT_TRUE(has(text[i], "Projekt: Lagerhalle Nord"));
        EXPECT_TRUE(has(text[i], "Position: 3.10 Rahmenecke"));
        EXPECT_TRUE(has(text[i], "Nodrin " NODRIN_VERSION));
        EXPECT_TRUE(has(text[i], "examples/variants_compared.xml"));
        EXPECT_TRUE(std::regex_search(text[i], date));
    }

    // The first page: the title block as the file gives it, the report's head and the summary.
    const std::string& first = text.front();
    const char* const titleBlock[][2] = {
        {"Projekt", "Lagerhalle Nord"},       {"Position", "3.10 Rahmenecke"},
        {"Auftraggeber", "Stadtwerke Beispielstadt"}, {"Bearbeiter", "A. Planer"},
        {"Pruefer", "B. Pruefer"},            {"Revision", "1.0"},
        {"Bemerkung", "Vergleich buendiges und ueberstehendes Stirnblech"},
    };
    for (const auto& field : titleBlock)
        EXPECT_TRUE(std::regex_search(first, std::regex(std::string("\n *") + field[0] + " +" + field[1]))) << field[0];
    EXPECT_TRUE(has(first, "Einheiten"));
    EXPECT_TRUE(has(first, "Zusammenfassung"));
    // The summary: the first variant fails by its moment, 1.300 under 6.2.7.1 (1), and is marked;
    // the other two pass.
    EXPECT_TRUE(std::regex_search(first, std::regex("!\\s+1: .*nicht .*Moment M.*1\\.300 +6\\.2\\.7\\.1 \\(1\\)")));
    EXPECT_TRUE(std::regex_search(first, std::regex("\n +2: Stirnblech +erfuellt")));
    EXPECT_TRUE(std::regex_search(first, std::regex("\n +3: Stirnblech +erfuellt")));
    for (const char* classification : {"teiltragfaehig"}) EXPECT_TRUE(has(first, classification));

    // Every variant, each from a page of its own.
    auto* joint = dynamic_cast<OSCBJoint*>(doc.joint());
    ASSERT_NE(joint, nullptr);
    ASSERT_EQ(joint->models.size(), 3u);
    for (std::size_t i = 0; i < joint->models.size(); ++i) {
        const std::string heading = "Modell " + std::to_string(i + 1) + ": " + joint->models[i]->getName();
        bool headsAPage = false;
        for (const std::string& page : text) {
            const std::size_t at = page.find(heading);
            // Only the header line stands above it.
            if (at != std::string::npos && split(page.substr(0, at), '\n').size() <= 6) headsAPage = true;
        }
        EXPECT_TRUE(headsAPage) << heading;
    }

    std::string all;
    for (const std::string& page : text) all += page;
    for (const char* clause : {"6.2.7.2", "6.2.7.1 (1)", "6.2.6.1", "6.2.6.2", "6.2.6.7", "4.5.3", "3.6.1, Tab. 3.4",
                               "EN 1993-1-1, 6.2.5", "6.3.1 (4)", "6.2.6.4, 6.2.4 Tab. 6.2"})
        EXPECT_TRUE(has(all, clause)) << clause;
    // One unit system: no moment in kNcm, no length in cm, stiffness per radian.
    EXPECT_FALSE(has(all, "kNcm"));
    EXPECT_FALSE(std::regex_search(all, std::regex("[0-9] cm\\b")));
    EXPECT_TRUE(std::regex_search(all, std::regex("Sjini: [0-9.]+ kNm/rad")));
    EXPECT_TRUE(has(all, "Msd/Mrd = 1.300 > 1.0"));
    EXPECT_TRUE(std::regex_search(all, std::regex("!\\s+Msd/Mrd = 1\\.300"))) << "the failing line's mark";
}

TEST_F(PdfReport, FiguresAreVectorGraphicsWithRealText) {
    std::string images, fonts;
    ASSERT_TRUE(run("pdfimages -list " + pdf.string(), images));
    EXPECT_EQ(split(images, '\n').size(), 2u) << "no bitmap, only the list's heading:\n" << images;
    ASSERT_TRUE(run("pdffonts " + pdf.string(), fonts));
    const std::vector<std::string> lines = split(fonts, '\n');
    ASSERT_GT(lines.size(), 2u);
    for (std::size_t i = 2; i < lines.size(); ++i) {
        EXPECT_TRUE(has(lines[i], "DejaVuSans")) << lines[i];
        EXPECT_TRUE(std::regex_search(lines[i], std::regex(" yes +yes +yes "))) << "embedded and subset: " << lines[i];
    }

    const std::vector<std::string> text = pages();
    std::string all;
    for (const std::string& page : text) all += page;
    // The diagram's titles and legend are text, in the report's units.
    EXPECT_TRUE(has(all, "Mj [kNm]"));
    EXPECT_TRUE(has(all, "Verdrehung [rad]"));
    for (BaseModel* model : doc.joint()->models) EXPECT_TRUE(has(all, model->getName()));
    // The first variant's plate drawing: 320 high and 170 wide, its rows 75, 155 and 240 below the
    // top edge (the plate's top at 160 mm, rows at 85, 5 and -80 mm), 75, 80, 85 and 80 apart
    // down to the bottom edge, 30 + 110 + 30 across.
    const std::size_t first = all.find("Modell 1: ");
    const std::string section = all.substr(first, all.find("Modell 2: ") - first);
    const std::size_t plate = section.find("Stirnblech\n");
    ASSERT_NE(plate, std::string::npos);
    const std::string drawing = section.substr(plate, section.find("Ansicht vom Traeger") - plate);
    for (const char* dimension : {"320", "170", "75", "155", "240", "80", "85", "30", "110"})
        EXPECT_TRUE(std::regex_search(drawing, std::regex(std::string("(^|[^0-9])") + dimension + "($|[^0-9])")))
            << dimension << " in\n" << drawing;
}

TEST_F(PdfReport, EveryPageHasItsFrameAndNothingGoesBeyondTheMargins) {
    const fs::path prefix = dir / "page";
    std::string output;
    const int dpi = 36;
    ASSERT_TRUE(run("pdftoppm -gray -r " + std::to_string(dpi) + " " + pdf.string() + " " + prefix.string(), output));
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".pgm") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), pages().size());
    // In millimetres of the A4 page: the header line 10 to 15 mm from the top, the footer 15 to 11
    // mm from the bottom, the left margin 20 mm (the fail marks stand in its inner 5 mm), the right 15.
    const double perMm = dpi / 25.4;
    auto px = [perMm](double mm) { return static_cast<int>(mm * perMm); };
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        Page page;
        ASSERT_TRUE(readPgm(file, page));
        EXPECT_EQ(page.width, px(210) + 1);
        EXPECT_TRUE(page.inked(px(20), px(9), px(195), px(15))) << "header";
        EXPECT_TRUE(page.inked(px(20), px(297 - 16), px(195), px(297 - 10))) << "footer";
        EXPECT_TRUE(page.inked(px(20), px(22), px(195), px(297 - 20))) << "body";
        EXPECT_FALSE(page.inked(px(196), 0, page.width, page.height)) << "right margin";
        EXPECT_FALSE(page.inked(0, 0, px(14), page.height)) << "left margin";
        EXPECT_FALSE(page.inked(0, 0, page.width, px(8))) << "above the header";
        EXPECT_FALSE(page.inked(0, px(297 - 9), page.width, page.height)) << "below the footer";
    }
}

}  // namespace
