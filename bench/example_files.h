/*
 * Collects the paths of the .xml files directly inside the source tree's examples directory,
 * without descending into subdirectories.
 */
#ifndef NODRIN_BENCH_EXAMPLE_FILES_H
#define NODRIN_BENCH_EXAMPLE_FILES_H

// The example joint files the benchmarks run on, in name order.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

inline std::vector<std::string> exampleFiles() {
    std::vector<std::string> files;
    const std::filesystem::path dir = std::filesystem::path(NODRIN_SOURCE_DIR) / "examples";
    // Without the directory the list is empty, instead of directory_iterator throwing.
    if (!std::filesystem::is_directory(dir)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".xml") files.push_back(entry.path().string());
    // Directory order is unspecified, so sorting keeps names and order the same between runs.
    std::sort(files.begin(), files.end());
    return files;
}

#endif
