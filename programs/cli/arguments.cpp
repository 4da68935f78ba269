/*
 * Walks the words once, left to right, and looks each option up in the command's rules. A flag
 * goes into a set; a valued option takes the text after its first "=", or else the whole next
 * word. The first rule broken throws, so a caller never gets a partly filled result.
 */
#include "cli/arguments.h"

#include "cli/report.h"
#include "cli/said.h"

namespace cli {

namespace {

bool isOption(const std::string &word) {
    return word.size() > 1 && word[0] == '-';
}

void addValue(Arguments &arguments, const std::string &option, const std::string &value) {
    if (!arguments.values.emplace(option, value).second)
        throw UsageError(saidText(QT_TRANSLATE_NOOP("Programs", "%1 is given twice"), {option}));
}

} // namespace

std::optional<std::string> Arguments::value(const std::string &option) const {
    auto found = values.find(option);
    if (found == values.end())
        return std::nullopt;
    return found->second;
}

Arguments parseArguments(const std::vector<std::string> &words, const OptionRules &rules) {
    Arguments arguments;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string &word = words[i];
        if (optionsEnded || !isOption(word)) {
            arguments.operands.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        // Without "=", equals is npos and substr takes the whole word; "--library=a=b" splits into
        // "--library" and "a=b".
        std::size_t equals = word.find('=');
        std::string option = word.substr(0, equals);
        if (rules.flags.count(option)) {
            if (equals != std::string::npos)
                throw UsageError(
                    saidText(QT_TRANSLATE_NOOP("Programs", "%1 takes no value"), {option}));
            arguments.flags.insert(option);
        } else if (!rules.valued.count(option)) {
            throw UsageError(
                saidText(QT_TRANSLATE_NOOP("Programs", "unknown option %1"), {option}));
        } else if (equals != std::string::npos) {
            addValue(arguments, option, word.substr(equals + 1));
        } else if (i + 1 < words.size()) {
            // The next word is taken whatever it looks like, so "-o --force" stores "--force" as
            // the value of -o; ++i keeps the loop from reading it again.
            addValue(arguments, option, words[++i]);
        } else {
            throw UsageError(saidText(QT_TRANSLATE_NOOP("Programs", "%1 needs a value"), {option}));
        }
    }
    return arguments;
}

} // namespace cli
