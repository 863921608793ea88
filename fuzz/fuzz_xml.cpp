// libFuzzer harness of the XML reader and writer: any bytes are read without a fault, and a tree
// that was read is written, read again and written again to the same text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>

#include "files/XML.h"
#include "files/XMLBlock.h"
#include "fuzz/FuzzInput.h"

namespace {

std::string written(const XMLBlock& root) {
    std::ostringstream out;
    root.write(out, 0);
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<XMLBlock> root(XML::readXMLFile(FuzzInput::asFile(data, size).c_str()));
    if (!root) return 0;
    const std::string first = written(*root);
    const std::string& path = FuzzInput::asFile(reinterpret_cast<const std::uint8_t*>(first.data()), first.size());
    std::unique_ptr<XMLBlock> again(XML::readXMLFile(path.c_str()));
    if (!again) FuzzInput::fault("a written tree cannot be read back", first);
    if (written(*again) != first) FuzzInput::fault("a written tree reads back otherwise", first);
    return 0;
}
