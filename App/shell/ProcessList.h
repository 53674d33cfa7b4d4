#pragma once
// The optional limit on copies of the game running at once.
#include <string>

// The program file's name, as the running copies are counted by it.
std::string ProgramFileName();
// With the base folder's "Instances.txt" (how many further copies may run), a copy beyond the
// limit shows a message and ends with code 0.
void CheckInstances();
