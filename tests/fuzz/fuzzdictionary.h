#pragma once
// What a fuzz target gives the plain driver: its name, the seeds it starts
// from and the tokens the mutator inserts into them.
#include <cstddef>
#include <string>
#include <vector>

struct FuzzDictionary {
    const char* name;
    std::vector<std::string> seeds;
    std::vector<std::string> tokens;
    std::size_t maxLength;   // inputs are not grown past this by duplication
};

const FuzzDictionary& fuzzDictionary();
