#pragma once
// A table case's sentence as the name of its test: every character but letters and digits
// made an underscore.
#include <cctype>
#include <string>

inline std::string caseName(const char* name)
{
    std::string n = name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
}
