// Long runs: the recalculation of the largest example many times over keeps the heap flat, and
// the variant with the most rows allowed calculates to the same result each time.

#include <malloc.h>

#include <cstddef>
#include <iostream>

#include "files/Document.h"
#include "model/BaseModel.h"
#include "model/BoltRow.h"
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
