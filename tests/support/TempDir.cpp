/*
 * Creates a uniquely named temporary directory and deletes it with its contents at the end of the
 * object's life.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace velkrin::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velkrin-test-XXXXXX").string();
    // mkdtemp writes the final name into the pattern itself. On failure the path stays empty and
    // the destructor removes nothing.
    if (mkdtemp(pattern.data())) path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace velkrin::test
