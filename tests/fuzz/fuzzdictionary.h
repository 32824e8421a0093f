#pragma once
// What a fuzz target gives the plain driver (driver.cpp): its name, the seeds
// it starts from, the tokens the mutator inserts into them and how a text is
// nested one level deeper.
#include <cstddef>
#include <string>
#include <vector>

struct FuzzDictionary {
    const char* name;                  // for the driver's messages
    std::vector<std::string> seeds;    // inputs to start from
    std::vector<std::string> tokens;   // pieces the mutator inserts
    std::size_t maxLength;             // inputs are not grown past this by duplication
    std::string open = "(", close = ")";   // one level of nesting
    bool deepNesting = false;          // now and then nest thousands of levels deep
};

const FuzzDictionary& fuzzDictionary();
