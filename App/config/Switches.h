#pragma once
// Switch files in the program's folder, read once by the boot: 0 absent, 1 file, 2 folder (a
// folder switches too). They sit below the sound and the screens that test them.
extern int CheatsOn;
extern int NoSound;
extern int NoStory;
extern int NoDialogs;
