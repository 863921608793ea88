// The settings file: defaults without a usable file, keys kept in place, a key of the other kind,
// a file that cannot be written.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "files/Ini.h"

namespace fs = std::filesystem;

namespace {

class IniFile : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/nodrin_ini_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        path = dir + "/nodrin.ini";
    }
    void TearDown() override { fs::remove_all(dir); }

    void put(const std::string& content) const {
        std::ofstream out(path, std::ios::binary);
        out << content;
    }
    std::string get() const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    // What the main window asks for at start, in its order.
    static void askAsTheMainWindow(Ini& settings) {
        for (const char* key : {"last1", "last2", "last3", "last4"})
            EXPECT_STREQ(settings.getString("LastFiles", key, "none"), "none");
        EXPECT_EQ(settings.getInt("Display", "ismaximized", 1), 1);
        for (const char* key : {"h_splitter0", "v_splitter0", "h_splitter1", "v_splitter1"})
            EXPECT_EQ(settings.getInt("Display", key, 200), 200);
    }

    std::string dir;
    std::string path;
};

const char* const defaults =
    "<ini>\n"
    "\t<LastFiles>\n"
    "\t\t<last1>none</last1>\n"
    "\t\t<last2>none</last2>\n"
    "\t\t<last3>none</last3>\n"
    "\t\t<last4>none</last4>\n"
    "\t</LastFiles>\n"
    "\t<Display>\n"
    "\t\t<ismaximized>1</ismaximized>\n"
    "\t\t<h_splitter0>200</h_splitter0>\n"
    "\t\t<v_splitter0>200</v_splitter0>\n"
    "\t\t<h_splitter1>200</h_splitter1>\n"
    "\t\t<v_splitter1>200</v_splitter1>\n"
    "\t</Display>\n"
    "</ini>\n";

// Without a usable file every key starts from its default, and the file is made at exit.
TEST_F(IniFile, MissingOrDamagedFileStartsFromDefaults) {
    const char* const contents[] = {nullptr, "", "<ini><Display>", "garbage", "<joint>\n</joint>\n"};
    for (const char* content : contents) {
        SCOPED_TRACE(content ? content : "no file");
        fs::remove(path);
        if (content) put(content);
        {
            Ini settings(dir.c_str());
            EXPECT_EQ(ini, &settings);
            EXPECT_EQ(settings.path(), path);
            askAsTheMainWindow(settings);
        }
        EXPECT_EQ(ini, nullptr);
        EXPECT_EQ(get(), defaults);
    }
}

// Sections and keys of an existing file keep their places; new keys come after them.
TEST_F(IniFile, ExistingFileIsRewrittenInPlace) {
    put("<ini>\n"
        "\t<Display>\n"
        "\t\t<ismaximized>0</ismaximized>\n"
        "\t\t<h_splitter0>300</h_splitter0>\n"
        "\t</Display>\n"
        "\t<LastFiles>\n"
        "\t\t<last1>/home/a.xml</last1>\n"
        "\t</LastFiles>\n"
        "</ini>\n");
    {
        Ini settings(dir.c_str());
        EXPECT_EQ(settings.getInt("Display", "ismaximized", 1), 0);
        EXPECT_EQ(settings.getInt("Display", "h_splitter0", 200), 300);
        EXPECT_STREQ(settings.getString("LastFiles", "last1", "none"), "/home/a.xml");
        EXPECT_STREQ(settings.getString("LastFiles", "last2", "none"), "none");
        settings.setInt("Display", "h_splitter0", 350);
        settings.setString("LastFiles", "last1", "/home/b <&> c.xml");
        settings.setInt("Display", "v_splitter0", 250);
        EXPECT_STREQ(settings.getString("LastFiles", "last1", "none"), "/home/b <&> c.xml");
    }
    EXPECT_EQ(get(),
              "<ini>\n"
              "\t<Display>\n"
              "\t\t<ismaximized>0</ismaximized>\n"
              "\t\t<h_splitter0>350</h_splitter0>\n"
              "\t\t<v_splitter0>250</v_splitter0>\n"
              "\t</Display>\n"
              "\t<LastFiles>\n"
              "\t\t<last1>/home/b &lt;&amp;&gt; c.xml</last1>\n"
              "\t\t<last2>none</last2>\n"
              "\t</LastFiles>\n"
              "</ini>\n");
    Ini again(dir.c_str());
    EXPECT_STREQ(again.getString("LastFiles", "last1", "none"), "/home/b <&> c.xml");
}

// Stands in for the main window: a message box is what must not open while it is destroyed.
class Watching : public Messages {
public:
    Watching() : previous(messages) { messages = this; }
    ~Watching() override { messages = previous; }
    void warning(const std::string& title, const std::string& text) const override {
        warnings.push_back(title + ": " + text);
    }
    mutable std::vector<std::string> warnings;

private:
    Messages* previous;
};

// A folder in the file's place (as a read-only folder or a full disk): save() says why; the
// settings going away report it on standard error alone and leave no half-written file.
TEST_F(IniFile, SettingsThatCannotBeWrittenAreReportedWithoutAWindow) {
    fs::create_directory(path);
    Watching user;
    testing::internal::CaptureStderr();
    {
        Ini settings(dir.c_str());
        askAsTheMainWindow(settings);
        std::string reason;
        EXPECT_FALSE(settings.save(reason));
        EXPECT_EQ(reason, std::strerror(EISDIR));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Einstellungen nicht gespeichert: Datei '" + path + "': " + std::strerror(EISDIR) + "\n");
    EXPECT_TRUE(user.warnings.empty());
    EXPECT_EQ(ini, nullptr);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"nodrin.ini"});
    EXPECT_TRUE(fs::is_empty(path));
}

// Saved settings are not written again when nothing changed after: the window writes them on
// quitting, and its destruction then has nothing left to write.
TEST_F(IniFile, SavedSettingsAreWrittenAgainOnlyAfterAChange) {
    {
        Ini settings(dir.c_str());
        askAsTheMainWindow(settings);
        std::string reason;
        ASSERT_TRUE(settings.save(reason)) << reason;
        EXPECT_EQ(get(), defaults);
        fs::remove(path);
        settings.setInt("Display", "h_splitter0", 200);
        settings.setString("LastFiles", "last1", "none");
    }
    EXPECT_FALSE(fs::exists(path));
    {
        Ini settings(dir.c_str());
        std::string reason;
        ASSERT_TRUE(settings.save(reason)) << reason;
        settings.setInt("Display", "h_splitter0", 201);
    }
    EXPECT_NE(get().find("<h_splitter0>201</h_splitter0>"), std::string::npos);
}

// A key holds one kind of value; asking for the other kind does not change it.
TEST_F(IniFile, AKeyOfTheOtherKindIsNotReplaced) {
    Ini settings(dir.c_str());
    settings.setInt("Display", "ismaximized", 0);
    settings.setString("LastFiles", "last1", "/home/a.xml");
    EXPECT_EQ(settings.getString("Display", "ismaximized", "1"), nullptr);
    EXPECT_EQ(settings.getInt("LastFiles", "last1", 7), -1);
    EXPECT_EQ(settings.getInt("Display", "ismaximized", 1), 0);
    EXPECT_STREQ(settings.getString("LastFiles", "last1", "none"), "/home/a.xml");
}

}  // namespace
