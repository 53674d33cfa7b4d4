#pragma once
// The settings file as a first start writes it.

namespace qvtest {

inline constexpr const char* kDefaultSettingsFile = "SoundVolume = 0.699999988\n"
                                                    "MusicVolume = 0.699999988\n"
                                                    "FullScreen = 1\n"
                                                    "MusicOn = 1\n"
                                                    "SoundOn = 1\n"
                                                    "TutorialOn = 1\n";

} // namespace qvtest
