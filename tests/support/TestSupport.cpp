/*
 * Gives tests disposable folders, whole-file reading, polling and capture of standard output.
 * TempDir creates its folder on construction and deletes it with its contents on destruction.
 * CaptureStdout points descriptor 1 at a temporary file until finish() restores it and reads the
 * text back through ReadAll; its destructor calls finish() too.
 */
#include "tests/support/TestSupport.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace qvtest {

TempDir::TempDir() {
    const char* const base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/qvtest-XXXXXX";
    // mkdtemp fills in the X's in place, so it needs a writable copy ending in a null.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    path_ = ::mkdtemp(name.data()) ? name.data() : "";
}

TempDir::~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::string TempDir::operator/(std::string_view relative) const {
    return path_ + "/" + std::string(relative);
}

std::string TempDir::write(std::string_view relative, std::string_view bytes) const {
    const std::string full = *this / relative;
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    std::ofstream out(full, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return full;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool WaitUntil(const std::function<bool()>& done, int milliseconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done()) {
        // Checked after done(), so the condition is tested at least once even with 0 milliseconds.
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

CaptureStdout::CaptureStdout() {
    // Text buffered earlier goes to the old output, not into the capture.
    std::fflush(stdout);
    char name[] = "/tmp/qvout-XXXXXX";
    const int fd = ::mkstemp(name);
    file_ = name;
    saved_ = ::dup(1);
    ::dup2(fd, 1);
    ::close(fd);
}

CaptureStdout::~CaptureStdout() {
    finish();
}

std::string CaptureStdout::finish() {
    // The text is handed out once; a later call, such as the destructor's, gets an empty string.
    if (done_) return {};
    done_ = true;
    // Must come before dup2, or text still buffered would miss the file.
    std::fflush(stdout);
    ::dup2(saved_, 1);
    ::close(saved_);
    std::string text = ReadAll(file_);
    ::unlink(file_.c_str());
    return text;
}

} // namespace qvtest
