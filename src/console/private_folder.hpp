#pragma once
// A folder of the program's own in the system's temporary folder ($TMPDIR, else /tmp), made
// empty with a name nobody else has, and removed with everything in it when the object goes:
// a run made to happen there (--explain) touches none of the user's files.
#include <optional>
#include <string>
#include <string_view>

namespace console {

class PrivateFolder {
public:
    PrivateFolder() = default;
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // Makes the folder: nothing, or the line that says why it failed ("cannot make a folder in
    // '/tmp': ...") and the system's error number.
    struct Failure {
        std::string line;
        int code = 0;
    };
    std::optional<Failure> make();

    // The path of `name` in the folder.
    std::string path_of(std::string_view name) const;
    // Makes the folder `name` in it and makes that the current folder, until leave(): nothing,
    // or the failure.
    std::optional<Failure> enter(std::string_view name);
    // Back to the current folder of before enter().
    void leave();

private:
    std::string path_;  // empty until made
    int before_ = -1;   // the current folder before enter()
};

}  // namespace console
