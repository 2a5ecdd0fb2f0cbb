#pragma once
#include <string>
#include <vector>

// How an asset editor would label an enumeration field and order its values. Nothing reads it
// at run time.
struct EnumAttributeDisplayName {
    std::string name;
    std::vector<int> order;
};
