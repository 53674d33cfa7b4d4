#pragma once
// Small fixtures shared by the tests.
#include <functional>
#include <string>
#include <string_view>

namespace qvtest {

// A fresh folder under the system's temporary folder, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // path() + "/" + relative
    std::string operator/(std::string_view relative) const;
    // Writes raw bytes, creating parent folders.
    std::string write(std::string_view relative, std::string_view bytes) const;

private:
    std::string path_;
};

std::string ReadAll(const std::string& path);

// Polls until done() holds or the time runs out; work on other threads (the mixer, a child
// process) gets at most that long.
bool WaitUntil(const std::function<bool()>& done, int milliseconds = 1000);

// Collects what the code under test prints on standard output.
class CaptureStdout {
public:
    CaptureStdout();
    ~CaptureStdout();
    std::string finish();

private:
    int saved_ = -1;
    std::string file_;
    bool done_ = false;
};

} // namespace qvtest
