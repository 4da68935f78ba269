/*
 * Checks that assigning to a ShortString keeps at most its capacity in characters and sets the
 * length to match.
 */
#include "platform/short_string.h"

#include <gtest/gtest.h>

#include <string>

namespace short_string_test {

namespace {

TEST(ShortString, KeepsTheFirstCharactersOfWhatIsAssigned) {
    // Some cases hold views into this string, so it has to outlive the table.
    const std::string longText(30, 'x');
    const struct {
        const char *name;
        std::string_view text;
        std::string kept;
    } cases[] = {
        {"ViewOfNothing", std::string_view(), ""}, // an empty view that points nowhere
        {"EmptyText", "", ""},
        {"ShortText", "a.bmp", "a.bmp"},
        {"Exactly20", std::string_view(longText).substr(0, 20), std::string(20, 'x')},
        {"LongerTextIsCut", longText, std::string(20, 'x')},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Starting with text shows that an assignment replaces it, even with nothing.
        platform::ShortString<20> text("earlier");
        text = c.text;
        EXPECT_EQ(text.str(), c.kept);
        EXPECT_EQ(text.length, c.kept.size());
    }
}

} // namespace

} // namespace short_string_test
