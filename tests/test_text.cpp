// The text helpers at the bottom of the layers: printf-style formatting of short and long texts,
// and a document without undo that keeps no history for a reader that only checks a file.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/Text.h"
#include "model/Document.h"
#include "tests/test_model_fixture.h"

namespace {

// The short texts go through a buffer on the stack, longer ones are formatted at their length:
// both must come out whole, also at the buffer's edge.
TEST(TextFormat, ShortAndLongTextsComeOutWhole) {
    struct Case {
        std::size_t length;
    } cases[] = {{0}, {1}, {254}, {255}, {256}, {257}, {1000}};
    for (const Case& c : cases) {
        const std::string word(c.length, 'x');
        EXPECT_EQ(Text::format("%s", word.c_str()), word) << c.length;
        EXPECT_EQ(Text::format("[%s] %.1f kN", word.c_str(), 12.25), "[" + word + "] 12.2 kN") << c.length;
    }
}

// The usual conversions are formatted without printf: every one must give printf's very text,
// also for ties, negative zero, the extremes and what is no number; the others go to printf.
TEST(TextFormat, GivesPrintfsTextForEveryConversion) {
    char expected[1024];
    const char* const realFormats[] = {"%3.0f", "%3.1f", "%.1f", "%.3f", "%3.2f", "%3.3f", "%.0f", "%1.0f",
                                       "%.2f",  "%f",    "%12.4f", "%.20f", "x = %7.3f kN", "%g", "%.10g", "%+.2f"};
    std::vector<double> reals = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375, -0.04, 12.25, 0.05, 1e-7, 123456.789,
                                 1e21, 1.7976931348623157e308, 4.9e-324, -1e300, 999.9995, 0.0005,
                                 std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN()};
    std::mt19937_64 random(20261214);
    for (int i = 0; i < 2000; ++i) {
        const double mantissa = std::uniform_real_distribution<double>(-1.0, 1.0)(random);
        reals.push_back(std::ldexp(mantissa, std::uniform_int_distribution<int>(-40, 60)(random)));
    }
    for (const char* fmt : realFormats)
        for (const double value : reals) {
            std::snprintf(expected, sizeof expected, fmt, value);
            ASSERT_EQ(Text::format(fmt, value), expected) << fmt << " of " << std::hexfloat << value;
        }

    const char* const intFormats[] = {"%d", "%5d", "%-5d", "Reihe %d:", "%.3d"};
    for (const char* fmt : intFormats)
        for (const int value : {0, 7, -7, 12345678, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
            std::snprintf(expected, sizeof expected, fmt, value);
            EXPECT_EQ(Text::format(fmt, value), expected) << fmt << " of " << value;
        }

    const char* const textFormats[] = {"%s", "%8s", "%.3s", "%-8s", "[%s] 100%%", "%%%s%%"};
    for (const char* fmt : textFormats)
        for (const char* value : {"", "Stirnblech", "abc"}) {
            std::snprintf(expected, sizeof expected, fmt, value);
            EXPECT_EQ(Text::format(fmt, value), expected) << fmt << " of " << value;
        }
    EXPECT_EQ(Text::format("%s: %3.1f kNm, Reihe %d, %.3f %s 1.0", "Mj,Rd", 120.85, 3, 0.9995, "<="),
              "Mj,Rd: 120.8 kNm, Reihe 3, 1.000 <= 1.0");  // 120.85 lies just below the tie in binary
}

class DocumentWithoutUndo : public ModelTest {};

TEST_F(DocumentWithoutUndo, ReadsTheFileAsTheProgramDoesButKeepsNoHistory) {
    for (const Document::Undo undo : {Document::Undo::kept, Document::Undo::none}) {
        const bool kept = undo == Document::Undo::kept;
        SCOPED_TRACE(kept ? "kept" : "none");
        Document doc(undo);
        ASSERT_TRUE(doc.openDoc(example("flush_endplate.xml")));
        ASSERT_NE(doc.joint(), nullptr);
        EXPECT_FALSE(doc.isModified());
        doc.changed();
        // Nothing changed: with a history that is no step; without one the document cannot tell.
        EXPECT_EQ(doc.isModified(), !kept);
        EXPECT_FALSE(doc.canUndo());
    }
}

}  // namespace
