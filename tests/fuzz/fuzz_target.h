#pragma once
// What a text-format fuzz target gives the plain driver (text_driver.cpp).
#include <string>
#include <vector>

struct FuzzDictionary {
    const char* name;                  // for the driver's messages
    std::vector<std::string> seeds;    // texts to start from
    std::vector<std::string> tokens;   // pieces the mutator inserts
    std::string open, close;           // one level of nesting
};

const FuzzDictionary& fuzzDictionary();
