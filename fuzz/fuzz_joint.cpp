// libFuzzer harness of the joint reader, the whole calculation and both outputs of the checker:
// any file is refused or checked without a fault, and no output shows a number that is none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/Config.h"
#include "fuzz/FuzzInput.h"
#include "model/Workspace.h"
#include "results/Checker.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static FuzzInput::QuietWorkspace headless;
    const char* catalogue = std::getenv("NODRIN_CFG");
    if (!Config::loadFile(catalogue ? catalogue : NODRIN_SOURCE_DIR "/data/nodrin.cfg")) std::abort();
    std::atexit(Config::clear);  // before the leak check at the end of the run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = FuzzInput::asFile(data, size);
    const Checker::FileCheck text = Checker::checkFile(path, false);
    if (FuzzInput::showsNonNumber(text.output)) FuzzInput::fault("the text output shows a non-number", text.output);
    const Checker::FileCheck json = Checker::checkFile(path, true);
    if (json.status != text.status) FuzzInput::fault("the two outputs disagree on the verdict", json.output);
    return 0;
}
