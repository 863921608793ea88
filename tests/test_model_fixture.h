#ifndef NODRIN_TEST_MODEL_FIXTURE_H
#define NODRIN_TEST_MODEL_FIXTURE_H

// The shipped catalogue and a clean workspace for the tests of the joint model and its files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fx.h>

#include "app/LTree.h"
#include "app/RTree.h"
#include "files/Config.h"
#include "model/Workspace.h"

class ModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Config::clear();
        ASSERT_TRUE(Config::loadFile(std::string(NODRIN_SOURCE_DIR) + "/data/nodrin.cfg")) << Config::lastError();
    }

    void TearDown() override {
        workspace->resultTree()->clearItems();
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

    // The result tree, one line per item, indented by two blanks per level.
    static std::vector<std::string> resultLines() {
        std::vector<std::string> lines;
        collect(workspace->resultTree()->getFirstItem(), 0, lines);
        return lines;
    }

private:
    static void collect(const FX::FXTreeItem* item, int depth, std::vector<std::string>& lines) {
        for (; item; item = item->getNext()) {
            lines.push_back(std::string(2 * depth, ' ') + item->getText().text());
            collect(item->getFirst(), depth + 1, lines);
        }
    }
};

#endif
