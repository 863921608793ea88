// libFuzzer harness of the catalogue reader: any file is read or refused without a fault, and a
// catalogue that was read calculates an example joint without a number that is none.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/Config.h"
#include "fuzz/FuzzInput.h"
#include "model/Workspace.h"
#include "results/Checker.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static FuzzInput::QuietWorkspace headless;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (Config::loadFile(FuzzInput::asFile(data, size))) {
        const Checker::FileCheck check = Checker::checkFile(NODRIN_SOURCE_DIR "/examples/fourbolt_backingplate.xml", false);
        if (FuzzInput::showsNonNumber(check.output))
            FuzzInput::fault("the example calculates to a non-number", check.output);
    } else if (Config::lastError().empty()) {
        FuzzInput::fault("a refused catalogue without a reason", std::string());
    }
    Config::clear();
    return 0;
}
