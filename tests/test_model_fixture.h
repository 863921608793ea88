#ifndef NODRIN_TEST_MODEL_FIXTURE_H
#define NODRIN_TEST_MODEL_FIXTURE_H

// The shipped catalogue and a clean workspace for the tests of the joint model and its files.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fx.h>

#include "files/Config.h"
#include "model/Document.h"
#include "model/Outline.h"
#include "model/Workspace.h"

class ModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Config::clear();
        ASSERT_TRUE(Config::loadFile(std::string(NODRIN_SOURCE_DIR) + "/data/nodrin.cfg")) << Config::lastError();
    }

    void TearDown() override {
        workspace->modelTree()->clearItems();
    }

    static std::string example(const std::string& name) {
        return std::string(NODRIN_SOURCE_DIR) + "/examples/" + name;
    }

    // The labels of the item's children, in tree order.
    static std::vector<std::string> childLabels(const FX::FXTreeItem* item) {
        std::vector<std::string> labels;
        for (const FX::FXTreeItem* child = item->getFirst(); child; child = child->getNext())
            labels.push_back(child->getText().text());
        return labels;
    }

    static std::vector<std::string> topLabels() {
        std::vector<std::string> labels;
        for (const FX::FXTreeItem* item = workspace->modelTree()->getFirstItem(); item; item = item->getNext())
            labels.push_back(item->getText().text());
        return labels;
    }

    // An outline, one text per line, indented by two blanks per level.
    static std::vector<std::string> lines(const Outline& outline) {
        std::vector<std::string> texts;
        for (const OutlineLine& line : outline.lines()) texts.push_back(std::string(2 * line.depth, ' ') + line.text);
        return texts;
    }
};

// A document and a private temporary folder for the files a test writes, removed afterwards.
class ModelFilesTest : public ModelTest {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/nodrin_files_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        doc.clearDoc();
        std::filesystem::remove_all(dir);
        ModelTest::TearDown();
    }
    std::string file(const std::string& name) const { return (dir / name).string(); }

    Document doc;
    std::filesystem::path dir;
};

#endif
