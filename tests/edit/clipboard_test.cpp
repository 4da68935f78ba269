/*
 * Follows a fragment from copy to paste, and through its bytes and its text. A copy takes selected
 * elements with the links among them and numbers them from 1; a paste appends them to a scheme and
 * renumbers the links again. A paste that cannot be done whole, or bytes that do not decode, must
 * raise an error, and the refused paste must leave the scheme untouched.
 */
#include "edit/clipboard.h"

#include "model/fragment.h"
#include "model/record_text.h"
#include "support/scheme_building.h"
#include "support/scheme_slots.h"
#include "support/selection_building.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace clipboard_test {

namespace {

using testing_support::selectionOf;

using edit::Selection;
using testing_support::makeScheme;

// Five elements; links 1-3, 3-5, 2-4 and 5-5.
model::Scheme fiveLinked() {
    // The links mix both kinds, a link from an element to itself and one between elements 2 and 4,
    // so a selection can include or cut off each sort.
    model::Scheme scheme =
        makeScheme({{96, 96}, {200, 96}, {304, 96}, {96, 304}, {304, 304}},
                   {{1, 3, 1, 200, 3, -2}, {3, 5, 2, 200}, {2, 4, 1, 150}, {5, 5, 1, 350, 4, 4}});
    for (int i = 1; i <= scheme.ElementCount; ++i)
        scheme.Elements[i].FileName = "pic" + std::to_string(i) + ".bmp";
    // A nonzero value here shows whether a copy carries this field along with the rest of the
    // record.
    scheme.Links[2].Align = 0x77;
    return scheme;
}

TEST(Fragment, TakesTheSelectedElementsAndTheLinksBetweenThem) {
    model::Scheme scheme = fiveLinked();
    // Link 3 runs to element 4, which is not selected: it stays behind though selected.
    model::Fragment fragment = edit::copyFragment(scheme, selectionOf({1, 3, 5}, {3}));
    ASSERT_EQ(fragment.ElementCount, 3);
    EXPECT_EQ(fragment.Elements[2].FileName.str(), "pic3.bmp");
    // Links 1-3, 3-5 and 5-5 come along though none of them is selected: having both ends selected
    // is what counts. Elements 1, 3 and 5 become 1, 2 and 3, so the links now read 1-2, 2-3 and
    // 3-3.
    ASSERT_EQ(fragment.LinkCount, 3);
    EXPECT_EQ(fragment.Links[1].FromElement, 1);
    EXPECT_EQ(fragment.Links[1].ToElement, 2);
    EXPECT_EQ(fragment.Links[2].FromElement, 2);
    EXPECT_EQ(fragment.Links[2].ToElement, 3);
    EXPECT_EQ(fragment.Links[2].Align, 0x77);
    EXPECT_EQ(fragment.Links[3].FromElement, 3);
    EXPECT_EQ(fragment.Links[3].ToElement, 3);
}

TEST(Fragment, PastedAfterTheRecordsInUseWithItsLinksRenumbered) {
    model::Scheme scheme = fiveLinked();
    model::Fragment fragment = edit::copyFragment(scheme, selectionOf({3, 5}));
    // With no pointer given the offset is one grid step, (8, 8). The result selects the new
    // records: elements 6 and 7 after the five in use, links 5 and 6 after the four.
    Selection pasted = edit::pasteFragment(scheme, fragment, edit::pasteOffset(fragment, {}));
    EXPECT_EQ(pasted, selectionOf({6, 7}, {5, 6}));
    ASSERT_EQ(scheme.ElementCount, 7);
    EXPECT_EQ(model::centreOf(scheme.Elements[6]), (model::Point{312, 104}));
    EXPECT_EQ(model::centreOf(scheme.Elements[7]), (model::Point{312, 312}));
    EXPECT_EQ(scheme.Elements[7].FileName.str(), "pic5.bmp");
    ASSERT_EQ(scheme.LinkCount, 6);
    // Link 3-5 of kind 2 moves its middle down, link 5-5 of kind 1 to the right.
    EXPECT_EQ(scheme.Links[5].FromElement, 6);
    EXPECT_EQ(scheme.Links[5].ToElement, 7);
    // A link's middle moves by the paste's offset along its own axis, 200 to 208 here and 350 to
    // 358 below, while its end offsets stay the same.
    EXPECT_EQ(scheme.Links[5].MidCoord, 208);
    EXPECT_EQ(scheme.Links[6].FromElement, 7);
    EXPECT_EQ(scheme.Links[6].MidCoord, 358);
    EXPECT_EQ(scheme.Links[6].StartOffset, 4);
}

TEST(Fragment, PastedAtThePointerCentresItOnTheGrid) {
    model::Fragment fragment = edit::copyFragment(fiveLinked(), selectionOf({1, 5}));
    // The middle of (96, 96) and (304, 304) is (200, 200); the pointer at (103, 251).
    model::Point by = edit::pasteOffset(fragment, model::Point{103, 251});
    // The pointer is (-97, 51) from the middle, which snaps to (-96, 48). The offset is what gets
    // snapped, so elements on the grid stay on it.
    EXPECT_EQ(by, (model::Point{-96, 48}));
}

TEST(Fragment, CentresOffTheGridLandOnIt) {
    model::Scheme scheme = makeScheme({{101, 99}});
    model::Fragment fragment = edit::copyFragment(scheme, selectionOf({1}));
    // Moved by 8 the centre would be (109, 107); it snaps to (112, 104).
    edit::pasteFragment(scheme, fragment, {8, 8});
    EXPECT_EQ(model::centreOf(scheme.Elements[2]), (model::Point{112, 104}));
}

// The records already in use in the target scheme, and the exact message expected. Each case
// breaks one limit of 20 only: 18 + 3 elements, or 19 + 2 links.
struct FitCase {
    const char *name;
    int elements, links;
    std::string message;
};

TEST(Fragment, APasteThatDoesNotFitChangesNothingAndSaysWhatFits) {
    const FitCase cases[] = {
        {"TooManyElements", 18, 0,
         "The scheme can take 2 more elements and 20 more links; the fragment has 3 elements and "
         "2 links"},
        {"TooManyLinks", 0, 19,
         "The scheme can take 20 more elements and 1 more link; the fragment has 3 elements and "
         "2 links"},
    };
    model::Fragment fragment = edit::copyFragment(fiveLinked(), selectionOf({1, 3, 5}));
    ASSERT_EQ(fragment.LinkCount, 3);
    // Makes the two counts differ, so that a message with elements and links mixed up would not
    // match.
    fragment.LinkCount = 2;
    for (const FitCase &c : cases) {
        model::Scheme scheme;
        scheme.ElementCount = c.elements;
        scheme.LinkCount = c.links;
        const model::Scheme before = scheme;
        // Stays empty if the paste raises nothing, and the comparison below then fails.
        std::string message;
        try {
            edit::pasteFragment(scheme, fragment, {8, 8});
        } catch (const platform::RunError &error) {
            message = error.what();
        }
        EXPECT_EQ(message, c.message) << c.name;
        EXPECT_TRUE(testing_support::sameSlots(scheme, before)) << c.name;
    }
}

TEST(Fragment, APastePastTheIntegersChangesNothing) {
    model::Scheme scheme = makeScheme({{std::numeric_limits<std::int32_t>::max() - 4, 96}});
    const model::Scheme before = scheme;
    model::Fragment fragment = edit::copyFragment(scheme, selectionOf({1}));
    // The element is 4 short of the largest integer, so an offset of 8 overflows. The new record
    // must not be left behind in the scheme.
    EXPECT_THROW(edit::pasteFragment(scheme, fragment, {8, 8}), platform::RunError);
    EXPECT_TRUE(testing_support::sameSlots(scheme, before));
}

TEST(Fragment, ItsBytesGiveBackTheSameRecords) {
    model::Fragment fragment = edit::copyFragment(fiveLinked(), selectionOf({1, 2, 3, 4, 5}));
    // Together with link 2 from fiveLinked, both sorts of record now go through the bytes with a
    // nonzero Align.
    fragment.Elements[2].Align = 0x31;
    model::Fragment back = model::decodeFragment(model::encodeFragment(fragment));
    EXPECT_TRUE(testing_support::sameSlotsInUse(back, fragment));
    EXPECT_EQ(model::recordsText(back), model::recordsText(fragment));
}

TEST(Fragment, DamagedBytesAreRefused) {
    QByteArray good = model::encodeFragment(edit::copyFragment(fiveLinked(), selectionOf({1, 3})));
    QByteArray badEnd = good;
    // The only link fills the last 16 bytes. Its end now names element 9 in a fragment of two,
    // while the length stays right.
    badEnd[good.size() - 16 + 13] = 9; // the link's ToElement
    const QByteArray cases[] = {
        {},
        "SCHFRAG1",
        good.left(good.size() - 1),
        good + "x",
        QByteArray("SCHFRAG2") + good.mid(8),
        badEnd,
        QByteArray("SCHFRAG1") + char(21) + char(0),
    };
    // Wrong lengths, another heading and a link to no element must all give the same message, so
    // the decoder has to check contents as well as size.
    for (const QByteArray &bytes : cases) {
        std::string message;
        try {
            model::decodeFragment(bytes);
        } catch (const platform::RunError &error) {
            message = error.what();
        }
        EXPECT_EQ(message, model::DamagedFragment) << bytes.toHex().toStdString();
    }
}

TEST(Fragment, ItsTextIsTheDumpOfItsRecords) {
    model::Fragment fragment = edit::copyFragment(fiveLinked(), selectionOf({1, 3}));
    // Element 3 is listed as 2, and the link's ToElement follows it: the text shows the fragment's
    // own numbering, not the scheme's.
    EXPECT_EQ(model::recordsText(fragment),
              "elements 2\n"
              "1 X=96 Y=96 FileName=\"pic1.bmp\" Pad=0\n"
              "2 X=304 Y=96 FileName=\"pic3.bmp\" Pad=0\n"
              "links 1\n"
              "1 MidCoord=200 StartOffset=3 EndOffset=-2 FromElement=1 ToElement=2 Kind=1 Pad=0\n");
}

} // namespace

} // namespace clipboard_test
