#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace cli {

// The options a command knows: flags stand alone ("--force"), the others take a value
// ("-o FILE", "--library=DIR").
struct OptionRules {
    std::set<std::string> flags;
    std::set<std::string> valued;
};

struct Arguments {
    std::vector<std::string> operands; // in order; "-" is an operand, "--" ends the options
    std::set<std::string> flags;
    std::map<std::string, std::string> values;

    bool has(const std::string &flag) const { return flags.count(flag) > 0; }
    std::optional<std::string> value(const std::string &option) const;
};

// Sorts a command line into operands and options; an unknown option, a missing value or an
// option given twice raises UsageError.
Arguments parseArguments(const std::vector<std::string> &words, const OptionRules &rules);

} // namespace cli
