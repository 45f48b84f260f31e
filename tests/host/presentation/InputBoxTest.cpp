// The input box: opened by a vessel, confirmed or dismissed by the pilot.
#include "SimFolder.h"
#include "standin/Controls.h"

namespace
{

using presentation_test::PresentationTest;

// Starts each test with a box already open, opened by the fixture vessel when it gets its box key.
// The tests then act as the pilot through confirmInputBox and dismissInputBox, and read in
// box_texts what the vessel's callback was given.
class InputBox : public PresentationTest
{
protected:
    void SetUp() override
    {
        h = createVessel("Fixture", "fixture");
        ASSERT_NE(h, nullptr);
        sim->setFocus(h);
        // A result of 1 means the vessel consumed the key. The box opens only if the vessel has
        // the focus, hence setFocus before it.
        ASSERT_EQ(standin::tapKey(*sim, fixture::kBoxKey), 1);
    }
    OBJHANDLE h = nullptr;
};

TEST_F(InputBox, OpensWithItsOwnCopyOfTheInitialText)
{
    const standin::InputBoxInfo box = standin::inputBox(*sim);
    EXPECT_TRUE(box.open);
    EXPECT_EQ(box.title, fixture::kBoxTitle);
    EXPECT_EQ(box.text, fixture::kBoxInitial); // the fixture's buffer is long gone
    EXPECT_EQ(box.vislen, fixture::kBoxVislen);
    // The user pointer must come back unchanged; the fixture passes the address of its own record.
    EXPECT_EQ(box.usrdata, &recordFor(h));
    EXPECT_TRUE(recordFor(h).box_texts.empty()) << "opening returns at once";
}

TEST_F(InputBox, ConfirmedBoxRunsItsCallbackOnceWithTheTypedText)
{
    EXPECT_TRUE(standin::confirmInputBox(*sim, "Launcher-1"));
    EXPECT_EQ(recordFor(h).box_texts, (std::vector<std::string>{"Launcher-1"}));
    EXPECT_FALSE(standin::inputBox(*sim).open);
    // The first confirmation closed the box, so this one finds none: it returns false and
    // box_texts stays at one entry.
    EXPECT_FALSE(standin::confirmInputBox(*sim, "late")) << "no box any more";
    EXPECT_EQ(recordFor(h).box_texts.size(), 1u);
}

TEST_F(InputBox, RefusedTextKeepsTheBoxOpen)
{
    // False here means that the callback turned the text down, not that there was no box. The
    // callback did run, so the refused text is the first entry in box_texts below.
    EXPECT_FALSE(standin::confirmInputBox(*sim, fixture::kRefusedText));
    EXPECT_TRUE(standin::inputBox(*sim).open);
    EXPECT_EQ(standin::inputBox(*sim).text, fixture::kRefusedText);
    EXPECT_TRUE(standin::confirmInputBox(*sim, "fine"));
    EXPECT_EQ(recordFor(h).box_texts, (std::vector<std::string>{fixture::kRefusedText, "fine"}));
}

TEST_F(InputBox, DismissedBoxClosesWithoutCallingBack)
{
    EXPECT_TRUE(standin::dismissInputBox(*sim));
    EXPECT_FALSE(standin::inputBox(*sim).open);
    EXPECT_TRUE(recordFor(h).box_texts.empty());
    EXPECT_FALSE(standin::dismissInputBox(*sim));
}

TEST_F(InputBox, NewBoxReplacesTheOpenOne)
{
    standin::tapKey(*sim, fixture::kBoxKey); // no key reaches the vessel while a box is open
    EXPECT_EQ(standin::inputBox(*sim).opened_count, 1u);
    char title[] = "Other";
    char text[] = "x";
    // This box has no callback, so an entry in box_texts after the confirmation could come only
    // from the box it replaced.
    oapiOpenInputBox(title, nullptr, text, 5);
    const standin::InputBoxInfo box = standin::inputBox(*sim);
    EXPECT_EQ(box.title, "Other");
    EXPECT_EQ(box.text, "x");
    EXPECT_EQ(box.opened_count, 2u);
    // A box without a callback accepts its text.
    EXPECT_TRUE(standin::confirmInputBox(*sim, "y"));
    EXPECT_TRUE(recordFor(h).box_texts.empty()) << "the replaced box never calls back";
}

TEST_F(InputBox, CallbackMayOpenTheNextBox)
{
    // The callback opens a new box while the old one is being confirmed. Closing the old box must
    // therefore not close the new one.
    EXPECT_TRUE(standin::confirmInputBox(*sim, fixture::kChainText));
    const standin::InputBoxInfo box = standin::inputBox(*sim);
    EXPECT_TRUE(box.open) << "the box opened by the callback stays";
    EXPECT_EQ(box.title, fixture::kChainTitle);
    EXPECT_EQ(box.text, "");
}

TEST_F(InputBox, LongTextsAreCutToTheBoxBuffer)
{
    const std::string longText(1000, 'n');
    // The callback gets the first 255 of the 1000 characters, and the confirmation still succeeds.
    EXPECT_TRUE(standin::confirmInputBox(*sim, longText));
    ASSERT_EQ(recordFor(h).box_texts.size(), 1u);
    EXPECT_EQ(recordFor(h).box_texts[0], std::string(255, 'n'));
    std::string initial(400, 'i');
    char title[] = "Long";
    // The same limit holds for the initial text: 400 characters are cut to 255.
    oapiOpenInputBox(title, nullptr, &initial[0]);
    EXPECT_EQ(standin::inputBox(*sim).text, std::string(255, 'i'));
}

} // namespace
