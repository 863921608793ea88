// The text helpers at the bottom of the layers: printf-style formatting of short and long texts,
// and a document without undo that keeps no history for a reader that only checks a file.

#include <gtest/gtest.h>

#include <string>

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
