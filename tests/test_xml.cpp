// XML files: writing, reading back, number formats under any locale, and files that cannot be read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

#include "base/Messages.h"
#include "files/XML.h"
#include "files/XMLBlock.h"

namespace fs = std::filesystem;

namespace {

// Stands in for the user: answers the overwrite question and collects the warnings.
class AnsweringMessages : public Messages {
public:
    explicit AnsweringMessages(bool answer) : answer(answer), previous(messages) { messages = this; }
    ~AnsweringMessages() override { messages = previous; }
    void warning(const std::string& title, const std::string& text) const override {
        warnings.push_back(title + ": " + text);
    }
    bool question(const std::string&, const std::string&) const override {
        ++questions;
        return answer;
    }

    bool answer;
    mutable int questions = 0;
    mutable std::vector<std::string> warnings;

private:
    Messages* previous;
};

// Nobody to tell or ask, as before the main window exists.
class NoMessages {
public:
    NoMessages() : previous(messages) { messages = nullptr; }
    ~NoMessages() { messages = previous; }

private:
    Messages* previous;
};

std::string text(const XMLBlock& block) {
    std::ostringstream out;
    block.write(out, 0);
    return out.str();
}

class XMLFiles : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/nodrin_xml_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string file(const std::string& name) const { return (dir / name).string(); }

    void put(const std::string& path, const std::string& content) const {
        std::ofstream out(path, std::ios::binary);
        out << content;
    }

    std::string get(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    std::unique_ptr<XMLBlock> parse(const std::string& content) const {
        std::string path = file("in.xml");
        put(path, content);
        return std::unique_ptr<XMLBlock>(XML::readXMLFile(path.c_str()));
    }

    // Saves and reads back the tree.
    std::unique_ptr<XMLBlock> roundTrip(XMLBlock& root) const {
        std::string path = file("trip.xml");
        EXPECT_TRUE(XML::saveXMLFile(path.c_str(), &root, false));
        return std::unique_ptr<XMLBlock>(XML::readXMLFile(path.c_str()));
    }

    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
};

TEST_F(XMLFiles, WritesIndentedElementsTagsBeforeChildren) {
    XMLBlock root("joint");
    XMLBlock* beam = new XMLBlock("beam");
    beam->addTag("profile", new XMLBlock::CValue("IPE 300"));
    XMLBlock* empty = new XMLBlock("model");
    root.addChild(beam);
    root.addChild(empty);
    root.addTag("version", new XMLBlock::IValue(2));
    beam->addChild(new XMLBlock("forces"));
    beam->addTag("posz", new XMLBlock::FValue(2.26));
    std::string path = file("joint.xml");
    ASSERT_TRUE(XML::saveXMLFile(path.c_str(), &root, false));
    EXPECT_EQ(get(path),
              "<joint>\n"
              "\t<version>2</version>\n"
              "\t<beam>\n"
              "\t\t<profile>IPE 300</profile>\n"
              "\t\t<posz>2.26</posz>\n"
              "\t\t<forces>\n"
              "\t\t</forces>\n"
              "\t</beam>\n"
              "\t<model>\n"
              "\t</model>\n"
              "</joint>\n");
}

// Reals are written as short as they can be while still reading back as the same double.
TEST_F(XMLFiles, RealsAreWrittenExactlyWithADecimalPoint) {
    const struct {
        double value;
        const char* written;
    } cases[] = {
        {2.26, "2.26"},   {0.03, "0.03"},   {2.0, "2.0"},
        {100.0, "100.0"}, {-0.5, "-0.5"},   {0.0, "0.0"},
        {0.1 + 0.2, "0.30000000000000004"}, {1e22, "10000000000000000000000.0"},
        {1e-7, "0.0000001"}, {-123456.789, "-123456.789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(XMLBlock::FValue(c.value).prepareTag("t"), std::string("<t>") + c.written + "</t>\n");
        XMLBlock root("r");
        root.addTag("t", new XMLBlock::FValue(c.value));
        auto back = roundTrip(root);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->fTag("t"), c.value);
        EXPECT_EQ(back->iTag("t"), -1);
        EXPECT_EQ(back->cTag("t"), nullptr);
    }
}

TEST_F(XMLFiles, NumbersIgnoreACommaLocale) {
    const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_DE@euro", "German",
                                  "fr_FR.UTF-8", "fr_FR.utf8", "fr_FR", "nl_NL.UTF-8", "it_IT.UTF-8"};
    std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char* found = nullptr;
    for (const char* name : commaLocales) {
        if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',') {
            found = name;
            break;
        }
    }
    // scripts/deps.sh installs de_DE.UTF-8 for this test; without a comma locale it proves nothing.
    if (!found) {
        std::setlocale(LC_NUMERIC, before.c_str());
        FAIL() << "no locale with a decimal comma installed; scripts/deps.sh makes de_DE.UTF-8";
    }
    XMLBlock root("r");
    root.addTag("f", new XMLBlock::FValue(2.26));
    std::string written = text(root);
    auto back = roundTrip(root);
    auto read = parse("<r><g>8.8</g></r>");
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(written, "<r>\n\t<f>2.26</f>\n</r>\n");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->fTag("f"), 2.26);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->fTag("g"), 8.8);
}

// The kind of a leaf element's value is decided by its text.
TEST_F(XMLFiles, LeafTextBecomesATagOfTheKindItsTextShows) {
    const struct {
        const char* xml;
        const char* c;  // expected cTag, none for numbers
        int i;
        double f;
    } cases[] = {
        {"<r><t>8.8</t></r>", nullptr, -1, 8.8},
        {"<r><t>-0.5</t></r>", nullptr, -1, -0.5},
        {"<r><t>42</t></r>", nullptr, 42, 42.0},
        {"<r><t>-7</t></r>", nullptr, -7, -7.0},
        {"<r><t>+5</t></r>", nullptr, 5, 5.0},
        {"<r><t>12e3</t></r>", nullptr, -1, 12000.0},
        {"<r><t>2.0</t></r>", nullptr, -1, 2.0},
        {"<r><t>.5</t></r>", nullptr, -1, 0.5},
        {"<r><t>-1.5E-2</t></r>", nullptr, -1, -0.015},
        {"<r><t>99999999999</t></r>", nullptr, -1, 99999999999.0},  // beyond an int, still a real
        // a number is a number as a whole: anything else is text that the number readers refuse
        {"<r><t>1.2.3</t></r>", "1.2.3", -1, -1.0},
        {"<r><t>12abc</t></r>", "12abc", -1, -1.0},
        {"<r><t>1,5</t></r>", "1,5", -1, -1.0},
        {"<r><t>1.5mm</t></r>", "1.5mm", -1, -1.0},
        {"<r><t> 12</t></r>", " 12", -1, -1.0},
        {"<r><t>0x10</t></r>", "0x10", -1, -1.0},
        {"<r><t>++1</t></r>", "++1", -1, -1.0},
        {"<r><t>-</t></r>", "-", -1, -1.0},
        {"<r><t>nan</t></r>", "nan", -1, -1.0},
        {"<r><t>HEA 200</t></r>", "HEA 200", -1, -1.0},
        {"<r><t>S 235</t></r>", "S 235", -1, -1.0},
        {"<r><t>a&lt;b&amp;c&gt;d</t></r>", "a<b&c>d", -1, -1.0},
        {"<r><t>two\nlines</t></r>", "two\nlines", -1, -1.0},
        {"<r><t>  </t></r>", "  ", -1, -1.0},
        {"<r><t>x</t><t>y</t></r>", "x", -1, -1.0},  // the first of two equal names wins
        {"<r><t a=\"1\">x</t></r>", "x", -1, -1.0},  // attributes are ignored
        // numbers a double cannot hold are kept as text
        {"<r><t>1.0e999</t></r>", "1.0e999", -1, -1.0},
        {"<r><t>-inf.0</t></r>", "-inf.0", -1, -1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        auto root = parse(c.xml);
        ASSERT_TRUE(root);
        ASSERT_EQ(root->tags(), 1);
        EXPECT_STREQ(root->tagName(0), "t");
        EXPECT_TRUE(root->children().empty());
        if (c.c) {
            EXPECT_STREQ(root->cTag("t"), c.c);
        } else {
            EXPECT_EQ(root->cTag("t"), nullptr);
        }
        EXPECT_EQ(root->iTag("t"), c.i);
        EXPECT_EQ(root->fTag("t"), c.f);
    }
}

TEST_F(XMLFiles, ElementsWithoutTextStayBlocks) {
    XMLBlock root("r");
    root.addTag("empty", new XMLBlock::CValue(""));
    root.addChild(new XMLBlock("bare"));
    auto back = roundTrip(root);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->tags(), 0);  // the empty text is lost as a tag...
    ASSERT_EQ(back->children().size(), 2u);
    XMLBlock* empty = back->child("empty");  // ...and comes back as an empty block
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->parent(), back.get());
    EXPECT_EQ(empty->tags(), 0);
    EXPECT_TRUE(empty->children().empty());
    EXPECT_TRUE(back->child("bare"));
}

// Text beside child elements, or in the root itself, is not a value of anything.
TEST_F(XMLFiles, TextBesideChildElementsIsIgnored) {
    auto root = parse("<r>junk<a>lead<x>1</x>tail</a>more  </r>");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->tags(), 0);
    ASSERT_EQ(root->children().size(), 1u);
    XMLBlock* a = root->child("a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->tags(), 1);
    EXPECT_EQ(a->iTag("x"), 1);

    auto onlyText = parse("<r>text</r>");
    ASSERT_TRUE(onlyText);
    EXPECT_EQ(onlyText->tags(), 0);
    EXPECT_TRUE(onlyText->children().empty());
}

TEST_F(XMLFiles, MalformedOrMissingFilesReadAsNone) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    std::string deepClosed = deep;
    for (int i = 0; i < 100000; ++i) deepClosed += "</a>";
    const std::string cases[] = {
        "",
        "   ",
        "<r>",
        "<r></s>",
        "<r><a></r>",
        "junk",
        "<a/><b/>",
        "<r>&undefined;</r>",
        std::string("<r>\x00\x01\x02\xff</r>", 11),
        std::string("\x7f" "ELF\x02\x01\x01\x00\x00\x00", 10),
        deep,
        deepClosed,
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.substr(0, 40));
        EXPECT_FALSE(parse(c));
    }
    EXPECT_EQ(XML::readXMLFile(file("missing.xml").c_str()), nullptr);
    EXPECT_EQ(XML::readXMLFile(dir.c_str()), nullptr);
    EXPECT_EQ(XML::readXMLFile(nullptr), nullptr);
}

// A file that is not read says why: where the XML breaks (line and column counted from 1, with
// the parser's own words), or that there is no file or a folder in its place.
TEST_F(XMLFiles, ReadFailuresSayWhereAndWhy) {
    std::string deep;
    for (int i = 0; i < 1001; ++i) deep += "<a>";
    const struct {
        std::string content;
        std::string reason;
    } cases[] = {
        {"", "Zeile 1, Spalte 1: no element found"},
        // line 3 is "\t<b>2</c>": the parser points at the wrong end tag's name, its eighth character
        {"<r>\n\t<a>1</a>\n\t<b>2</c>\n</r>\n", "Zeile 3, Spalte 8: mismatched tag"},
        {"<r>\n<a>x</a>\n", "Zeile 3, Spalte 1: no element found"},
        {"<r>&undefined;</r>", "Zeile 1, Spalte 4: undefined entity"},
        {"<r></r>\n<s/>", "Zeile 2, Spalte 1: junk after document element"},
        // the 1001st <a> begins at the 3001st character
        {deep, "Zeile 1, Spalte 3001: mehr als 1000 Elemente ineinander"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.substr(0, 40));
        put(file("bad.xml"), c.content);
        std::string reason;
        EXPECT_EQ(XML::readXMLFile(file("bad.xml").c_str(), &reason), nullptr);
        EXPECT_EQ(reason, c.reason);
        // The refused file leaves nothing behind for the next one read.
        put(file("good.xml"), "<r>\n\t<a>7</a>\n</r>\n");
        std::unique_ptr<XMLBlock> good(XML::readXMLFile(file("good.xml").c_str()));
        ASSERT_NE(good, nullptr);
        EXPECT_EQ(good->iTag("a"), 7);
    }
    fs::create_directory(file("folder.xml"));
    for (const auto& [path, reason] : {std::pair<std::string, std::string>{file("missing.xml"), "Datei nicht gefunden"},
                                       {file("missing/inner.xml"), "Datei nicht gefunden"},
                                       {file("folder.xml"), "ist ein Ordner"}}) {
        std::string why;
        EXPECT_EQ(XML::readXMLFile(path.c_str(), &why), nullptr);
        EXPECT_EQ(why, reason) << path;
    }
}

// Everything the writer makes reads back as the same tree: texts of any length and any bytes,
// names of any length, tags and children in their order.
TEST_F(XMLFiles, WrittenTreesReadBackUnchanged) {
    const std::string longName(20000, 'n');
    std::string huge;  // longer than one read chunk of the parser, with markup on the way
    while (huge.size() < 1500000) huge += "Stirnplatte <&> ";

    XMLBlock root("joint");
    root.addTag("text", new XMLBlock::CValue("a<b & c>d"));
    root.addTag("int", new XMLBlock::IValue(-17));
    root.addTag("real", new XMLBlock::FValue(0.03));
    root.addTag("cr", new XMLBlock::CValue("one\r\ntwo"));
    root.addTag("tabs", new XMLBlock::CValue("\tindented"));
    root.addTag("latin1", new XMLBlock::CValue("Winkel 90\xB0"));
    root.addTag("utf8", new XMLBlock::CValue("St\xC3\xBCtze"));
    root.addTag("long", new XMLBlock::CValue(std::string(100000, 'x') + "&end"));
    root.addTag("huge", new XMLBlock::CValue(huge));
    root.addTag(longName.c_str(), new XMLBlock::IValue(3));
    for (const char* name : {"model", "plate", "model"}) {
        XMLBlock* kid = new XMLBlock(name);
        kid->addTag("z", new XMLBlock::CValue(name));
        kid->addChild(new XMLBlock(longName.c_str()));
        root.addChild(kid);
    }
    std::string written = text(root);
    auto back = roundTrip(root);
    ASSERT_TRUE(back);
    EXPECT_EQ(text(*back), written);
    EXPECT_STREQ(back->cTag("huge"), huge.c_str());
    EXPECT_EQ(back->iTag(longName.c_str()), 3);
}

// Control characters have no place in an XML file; the rest of the text is kept.
TEST_F(XMLFiles, ControlCharactersAreLeftOut) {
    XMLBlock root("r");
    root.addTag("t", new XMLBlock::CValue(std::string("a\x01" "b\x1f" "c\0d", 7)));
    EXPECT_EQ(text(root), "<r>\n\t<t>abcd</t>\n</r>\n");
    auto back = roundTrip(root);
    ASSERT_TRUE(back);
    EXPECT_STREQ(back->cTag("t"), "abcd");
}

TEST(XMLBlockTags, DeletingATagMovesTheLastIntoItsPlace) {
    const struct {
        int index;
        const char* name;
        const char* order;
    } cases[] = {
        {0, nullptr, "c b"}, {1, nullptr, "a c"}, {2, nullptr, "a b"},
        {3, nullptr, "a b c"}, {-1, nullptr, "a b c"},
        {-1, "a", "c b"}, {-1, "c", "a b"}, {-1, "x", "a b c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        XMLBlock block("b");
        for (const char* name : {"a", "b", "c"}) block.addTag(name, new XMLBlock::CValue(name));
        if (c.name)
            block.deleteTag(c.name);
        else
            block.deleteTag(c.index);
        std::string order;
        for (int i = 0; i < block.tags(); ++i) {
            if (i) order += ' ';
            order += block.tagName(i);
            EXPECT_STREQ(block.cTag(i), block.tagName(i));  // values moved with their names
        }
        EXPECT_EQ(order, c.order);
    }
}

TEST(XMLBlockTags, AddKeepsTheFirstChangeReplacesInPlace) {
    XMLBlock block("b");
    EXPECT_TRUE(block.addTag("a", new XMLBlock::IValue(1)));
    EXPECT_TRUE(block.addTag("b", new XMLBlock::FValue(2.5)));
    EXPECT_FALSE(block.addTag("a", new XMLBlock::IValue(9)));
    EXPECT_EQ(block.iTag("a"), 1);
    block.changeTag("a", new XMLBlock::CValue("text"));
    block.changeTag("c", new XMLBlock::IValue(3));
    ASSERT_EQ(block.tags(), 3);
    EXPECT_STREQ(block.tagName(0), "a");
    EXPECT_STREQ(block.cTag(0), "text");
    EXPECT_EQ(block.iTag("a"), -1);
    EXPECT_EQ(block.fTag("a"), -1.0);
    EXPECT_EQ(block.iTag("b"), -1);  // a real is no integer
    EXPECT_EQ(block.fTag("c"), 3.0);  // an integer is a real
    EXPECT_EQ(block.tagNr("c"), 2);
    EXPECT_EQ(block.tagNr("x"), -1);
    // missing tags
    EXPECT_EQ(block.fTag("x"), 0.0);
    EXPECT_EQ(block.iTag(3), 0);
    EXPECT_EQ(block.cTag(-1), nullptr);
    EXPECT_EQ(block.tagName(3), nullptr);
}

TEST(XMLBlockChildren, FoundByNameAndDeleted) {
    XMLBlock root("r");
    XMLBlock* first = new XMLBlock("m");
    XMLBlock* second = new XMLBlock("m");
    XMLBlock* other = new XMLBlock("p");
    root.addChild(first);
    root.addChild(other);
    root.addChild(second);
    EXPECT_EQ(root.child("m"), first);
    EXPECT_EQ(root.child("M"), nullptr);
    EXPECT_EQ(second->parent(), &root);
    XMLBlock stranger("m");
    root.deleteChild(&stranger);  // not a child: left alone
    root.deleteChild("m");
    EXPECT_EQ(root.child("m"), second);
    root.deleteChild(other);
    root.deleteChild("missing");
    ASSERT_EQ(root.children().size(), 1u);
    EXPECT_EQ(root.children().front(), second);
}

// Tests run as root, which may write into any read-only folder; a path through a regular file
// fails for root too, and a directory in the target's place makes the final rename fail.
TEST_F(XMLFiles, FailedSaveReportsAndLeavesNothingBehind) {
    AnsweringMessages user(true);
    put(file("file.txt"), "keep");
    fs::create_directory(file("taken.xml"));
    XMLBlock root("r");
    root.addTag("t", new XMLBlock::IValue(1));
    // The message names the cause, as the C library words it.
    const struct {
        std::string path;
        int cause;
    } cases[] = {{file("file.txt") + "/sub.xml", ENOTDIR}, {file("taken.xml"), EISDIR}, {file("no/dir/x.xml"), ENOENT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        user.warnings.clear();
        testing::internal::CaptureStdout();
        EXPECT_FALSE(XML::saveXMLFile(c.path.c_str(), &root, false));
        const std::string cause = std::strerror(c.cause);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Konnte Datei '" + c.path + "' nicht speichern: " + cause + "\n");
        EXPECT_EQ(user.warnings, std::vector<std::string>{"Datei nicht gespeichert: Datei '" + c.path + "': " + cause});
    }
    EXPECT_EQ(entries(), (std::vector<std::string>{"file.txt", "taken.xml"}));
    EXPECT_TRUE(fs::is_empty(file("taken.xml")));
    EXPECT_EQ(get(file("file.txt")), "keep");

    testing::internal::CaptureStdout();
    EXPECT_FALSE(XML::saveXMLFile("", &root, false));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Kein Dateiname zum Schreiben angegeben.\n");
}

// A new file that a killed program left beside the joint goes with the next successful save of
// that joint; files that only look alike stay.
TEST_F(XMLFiles, LeftoverOfAnInterruptedSaveGoesAtTheNextSave) {
    AnsweringMessages user(true);
    const std::string path = file("joint.xml");
    put(path, "<old>\n</old>\n");
    for (const char* name : {"joint.xml.nodrin-Ab3xY9", "joint.xml.nodrin-000000", "joint.xml.nodrin-abc",
                             "joint.xml.nodrin-Ab3xY!", "joint.xml.nodrin-Ab3xY90", "joint.xml.backup",
                             "other.xml.nodrin-Ab3xY9"})
        put(file(name), "half a joint");
    fs::create_directory(file("joint.xml.nodrin-Folder"));
    XMLBlock root("r");
    root.addTag("t", new XMLBlock::IValue(1));

    // A save that fails removes nothing.
    fs::create_directory(file("blocked"));
    put(file("blocked/joint.xml.nodrin-Ab3xY9"), "half");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(XML::saveXMLFile(file("blocked/joint.xml/inner").c_str(), &root, false));
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(fs::exists(file("blocked/joint.xml.nodrin-Ab3xY9")));

    ASSERT_TRUE(XML::saveXMLFile(path.c_str(), &root, false));
    EXPECT_EQ(get(path), "<r>\n\t<t>1</t>\n</r>\n");
    EXPECT_EQ(entries(), (std::vector<std::string>{"blocked", "joint.xml", "joint.xml.backup", "joint.xml.nodrin-Ab3xY!",
                                                   "joint.xml.nodrin-Ab3xY90", "joint.xml.nodrin-Folder",
                                                   "joint.xml.nodrin-abc", "other.xml.nodrin-Ab3xY9"}));
}

// A file size limit stops the write of the new file part way through.
TEST_F(XMLFiles, WriteFailingMidwayKeepsTheOldFile) {
    AnsweringMessages user(true);
    std::string path = file("joint.xml");
    put(path, "<old>\n</old>\n");
    XMLBlock root("r");
    root.addTag("t", new XMLBlock::CValue(std::string(100000, 'x')));

    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    rlimit small = limit;
    small.rlim_cur = 4096;
    testing::internal::CaptureStdout();  // the captured output stays far below the limit
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool saved = XML::saveXMLFile(path.c_str(), &root, false);
    setrlimit(RLIMIT_FSIZE, &limit);
    testing::internal::GetCapturedStdout();
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    // The file was opened: the cause is the limit (a full disk says so in the same place).
    EXPECT_EQ(user.warnings, std::vector<std::string>{"Datei nicht gespeichert: Datei '" + path + "': " +
                                                      std::strerror(EFBIG)});
    EXPECT_EQ(get(path), "<old>\n</old>\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"joint.xml"});
}

TEST_F(XMLFiles, OverwriteOnlyWhenTheUserAgrees) {
    std::string path = file("joint.xml");
    XMLBlock root("r");
    {
        NoMessages none;
        put(path, "old");
        EXPECT_FALSE(XML::saveXMLFile(path.c_str(), &root, true));
        EXPECT_EQ(get(path), "old");
    }
    {
        AnsweringMessages no(false);
        EXPECT_FALSE(XML::saveXMLFile(path.c_str(), &root, true));
        EXPECT_EQ(no.questions, 1);
        EXPECT_EQ(get(path), "old");
    }
    {
        AnsweringMessages yes(true);
        ASSERT_EQ(chmod(path.c_str(), 0640), 0);
        EXPECT_TRUE(XML::saveXMLFile(path.c_str(), &root, true));
        EXPECT_EQ(yes.questions, 1);
        EXPECT_EQ(get(path), "<r>\n</r>\n");
        struct stat info;
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0640u);  // the replaced file's rights stay

        // a new file needs no question
        EXPECT_TRUE(XML::saveXMLFile(file("new.xml").c_str(), &root, true));
        EXPECT_EQ(yes.questions, 1);
        EXPECT_EQ(entries(), (std::vector<std::string>{"joint.xml", "new.xml"}));
    }
}

}  // namespace
