/*
 * Creates a uniquely named directory under the system's temporary path, hands out paths inside it,
 * and removes it with all its contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace kordane {

/// An empty folder that goes away with the test.
class TempFolder {
public:
    TempFolder() : _path(std::filesystem::temp_directory_path() / "kordane-XXXXXX") {
        // mkdtemp writes the chosen name over the X's in place, so _path holds the real path
        // afterwards.
        if (!mkdtemp(_path.data())) std::abort();
    }
    ~TempFolder() { std::filesystem::remove_all(_path); }
    // A copy would remove the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return _path; }
    std::string file(const std::string& name) const { return _path + "/" + name; }
    void write(const std::string& name, const std::string& content) const { std::ofstream(file(name)) << content; }

private:
    std::string _path;
};

} // namespace kordane
