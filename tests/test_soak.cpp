// Long runs: the recalculation of the largest example many times over keeps the heap flat, and
// the variant with the most rows allowed calculates to the same result each time.

#include <malloc.h>

#include <cstddef>
#include <iostream>

#include "model/BaseModel.h"
#include "model/BoltRow.h"
#include "model/Document.h"
#include "model/Editing.h"
#include "model/EndPlate.h"
#include "model/HStiffener.h"
#include "model/Joint.h"
#include "model/OSCBJoint.h"
#include "test_model_fixture.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool underAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool underAddressSanitizer = true;
#else
constexpr bool underAddressSanitizer = false;
#endif
#else
constexpr bool underAddressSanitizer = false;
#endif

std::size_t heapInUse() { return mallinfo2().uordblks; }

class Soak : public ModelTest {};

TEST_F(Soak, TenThousandRecalculationsKeepTheHeapFlat) {
    if (underAddressSanitizer) GTEST_SKIP() << "the sanitizer's own allocator holds freed memory; its leak check stands in";
    Document document;
    ASSERT_TRUE(document.openDoc(example("variants_compared.xml"))) << document.lastError();
    const auto& models = document.joint()->models;
    ASSERT_FALSE(models.empty());
    // The first rounds may still grow lists and caches to their working size.
    for (int i = 0; i < 300; ++i) models[i % models.size()]->reCalc();
    const std::size_t before = heapInUse();
    const int recalculations = 10000;
    for (int i = 0; i < recalculations; ++i) models[i % models.size()]->reCalc();
    const std::size_t after = heapInUse();
    std::cout << "[ soak     ] heap in use before " << before << " B, after " << recalculations
              << " recalculations " << after << " B\n";
    // A leak of a single T-stub per recalculation would add far more than this.
    EXPECT_LE(after, before + 4096);
}

// Plays the user of the editing commands without a display: each change of the end plate turns
// its thickness to the other of two values, each new stiffener is a copy of a fixed one.
class ToggleEditing : public Editing {
public:
    explicit ToggleEditing(const HStiffener& pattern) : pattern(pattern) {}
    FX::FXWindow* menuOwner() const override { return nullptr; }
    bool hasDialog(Dialog) const override { return true; }
    bool changePart(Dialog dialog, Component* part, BaseModel*) override {
        auto* plate = dynamic_cast<EndPlate*>(part);
        if (dialog != EndPlateDialog || !plate) return false;
        plate->t = plate->t == 2.0 ? 2.5 : 2.0;
        ++changes;
        return true;
    }
    Component* newPart(Dialog dialog, BaseModel*) override {
        if (dialog != StiffenerDialog) return nullptr;
        ++inserts;
        return new HStiffener(pattern);
    }
    bool askNewJoint(NewJoint&) override { return false; }
    bool askNewModel(std::string&, EndPlate*&, const NameCheck&) override { return false; }
    bool askModelName(std::string&) override { return false; }

    int changes = 0;
    int inserts = 0;

private:
    const HStiffener& pattern;
};

// Edit cycles through the same commands the context menus and the insert pane run: the end plate
// changed and changed back, a stiffener inserted and deleted again, each with its recalculation.
TEST_F(Soak, TenThousandEditCyclesKeepTheHeapFlat) {
    if (underAddressSanitizer) GTEST_SKIP() << "the sanitizer's own allocator holds freed memory; its leak check stands in";
    Document document;
    ASSERT_TRUE(document.openDoc(example("extended_endplate_stiffened.xml"))) << document.lastError();
    auto* variant = static_cast<OSCBJoint::Model*>(document.joint()->models.front());
    ASSERT_FALSE(variant->stiffeners.empty());
    const HStiffener pattern(*variant->stiffeners.front());
    ToggleEditing user(pattern);
    Editing* previous = editing;
    editing = &user;
    const double mjRd = variant->mjRd;
    const std::size_t stiffeners = variant->stiffeners.size();
    auto cycle = [&] {
        variant->endPlate->handle(nullptr, FXSEL(FX::SEL_COMMAND, Component::ID_CHANGE), nullptr);
        variant->endPlate->handle(nullptr, FXSEL(FX::SEL_COMMAND, Component::ID_CHANGE), nullptr);
        variant->handle(nullptr, FXSEL(FX::SEL_COMMAND, OSCBJoint::Model::ID_NEWSTIFFENER), nullptr);
        variant->stiffeners.back()->handle(nullptr, FXSEL(FX::SEL_COMMAND, Component::ID_DELETE), nullptr);
    };
    for (int i = 0; i < 300; ++i) cycle();
    const std::size_t before = heapInUse();
    const int cycles = 10000;
    for (int i = 0; i < cycles; ++i) cycle();
    const std::size_t after = heapInUse();
    editing = previous;
    std::cout << "[ soak     ] heap in use before " << before << " B, after " << cycles << " edit cycles " << after
              << " B\n";
    // Every command ran, and each cycle came back to the joint it started from.
    EXPECT_EQ(user.changes, 2 * (300 + cycles));
    EXPECT_EQ(user.inserts, 300 + cycles);
    EXPECT_EQ(variant->stiffeners.size(), stiffeners);
    EXPECT_EQ(variant->mjRd, mjRd);
    EXPECT_LE(after, before + 4096);
}

TEST_F(Soak, TheMostRowsAllowedCalculateAlike) {
    Document document;
    ASSERT_TRUE(document.openDoc(NODRIN_SOURCE_DIR "/tests/data/twenty_rows.xml")) << document.lastError();
    auto* variant = static_cast<OSCBJoint::Model*>(document.joint()->models.front());
    ASSERT_EQ(variant->rows.size(), maxBoltRows);
    const double first = variant->mjRd;
    EXPECT_GT(first, 0);
    for (int i = 0; i < 20; ++i) variant->reCalc();
    EXPECT_EQ(variant->mjRd, first);
}

}  // namespace
