#pragma once
// One row of the default folders or the default Excel templates.
#include <string>

struct sOptionEntry {
    std::string key;           // the settings value name
    std::string label;         // shown in the options sheet
    std::string value;         // the current setting
    std::string defaultValue;  // what the options sheet's Default button restores
};
