#pragma once
// The operating system's services: message box, per-user folder, running copies, program path.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// A box titled with the window's caption; never blocks without a display. Tests catch the text.
void MessageBox(std::string_view utf8);
// The caption the boxes carry; the window's SetTitle passes it on. "" until then.
void SetMessageBoxTitle(std::string_view utf8);
void SetMessageBoxSinkForTests(std::function<void(std::string_view)> sink);

// $XDG_DATA_HOME, else $HOME/.local/share, else the password database's home + /.local/share;
// "" when none is known. No trailing "/".
std::string UserDataRoot();

std::string ProgramPath();   // the running binary
std::string ProgramFolder(); // its folder, no trailing "/"
// Copies of the program running now, counting this one, matched by the binary's file name.
int CountRunning(std::string_view exeName);
// The binary's file name of every process running now (its short name when the binary cannot be
// read), in no particular order.
std::vector<std::string> RunningProgramNames();
void SetProcessNamesForTests(std::function<std::vector<std::string>()> names);

} // namespace plat
